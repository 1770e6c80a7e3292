#pragma once
// The display styles that a drawing keeps by name, one dictionary for each kind. Reading and writing their style
// files is the business of the common base library, which defines and exports the file members declared here; this
// library never calls them, so that neither library imports from the other.

#include "host/Export.h"
#include "host/Nalu.h"
#include "host/drawing/VyCALDbObject.h"
#include "platform/core/CString.h"

#include <type_traits>

#ifdef VyCommonBase_EXPORTS
#define VY_STYLE_FILE_API __declspec(dllexport)
#else
#define VY_STYLE_FILE_API __declspec(dllimport)
#endif

namespace RizuriDA::Nalu {

enum ObjectStyleList : int {
    BoltStyleList = 0,
    WeldStyleList = 1,
    PosflagStyleList = 2,
    KoteflagStyleList = 3,
    UniversalStyleList = 4,
    HoleDisplayStyleList = 5,
};

enum BoltCoating : int { Uncoated = 0, Galvanized = 1, Painted = 2 };

} // namespace RizuriDA::Nalu

// As DECLARE_DYNAMIC, for a class whose members are exported one by one.
#define VY_HOST_DYNAMIC                                                                                                \
public:                                                                                                                \
    VY_HOST_API static const CRuntimeClass* GetThisClass();                                                            \
    VY_HOST_API const CRuntimeClass* GetRuntimeClass() const override;

// What each kind declares alike: construction, the casts and the two file members, then (protected) its settings
// text and (private) its reset. The class goes on in private. `cast` gives null for an object of another class;
// `writeToFile` gives the real result, and a failed write leaves the old file as it was; `readFromFile` is false,
// with the style unchanged, when the file cannot be opened, and gives missing keys their defaults.
#define VY_STYLE_KIND_MEMBERS(Class)                                                                                   \
    VY_HOST_DYNAMIC                                                                                                    \
    VY_HOST_API Class();                                                                                               \
    VY_HOST_API ~Class() override;                                                                                     \
    VY_HOST_API static Class* cast(CObject* object);                                                                   \
    VY_HOST_API static const Class* cast(const CObject* object);                                                       \
    VY_STYLE_FILE_API bool writeToFile(const wchar_t* path);                                                           \
    VY_STYLE_FILE_API bool readFromFile(const wchar_t* path);                                                          \
                                                                                                                       \
protected:                                                                                                             \
    VY_HOST_API CString settingsText() const override;                                                                 \
                                                                                                                       \
private:                                                                                                               \
    VY_HOST_API void init();

#define VY_STYLE_KIND_IMPLEMENTATION(Class)                                                                            \
    IMPLEMENT_DYNAMIC(Class, Vy_ObjectStyle)                                                                           \
    Class::Class() = default;                                                                                          \
    Class::~Class() = default;                                                                                         \
    Class* Class::cast(CObject* object) {                                                                              \
        return dynamicDowncast<Class>(object);                                                                         \
    }                                                                                                                  \
    const Class* Class::cast(const CObject* object) {                                                                  \
        return dynamicDowncast<Class>(const_cast<CObject*>(object));                                                   \
    }

// A plain field with its getter and setter, reset by `init` to its default.
#define VY_STYLE_FIELD_MEMBER(Type, Name, Default) Type m_##Name = Default;
#define VY_STYLE_FIELD_ACCESS(Type, Name, Default)                                                                     \
    Type get##Name() const {                                                                                           \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    void set##Name(const Type& value) {                                                                                \
        m_##Name = value;                                                                                              \
    }
#define VY_STYLE_FIELD_RESET(Type, Name, Default) m_##Name = Default;
#define VY_STYLE_FIELD_TEXT(Type, Name, Default) settings += L"|" + valueText(m_##Name);

// A text that comes as a description and an export text, chosen by a flag.
#define VY_STYLE_PAIR_MEMBER(Name) CString m_##Name[2];
#define VY_STYLE_PAIR_ACCESS(Name)                                                                                     \
    CString get##Name(bool exportText) const {                                                                         \
        return m_##Name[exportText];                                                                                   \
    }                                                                                                                  \
    void set##Name(const CString& text, bool exportText) {                                                             \
        m_##Name[exportText] = text;                                                                                   \
    }
#define VY_STYLE_PAIR_RESET(Name)                                                                                      \
    m_##Name[0].Empty();                                                                                               \
    m_##Name[1].Empty();
#define VY_STYLE_PAIR_TEXT(Name) settings += L"|" + m_##Name[0] + L"|" + m_##Name[1];

namespace RizuriDA {

/// Base of the six kinds. A style's CRC identifies its settings, its name aside: two styles of a kind with equal
/// settings have equal CRCs.
class Vy_ObjectStyle : public VyCALDbObject {
    VY_HOST_DYNAMIC

    VY_HOST_API ~Vy_ObjectStyle() override;

    VY_HOST_API static Vy_ObjectStyle* cast(CObject* object);
    VY_HOST_API static const Vy_ObjectStyle* cast(const CObject* object);

    CString getName() const { return m_name; }
    void setName(const CString& name) { m_name = name; }
    CString getFileName() const { return m_fileName; }
    void setFileName(const CString& name) { m_fileName = name; }
    CString getBitmapPath() const { return m_bitmapPath; }
    void setBitmapPath(const CString& path) { m_bitmapPath = path; }
    Nalu::DimensionSystem getDimensionSystem() const { return m_dimensionSystem; }
    void setDimensionSystem(Nalu::DimensionSystem system) { m_dimensionSystem = system; }

    VY_HOST_API int getStyleCRC() const;

protected:
    VY_HOST_API Vy_ObjectStyle();
    /// The kind's settings as one text, from which the CRC is made.
    VY_HOST_API virtual CString settingsText() const;
    /// Resets the base's fields.
    VY_HOST_API void initBase();

    static CString valueText(const CString& text) { return text; }
    static CString valueText(int value) { return CString::formatted(L"%d", value); }
    static CString valueText(bool value) { return value ? L"1" : L"0"; }
    static CString valueText(double value) { return CString::formatted(L"%.17g", value); }
    template <class Enumeration>
    static CString valueText(Enumeration value) requires std::is_enum_v<Enumeration> {
        return valueText(static_cast<int>(value));
    }

private:
    CString m_name;
    CString m_fileName;
    CString m_bitmapPath;
    Nalu::DimensionSystem m_dimensionSystem = Nalu::Metric;
};

} // namespace RizuriDA
