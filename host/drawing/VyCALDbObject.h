#pragma once
// Objects of the drawing. The drawing owns what was added to it; an object is read or changed only while it is open,
// and is changed only while it is open for writing.

#include "host/Export.h"
#include "host/Nalu.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "platform/core/CObject.h"

namespace Halvorn::ZepPlatform {
class ZepModelRef;
}

namespace RizuriDA {

using Halvorn::ZepPlatform::ZepModelRef;

enum OpenMode : int { kForRead = 0, kForWrite = 1 };

/// Base of every object that a drawing can hold. Many may read an object at once, or one may write it.
/// An object that is in no drawing belongs to whoever made it and may be read and changed freely.
class VY_HOST_API VyCALDbObject : public CObject {
    DECLARE_DYNAMIC(VyCALDbObject)

    VyCALDbObject() = default;
    /// A copy is in no drawing.
    VyCALDbObject(const VyCALDbObject& other) : CObject(other) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing
    VyCALDbObject& operator=(const VyCALDbObject&) { return *this; }
    ~VyCALDbObject() override;

    /// Null while the object is in no drawing.
    VyCALDbObjectId objectId() const { return m_id; }
    ZepModelRef* database() const { return m_database; }
    bool isNewObject() const { return m_database == nullptr; }

    bool isOpen() const { return m_readers > 0 || m_writing; }
    bool isReadEnabled() const { return isNewObject() || isOpen(); }
    bool isWriteEnabled() const { return isNewObject() || m_writing; }
    bool isErased() const { return m_erased; }

    /// From the one reading to writing: eWasOpenForRead while others read too, eNotApplicable when not open.
    VyCAL::ErrorStatus upgradeOpen();
    /// From writing to reading: eNotOpenForWrite unless open for writing.
    VyCAL::ErrorStatus downgradeOpen();
    /// Ends one opening; eNotApplicable when the object is not open.
    VyCAL::ErrorStatus close();
    /// Closes the object when it is still open; eNullObjectId for null.
    static VyCAL::ErrorStatus close(VyCALDbObject* object);
    /// Marks the object as gone from the drawing (or back, with false). Needs it open for writing.
    VyCAL::ErrorStatus erase(bool erasing = true);
    /// Moves on whenever an object of any drawing is erased or brought back, so that what depends on which objects are
    /// erased can tell that it is still true.
    static uint64_t erasures();

protected:
    /// eOk, or the status that a reading or changing member answers instead of doing its work.
    VyCAL::ErrorStatus assertReadEnabled() const;
    VyCAL::ErrorStatus assertWriteEnabled() const;

private:
    friend class VyCALDbDatabase;
    friend class VyCALDbDictionary;

    VyCAL::ErrorStatus open(OpenMode mode, bool openErased);

    ZepModelRef* m_database = nullptr;
    VyCALDbObjectId m_id;
    VyCALDbObjectId m_owner;
    int m_readers = 0;
    bool m_writing = false;
    bool m_erased = false;
};

/// Opens an object of the working drawing; the caller closes it. On failure `object` is null.
VY_HOST_API VyCAL::ErrorStatus vyCAL_openObject(VyCALDbObject*& object, VyCALDbObjectId id, OpenMode mode,
                                                bool openErased = false);

/// Keeps an object of the working drawing open for the scope. An object of another class than `Class` is not opened
/// (eWrongObjectType).
template <class Class = VyCALDbObject>
class VyOpenObject {
public:
    VyOpenObject(Class*& object, VyCALDbObjectId id, OpenMode mode, bool openErased = false) {
        object = nullptr;
        VyCALDbObject* opened = nullptr;
        m_status = vyCAL_openObject(opened, id, mode, openErased);
        if (m_status != VyCAL::eOk)
            return;
        m_object = dynamicDowncast<Class>(opened);
        if (!m_object) {
            opened->close();
            m_status = VyCAL::eWrongObjectType;
        }
        object = m_object;
    }
    ~VyOpenObject() { close(); }
    VyOpenObject(const VyOpenObject&) = delete;
    VyOpenObject& operator=(const VyOpenObject&) = delete;

    VyCAL::ErrorStatus openStatus() const { return m_status; }
    Class* object() const { return m_object; }
    /// Closes before the end of the scope.
    void close() {
        if (m_object && m_object->isOpen())
            m_object->close();
        m_object = nullptr;
    }

private:
    Class* m_object = nullptr;
    VyCAL::ErrorStatus m_status;
};

} // namespace RizuriDA
