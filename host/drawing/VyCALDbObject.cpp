/*
 * Implements the opening rules of drawing objects: many readers or one writer, held in `m_readers`
 * and `m_writing`, which are not set together. It also counts changes of the erased flag across
 * all drawings, and dictionaries compare that count to learn whether their cached live entries
 * still hold.
 */
#include "host/drawing/VyCALDbObject.h"

#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/WorkingDrawing.h"

#include <utility>

namespace RizuriDA {

IMPLEMENT_DYNAMIC(VyCALDbObject, CObject)

VyCALDbObject::~VyCALDbObject() = default;

VyCAL::ErrorStatus VyCALDbObject::open(OpenMode mode, bool openErased) {
    // Tested before the open state, so an erased object answers eWasErased even while it is open
    // elsewhere.
    if (m_erased && !openErased)
        return VyCAL::eWasErased;
    if (m_writing)
        return VyCAL::eWasOpenForWrite;
    if (mode == kForRead) {
        ++m_readers;
        return VyCAL::eOk;
    }
    if (m_readers > 0)
        return VyCAL::eWasOpenForRead;
    m_writing = true;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbObject::upgradeOpen() {
    if (m_writing)
        return VyCAL::eWasOpenForWrite;
    if (m_readers == 0)
        return VyCAL::eNotApplicable;
    if (m_readers > 1)
        return VyCAL::eWasOpenForRead;
    m_readers = 0;
    m_writing = true;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbObject::downgradeOpen() {
    if (!m_writing)
        return VyCAL::eNotOpenForWrite;
    m_writing = false;
    // The writer becomes the one reader, so a single `close()` still ends its opening.
    m_readers = 1;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbObject::close() {
    if (m_writing)
        m_writing = false;
    else if (m_readers > 0)
        --m_readers;
    else
        return VyCAL::eNotApplicable;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbObject::close(VyCALDbObject* object) {
    return object ? object->close() : VyCAL::eNullObjectId;
}

namespace {

uint64_t erasureCount = 0;

} // namespace

VyCAL::ErrorStatus VyCALDbObject::erase(bool erasing) {
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    // Counts real flips of the flag: erasing an erased object succeeds but leaves the count alone,
    // so dictionaries need not rebuild their live places for it.
    if (std::exchange(m_erased, erasing) != erasing)
        ++erasureCount;
    return VyCAL::eOk;
}

uint64_t VyCALDbObject::erasures() {
    return erasureCount;
}

VyCAL::ErrorStatus VyCALDbObject::assertReadEnabled() const {
    return isReadEnabled() ? VyCAL::eOk : VyCAL::eNotOpenForRead;
}

VyCAL::ErrorStatus VyCALDbObject::assertWriteEnabled() const {
    return isWriteEnabled() ? VyCAL::eOk : VyCAL::eNotOpenForWrite;
}

VyCAL::ErrorStatus vyCAL_openObject(VyCALDbObject*& object, VyCALDbObjectId id, OpenMode mode, bool openErased) {
    return VyCALDbDatabase::openObject(VyWorkingDatabase(1), object, id, mode, openErased);
}

} // namespace RizuriDA
