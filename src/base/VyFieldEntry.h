#pragma once

#include "base/VyStringMap.h"
#include "base/VyTreeLeaf.h"

#include <cstdint>

/// What a field entry holds, and so which of its value members counts.
enum VyFieldType : uint32_t {
    FieldText = 0,
    FieldInteger = 1,
    FieldLength = 2, ///< A double in drawing units, converted for display.
    FieldDouble = 3, ///< A double shown as it is.
    FieldUnsigned = 4,
    FieldDate = 5, ///< An unsigned YYYYMMDD.
    FieldTime = 6, ///< An unsigned HHMMSS.
};

/// The kinds of the unsigned constructor.
enum VyFieldKind : int { UnsignedNumber = 0, DateCode = 1, TimeCode = 2 };

/// One typed, named value. The name and the description live in the shared pool, so two field entries are equal
/// exactly when their names are the same text in the same letter case.
class VY_API VyFieldEntry : public VyTreeLeaf {
    DECLARE_SERIAL(VyFieldEntry)
    VY_ELEMENT_CLASS(VyFieldEntry)

    VyFieldEntry();
    VyFieldEntry(const CString& name, const CString& text);
    VyFieldEntry(const CString& name, int value);
    /// `kind` is a VyFieldKind: a date code, a time code, or else a plain unsigned number.
    VyFieldEntry(const CString& name, unsigned int value, int kind);
    /// A length in drawing units when `converted`, else a plain double.
    VyFieldEntry(const CString& name, double value, bool converted);

    /// The pool of all names and descriptions.
    static VyStringMap* mpStringMap;

    CString getName() const override;
    using VyTreeLeaf::copyFrom;
    using VyTreeLeaf::isEqualTo;
    using VyTreeLeaf::isHigherThan;
    using VyTreeLeaf::isLowerThan;
    /// The leaf's part, then, from another field entry, its own.
    void copyFrom(const VyTreeLeaf* other) override;
    // With a leaf that is no field entry these answer false.
    bool isEqualTo(const VyTreeLeaf* other) const override;
    bool isLowerThan(const VyTreeLeaf* other) const override;
    bool isHigherThan(const VyTreeLeaf* other) const override;
    /// Everything but the leaf's part.
    virtual void copyFrom(const VyFieldEntry* other);
    /// The same pooled name; the values do not count.
    virtual bool isEqualTo(const VyFieldEntry* other) const;
    /// By label without regard to case, then by value; doubles closer than the drawing's tolerance are neither.
    virtual bool isHigherThan(const VyFieldEntry* other) const;
    virtual bool isLowerThan(const VyFieldEntry* other) const;

    void Serialize(CArchive& archive) override;

    void setDescription(const CString& description, int access);
    CString getDescription() const;
    /// The label: the description when the access is 1, otherwise the name.
    CString getAccess() const;
    /// The value as it is shown.
    CString getData() const;
    bool isFromUserData() const { return m_fromUserData; }
    void setIsFromUserData(bool fromUserData) { m_fromUserData = fromUserData; }

    // The value, read and written directly by its owners. Only the member that the type names counts.
    uint32_t type = FieldText;
    uint32_t access = 0; ///< 1: the description is the label.
    CString text;
    int32_t textCRC = 0; ///< Of the text, set by the text constructor and by loading.
    int32_t intValue = 0;
    double doubleValue = 0;
    uint32_t unsignedValue = 0;
    int width = 0; ///< Of the column in a record table.
    int decimals = 0;

protected:
    /// An empty text stores null.
    void setMappedField(const CString& name);
    void setMappedDescription(const CString& description);

private:
    /// -1, 0 or 1: this label against the other's, then this value against the other's.
    int compareWith(const VyFieldEntry& other) const;

    bool m_fromUserData = false;
    CString* m_name = nullptr;
    CString* m_description = nullptr;
};
