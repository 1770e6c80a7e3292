/*
 * Opens a named dictionary of the working drawing and passes record lookups, additions and
 * removals on to it. The constructor finds or makes the dictionary's id through the root
 * dictionary, then opens that id in the requested mode. If either step fails, m_dictionary stays
 * null and m_status keeps the reason, which the methods that answer a status then return. The
 * destructor closes what the constructor opened.
 */
#include "host/drawing/Vy_Dictionary.h"

#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/WorkingDrawing.h"

#include <memory>

namespace RizuriDA {

namespace {

/// Finds or makes the named dictionary; the root stays open only inside.
VyCAL::ErrorStatus findDictionary(const CString& name, bool create, VyCALDbObjectId& id) {
    VyCALDbDictionary* root = nullptr;
    if (const auto status = VyCALDbDatabase::getNamedObjectsDictionary(VyWorkingDatabase(1), root, kForRead);
        status != VyCAL::eOk)
        return status;
    VyCAL::ErrorStatus status = root->getAt(name, id);
    // If the root can't be opened for writing, status is still eKeyNotFound, and the caller gets
    // that.
    if (status == VyCAL::eKeyNotFound && create && !name.IsEmpty() && root->upgradeOpen() == VyCAL::eOk) {
        auto made = std::make_unique<VyCALDbDictionary>();
        status = root->setAt(name, made.get(), id);
        // Ownership passes to the drawing only when setAt succeeds; otherwise the unique_ptr
        // deletes the new dictionary. It is closed here because the constructor opens it again by
        // id, in the caller's mode.
        if (status == VyCAL::eOk)
            made.release()->close();
    }
    root->close();
    return status;
}

} // namespace

Vy_Dictionary::Vy_Dictionary(const CString& name, bool create, OpenMode mode) {
    VyCALDbObjectId id;
    m_status = findDictionary(name, create, id);
    if (m_status != VyCAL::eOk)
        return;
    VyCALDbObject* object = nullptr;
    m_status = vyCAL_openObject(object, id, mode);
    if (m_status != VyCAL::eOk)
        return;
    m_dictionary = dynamicDowncast<VyCALDbDictionary>(object);
    // An object of another type under this name is open by now but not kept, so it must be closed
    // here; the destructor would not reach it.
    if (!m_dictionary) {
        object->close();
        m_status = VyCAL::eWrongObjectType;
    }
}

Vy_Dictionary::~Vy_Dictionary() {
    // A caller can close the dictionary through the pointer from dictionary(), hence the test.
    if (m_dictionary && m_dictionary->isOpen())
        m_dictionary->close();
}

int Vy_Dictionary::Records() const {
    return m_dictionary ? m_dictionary->numEntries() : 0;
}

VyCAL::ErrorStatus Vy_Dictionary::getRecordByNumber(int number, VyCALDbObjectId& id, CString& key) const {
    if (!m_dictionary)
        return m_status;
    return m_dictionary->entryAt(number, key, id);
}

VyCAL::ErrorStatus Vy_Dictionary::getRecordByName(const CString& name, VyCALDbObjectId& id) const {
    return m_dictionary ? m_dictionary->getAt(name, id) : m_status;
}

bool Vy_Dictionary::existRecord(const CString& name) const {
    return m_dictionary && m_dictionary->has(name);
}

VyCAL::ErrorStatus Vy_Dictionary::Append(const CString& name, VyCALDbObject* object, bool replace) {
    if (!m_dictionary)
        return m_status;
    // Tested before the name, so a dictionary open for reading gives eNotOpenForWrite even for a
    // taken name.
    if (!m_dictionary->isWriteEnabled())
        return VyCAL::eNotOpenForWrite;
    if (!replace && m_dictionary->has(name))
        return VyCAL::eDuplicateKey;
    VyCALDbObjectId id;
    return m_dictionary->setAt(name, object, id);
}

VyCAL::ErrorStatus Vy_Dictionary::removeRecordByName(const CString& name) {
    if (!m_dictionary)
        return m_status;
    VyCALDbObject* object = nullptr;
    if (const auto status = m_dictionary->getAt(name, object, kForWrite); status != VyCAL::eOk)
        return status;
    // The object is opened for writing before its entry goes, so one that can't be opened keeps
    // its entry. If the removal fails, the object is closed without being erased.
    if (const auto status = m_dictionary->remove(name); status != VyCAL::eOk) {
        object->close();
        return status;
    }
    object->erase();
    object->close();
    return VyCAL::eOk;
}

VyCAL::ErrorStatus Vy_Dictionary::upgradeOpen() {
    return m_dictionary ? m_dictionary->upgradeOpen() : m_status;
}

VyCAL::ErrorStatus Vy_Dictionary::downgradeOpen() {
    return m_dictionary ? m_dictionary->downgradeOpen() : m_status;
}

} // namespace RizuriDA
