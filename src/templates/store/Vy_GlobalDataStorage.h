#pragma once

#include "base/Export.h"
#include "host/Nalu.h"
#include "platform/core/CString.h"
#include "templates/store/Vy_TemplateEntry.h"

#include <cstdint>
#include <vector>

/// A small named store of values beside a drawing: texts, integers, reals and booleans by index. It is kept in the
/// drawing as an extended record, alone or in a named dictionary, or in the template folder as a template file.
///
/// Each kind holds at most MaxValues values; the status is eOk, or eNotApplicable for every failure.
class VY_API Vy_GlobalDataStorage {
public:
    enum : int { MaxValues = 32767 };

    Vy_GlobalDataStorage() = default;
    Vy_GlobalDataStorage(const CString& xrecordName, const CString& templateName);

    const CString& getXRecordName() const { return m_xrecordName; }
    void setXRecordName(const CString& name) { m_xrecordName = name; }
    const CString& getTemplateName() const { return m_templateName; }
    void setTemplateName(const CString& name) { m_templateName = name; }

    int stringCount() const { return static_cast<int>(m_strings.size()); }
    int intCount() const { return static_cast<int>(m_ints.size()); }
    int doubleCount() const { return static_cast<int>(m_doubles.size()); }
    int boolCount() const { return static_cast<int>(m_bools.size()); }

    // The value is empty, 0 or false when the index is outside the values.
    RizuriDA::VyCAL::ErrorStatus getAt(int index, CString& value) const;
    RizuriDA::VyCAL::ErrorStatus getAt(int index, int& value) const;
    RizuriDA::VyCAL::ErrorStatus getAt(int index, double& value) const;
    RizuriDA::VyCAL::ErrorStatus getAt(int index, bool& value) const;
    /// Valid until the next call on any store.
    const wchar_t* getStringAt(int index) const;
    /// Grows the values up to the index with empty ones.
    RizuriDA::VyCAL::ErrorStatus setAt(int index, const CString& value);
    RizuriDA::VyCAL::ErrorStatus setAt(int index, const wchar_t* value) { return setAt(index, CString(value)); }
    RizuriDA::VyCAL::ErrorStatus setAt(int index, int value);
    RizuriDA::VyCAL::ErrorStatus setAt(int index, double value);
    RizuriDA::VyCAL::ErrorStatus setAt(int index, bool value);
    RizuriDA::VyCAL::ErrorStatus append(const CString& value) { return setAt(stringCount(), value); }
    RizuriDA::VyCAL::ErrorStatus append(const wchar_t* value) { return append(CString(value)); }
    RizuriDA::VyCAL::ErrorStatus append(int value) { return setAt(intCount(), value); }
    RizuriDA::VyCAL::ErrorStatus append(double value) { return setAt(doubleCount(), value); }
    RizuriDA::VyCAL::ErrorStatus append(bool value) { return setAt(boolCount(), value); }
    RizuriDA::VyCAL::ErrorStatus deleteStringAt(int index);
    RizuriDA::VyCAL::ErrorStatus deleteIntAt(int index);
    RizuriDA::VyCAL::ErrorStatus deleteDoubleAt(int index);
    RizuriDA::VyCAL::ErrorStatus deleteBoolAt(int index);
    void deleteAllStrings() { m_strings.clear(); }
    void deleteAllInts() { m_ints.clear(); }
    void deleteAllDoubles() { m_doubles.clear(); }
    void deleteAllBools() { m_bools.clear(); }
    /// Empties the values; the names stay.
    void init();
    /// The other's values, not its names.
    void copyFrom(const Vy_GlobalDataStorage* other);

    RizuriDA::VyCAL::ErrorStatus writeToDwg() const;
    /// Empties the values first.
    RizuriDA::VyCAL::ErrorStatus readFromDwg();
    RizuriDA::VyCAL::ErrorStatus writeToDictInDwg(const CString& dictionary) const;
    /// Also takes records that hold no counts, by their group codes alone.
    RizuriDA::VyCAL::ErrorStatus readFromDictInDwg(const CString& dictionary);
    RizuriDA::VyCAL::ErrorStatus writeToFile() const;
    RizuriDA::VyCAL::ErrorStatus readFromFile();

private:
    friend class Vy_GlobalDataStorageTemplate;
    RizuriDA::VyCAL::ErrorStatus write(const CString* dictionary) const;
    RizuriDA::VyCAL::ErrorStatus read(const CString* dictionary);

    CString m_xrecordName;
    CString m_templateName;
    std::vector<CString> m_strings;
    std::vector<int32_t> m_ints;
    std::vector<double> m_doubles;
    std::vector<uint8_t> m_bools;
};

/// The template through which a store is kept in the template folder.
class VY_API Vy_GlobalDataStorageTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(Vy_GlobalDataStorageTemplate)
    VY_ELEMENT_CLASS(Vy_GlobalDataStorageTemplate)

    Vy_GlobalDataStorageTemplate();
    ~Vy_GlobalDataStorageTemplate() override;

    void setData(const Vy_GlobalDataStorage* data) { storage.copyFrom(data); }
    void init() override;
    using Vy_TemplateEntry::copyFrom;
    void copyFrom(const Vy_TemplateEntry* other) override;
    /// Counts above MaxValues raise the archive exception. Reals are stored divided by the drawing's scale.
    void Serialize(CArchive& archive) override;

    Vy_GlobalDataStorage storage;
};
