#include "host/drawing/VyCALDbDatabase.h"

#include "host/drawing/VyCALDbDictionary.h"
#include "host/drawing/WorkingDrawing.h"

#include <memory>
#include <vector>

namespace RizuriDA {

namespace {

/// What a drawing holds of objects.
struct DrawingObjects {
    /// By handle: the object of handle h at h - 1, since handles are given out one after the other from 1.
    std::vector<std::unique_ptr<VyCALDbObject>> objects;
    uint64_t lastHandle = 0;
    VyCALDbObjectId namedObjects;
};

DrawingObjects& objectsOf(ZepModelRef* model) {
    return model->content.get<DrawingObjects>();
}

} // namespace

VyCAL::ErrorStatus VyCALDbDatabase::addObject(ZepModelRef* model, VyCALDbObject* object, VyCALDbObjectId& id) {
    if (!model || !object)
        return VyCAL::eInvalidInput;
    if (!object->isNewObject())
        return VyCAL::eNotApplicable;
    DrawingObjects& drawing = objectsOf(model);
    id = VyCALDbObjectId(++drawing.lastHandle);
    object->m_database = model;
    object->m_id = id;
    object->m_writing = true;
    drawing.objects.emplace_back(object);
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbDatabase::openObject(ZepModelRef* model, VyCALDbObject*& object, VyCALDbObjectId id,
                                               OpenMode mode, bool openErased) {
    object = nullptr;
    if (id.isNull())
        return VyCAL::eNullObjectId;
    VyCALDbObject* const found = find(model, id);
    if (!found)
        return VyCAL::eKeyNotFound;
    const VyCAL::ErrorStatus status = found->open(mode, openErased);
    if (status == VyCAL::eOk)
        object = found;
    return status;
}

VyCALDbObject* VyCALDbDatabase::find(ZepModelRef* model, VyCALDbObjectId id) {
    if (!model)
        return nullptr;
    DrawingObjects& drawing = objectsOf(model);
    const uint64_t handle = id.handle();
    return handle >= 1 && handle <= drawing.objects.size() ? drawing.objects[handle - 1].get() : nullptr;
}

VyCAL::ErrorStatus VyCALDbDatabase::getNamedObjectsDictionary(ZepModelRef* model, VyCALDbDictionary*& dictionary,
                                                              OpenMode mode) {
    dictionary = nullptr;
    if (!model)
        return VyCAL::eInvalidInput;
    DrawingObjects& drawing = objectsOf(model);
    if (drawing.namedObjects.isNull()) {
        auto root = std::make_unique<VyCALDbDictionary>();
        if (const auto status = addObject(model, root.get(), drawing.namedObjects); status != VyCAL::eOk)
            return status;
        root.release()->close();
    }
    VyCALDbObject* object = nullptr;
    const VyCAL::ErrorStatus status = openObject(model, object, drawing.namedObjects, mode);
    dictionary = static_cast<VyCALDbDictionary*>(object);
    return status;
}

} // namespace RizuriDA
