#include "host/services/TextParts.h"

namespace RizuriDA {

CString getLeftFrom(const CString& text, const CString& separator) {
    const int found = separator.IsEmpty() ? -1 : text.Find(separator);
    return found < 0 ? text : text.Left(found);
}

CString getRightFrom(const CString& text, const CString& separator) {
    const int found = separator.IsEmpty() ? -1 : text.Find(separator);
    return found < 0 ? CString() : text.Mid(found + separator.GetLength());
}

} // namespace RizuriDA
