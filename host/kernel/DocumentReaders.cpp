#include "host/kernel/DocumentReaders.h"

#include <shlwapi.h>

namespace RizuriDA {

bool IsPDFReaderInstalled() {
    wchar_t program[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    return SUCCEEDED(AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L".pdf", L"open", program, &size)) &&
           program[0] != L'\0';
}

} // namespace RizuriDA
