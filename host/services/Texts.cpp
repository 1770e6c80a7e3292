#include "host/services/Texts.h"

namespace RizuriDA {

CString resourceFileDllString(int id, const wchar_t* fallback) {
    switch (id) {
#define TEXT_ENTRY(number, name, wording)                                                                              \
    case number:                                                                                                       \
        return wording;
#include "host/services/Texts.inc"
#undef TEXT_ENTRY
    default: return fallback;
    }
}

CString getProductVersionString() {
    return L"2026.1";
}

} // namespace RizuriDA
