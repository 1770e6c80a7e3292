#pragma once
// What the application module was last asked, so that a caller can see that its arguments arrived in order.

#include "base/VyHostLink.h"

#include <string>
#include <utility>

/// The last call: its function's name and its arguments, as "name(a, b, c)".
extern "C" __declspec(dllexport) const wchar_t* trabexLastCall();

namespace trabex {

std::wstring describe(int value);
std::wstring describe(unsigned long long value);
std::wstring describe(double value);
std::wstring describe(bool value);
std::wstring describe(const wchar_t* text);
std::wstring describe(const CString& text);
std::wstring describe(const void* pointer);
std::wstring describe(const RizuriDA::VyCALDbObjectId& id);
std::wstring describe(const RizuriDA::VyCALGePoint3d& point);
std::wstring describe(const RizuriDA::VyCALGeVector3d& vector);
std::wstring describe(const RizuriDA::VyCALGeMatrix3d& matrix);
std::wstring describe(const CStringArray& texts);
std::wstring describe(const RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids);
template <class Enumeration>
std::wstring describe(Enumeration value) requires std::is_enum_v<Enumeration> {
    return describe(static_cast<int>(value));
}

void setLastCall(std::wstring call);

template <class... Arguments>
void record(const wchar_t* function, const Arguments&... arguments) {
    std::wstring call = function;
    call += L'(';
    [[maybe_unused]] bool first = true;
    ((call += std::exchange(first, false) ? L"" : L", ", call += describe(arguments)), ...);
    setLastCall(call + L')');
}

} // namespace trabex
