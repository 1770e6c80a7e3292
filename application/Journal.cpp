/*
 * Turns call arguments into text and keeps the text of the latest call in one string shared by the
 * module. The record template picks a describe overload by argument type, joins the results and
 * passes them to setLastCall, which replaces the previous text.
 */
#include "application/Journal.h"

namespace trabex {
namespace {

std::wstring lastCall;

} // namespace

std::wstring describe(int value) {
    return std::to_wstring(value);
}

std::wstring describe(unsigned long long value) {
    return std::to_wstring(value);
}

// %g keeps six significant digits, so 1234567.0 reads 1.23457e+06.
std::wstring describe(double value) {
    return CString::formatted(L"%g", value).GetString();
}

std::wstring describe(bool value) {
    return value ? L"true" : L"false";
}

std::wstring describe(const wchar_t* text) {
    return text ? std::wstring(L"\"") + text + L"\"" : L"null";
}

std::wstring describe(const CString& text) {
    return describe(text.GetString());
}

// Object pointers land here, since C++ prefers the conversion to void pointer over the one to
// bool. The address is left out.
std::wstring describe(const void* pointer) {
    return pointer ? L"object" : L"null";
}

std::wstring describe(const RizuriDA::VyCALDbObjectId& id) {
    return L"#" + std::to_wstring(id.handle());
}

std::wstring describe(const RizuriDA::VyCALGePoint3d& point) {
    return L"(" + describe(point.x) + L" " + describe(point.y) + L" " + describe(point.z) + L")";
}

std::wstring describe(const RizuriDA::VyCALGeVector3d& vector) {
    return L"<" + describe(vector.x) + L" " + describe(vector.y) + L" " + describe(vector.z) + L">";
}

// Shows the translation column alone; a changed rotation leaves the text the same.
std::wstring describe(const RizuriDA::VyCALGeMatrix3d& matrix) {
    return L"M(" + describe(matrix.entry[0][3]) + L" " + describe(matrix.entry[1][3]) + L" " +
           describe(matrix.entry[2][3]) + L")";
}

std::wstring describe(const CStringArray& texts) {
    return L"[" + std::to_wstring(texts.GetSize()) + L" texts]";
}

std::wstring describe(const RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids) {
    std::wstring text = L"[";
    // The text starts as "[", so a length above 1 means that an id precedes: 5 and 7 give "[#5
    // #7]".
    for (const RizuriDA::VyCALDbObjectId& id : ids)
        text += (text.size() > 1 ? L" " : L"") + describe(id);
    return text + L"]";
}

void setLastCall(std::wstring call) {
    lastCall = std::move(call);
}

} // namespace trabex

// The pointer holds until the next recorded call; copy the text to keep it.
const wchar_t* trabexLastCall() {
    return trabex::lastCall.c_str();
}
