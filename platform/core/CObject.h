#pragma once
// Objects that know their class at run time, so that an archive can create them from a stored class name.

#include "platform/Win32.h"

#include <string_view>

class CArchive;
class CObject;

/// Added to a schema number: the class reads every stored schema, not only its own.
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000;

struct VY_PLATFORM_API CRuntimeClass {
    enum : UINT { NotSerializable = 0xFFFF };

    const char* m_lpszClassName;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;
    int m_nObjectSize = 0; ///< In bytes.

    /// The caller owns the object. Null for a class that cannot be created this way.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    /// Finds a serialisable class. Those of an extension library are found only while it is in the chain.
    static const CRuntimeClass* FromName(std::string_view name);
};

/// Keeps a class known by its name for as long as the module that defines it is loaded.
class VY_PLATFORM_API AfxClassInit {
public:
    explicit AfxClassInit(const CRuntimeClass* runtimeClass);
    ~AfxClassInit();
    AfxClassInit(const AfxClassInit&) = delete;
    AfxClassInit& operator=(const AfxClassInit&) = delete;

private:
    const CRuntimeClass* m_class;
};

class VY_PLATFORM_API CObject {
public:
    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& archive);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

/// Null for null or for an object of another class.
template <class Class>
Class* dynamicDowncast(CObject* object) {
    return object && object->IsKindOf(RUNTIME_CLASS(Class)) ? static_cast<Class*>(object) : nullptr;
}

// Three levels: a DYNAMIC class can be asked for, a DYNCREATE class also created, a SERIAL class also archived.
// The DECLARE macro opens the class body and leaves the access public; the IMPLEMENT macro goes into its source file.

#define DECLARE_DYNAMIC(Class)                                                                                         \
public:                                                                                                                \
    static const CRuntimeClass* GetThisClass();                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;
#define DECLARE_DYNCREATE(Class)                                                                                       \
    DECLARE_DYNAMIC(Class)                                                                                             \
    static CObject* CreateObject();
#define DECLARE_SERIAL(Class) DECLARE_DYNCREATE(Class)

#define VY_IMPLEMENT_RUNTIME_CLASS(Class, Base, schema, create)                                                        \
    const CRuntimeClass* Class::GetThisClass() {                                                                       \
        static const CRuntimeClass record{#Class, schema, create, RUNTIME_CLASS(Base), sizeof(Class)};                 \
        return &record;                                                                                                \
    }                                                                                                                  \
    const CRuntimeClass* Class::GetRuntimeClass() const {                                                              \
        return GetThisClass();                                                                                         \
    }
#define VY_IMPLEMENT_CREATABLE_CLASS(Class, Base, schema)                                                              \
    CObject* Class::CreateObject() {                                                                                   \
        return new Class;                                                                                              \
    }                                                                                                                  \
    VY_IMPLEMENT_RUNTIME_CLASS(Class, Base, schema, &Class::CreateObject)

#define IMPLEMENT_DYNAMIC(Class, Base) VY_IMPLEMENT_RUNTIME_CLASS(Class, Base, CRuntimeClass::NotSerializable, nullptr)
#define IMPLEMENT_DYNCREATE(Class, Base) VY_IMPLEMENT_CREATABLE_CLASS(Class, Base, CRuntimeClass::NotSerializable)
#define IMPLEMENT_SERIAL(Class, Base, schema)                                                                          \
    VY_IMPLEMENT_CREATABLE_CLASS(Class, Base, schema)                                                                  \
    static const AfxClassInit registrationOf##Class(RUNTIME_CLASS(Class));
