#pragma once
// Splitting a text at a separator, as the application does with its "database.table" names.

#include "host/Export.h"
#include "platform/core/CString.h"

namespace RizuriDA {

/// The text before the first separator; the whole text when there is none.
VY_HOST_API CString getLeftFrom(const CString& text, const CString& separator);
/// The text after the first separator; empty when there is none.
VY_HOST_API CString getRightFrom(const CString& text, const CString& separator);

} // namespace RizuriDA
