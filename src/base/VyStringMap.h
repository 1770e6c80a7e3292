#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

#include <memory>
#include <unordered_map>

/// The pool in which every field name and description is kept once. Texts are compared exactly. A pooled string
/// stays where it is until the pool is destroyed, so equal texts share one pointer for the life of the library.
class VY_API VyStringMap {
public:
    /// The size of the hash table; large record sets bring many fields with few distinct names.
    enum : size_t { Buckets = 15013 };

    VyStringMap();
    ~VyStringMap();
    VyStringMap(const VyStringMap&) = delete;
    VyStringMap& operator=(const VyStringMap&) = delete;

    /// The pooled string equal to `text`, added when it is new.
    CString* getStringPtr(const CString& text);
    size_t size() const { return m_strings.size(); }

private:
    CString* appendString(const CString& text);

    std::unordered_map<CString, std::unique_ptr<CString>> m_strings;
};
