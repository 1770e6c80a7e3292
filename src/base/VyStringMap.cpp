#include "base/VyStringMap.h"

VyStringMap::VyStringMap() {
    m_strings.reserve(Buckets);
}

VyStringMap::~VyStringMap() = default;

CString* VyStringMap::getStringPtr(const CString& text) {
    const auto found = m_strings.find(text);
    return found != m_strings.end() ? found->second.get() : appendString(text);
}

CString* VyStringMap::appendString(const CString& text) {
    return m_strings.emplace(text, std::make_unique<CString>(text)).first->second.get();
}
