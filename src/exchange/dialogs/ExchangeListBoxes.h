#pragma once
// The list boxes and combo boxes of the exchange dialogs, filled and read by their items' texts.

#include "platform/windows/CWnd.h"

#include <vector>

namespace exchange {

void clearList(const CWnd& dialog, int id);
/// Puts the text behind the last item, whatever the list's sorting.
void appendToList(const CWnd& dialog, int id, const CString& text);
/// Lets a sorted list place the text.
void addSortedToList(const CWnd& dialog, int id, const CString& text);
/// The texts of the selected items of a list with extended selection, in list order.
std::vector<CString> selectedTexts(const CWnd& dialog, int id);
void clearCombo(const CWnd& dialog, int id);
void appendToCombo(const CWnd& dialog, int id, const CString& text);
/// The text of the list item under an index.
CString listText(const CWnd& dialog, int id, int index);

} // namespace exchange
