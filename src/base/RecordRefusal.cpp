#include "base/RecordRefusal.h"

#include "platform/core/Encoding.h"

CString problemOf(const D_refusal& refusal) {
    const int length = static_cast<int>(refusal.length), width = static_cast<int>(refusal.width);
    switch (refusal.reason) {
    case D_refusal::OutsideCodePage: return holdsCharacterOutsideCodePage(refusal.value, WesternCodePage);
    case D_refusal::NotFinite: return isNotFinite();
    case D_refusal::TooWide:
        // The layout refuses a column before any value is stored: it was declared as wide as its widest value.
        if (refusal.record == 0)
            return isWiderThanAnyColumn(length, width);
        return isWiderThanItsColumn(refusal.text ? quotedForMessage(refusal.value) : refusal.value, length, width);
    case D_refusal::None: break;
    }
    return {};
}

CString columnValue(int field) {
    CString name;
    char type = 0;
    int width = 0;
    if (!D_get_field_info(field, name, type, width))
        name = CString::formatted(L"%d", field + 1);
    return L"the value of column \"" + name + L"\"";
}
