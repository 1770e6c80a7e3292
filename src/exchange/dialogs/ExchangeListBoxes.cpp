/*
 * Wraps the Win32 list box and combo box messages that the exchange dialogs need, so that they can
 * work with control ids and plain texts. Each function sends its message through the dialog to the
 * control with that id and keeps no state of its own. Reading a selection goes from the item
 * indexes to listText, which fetches one text at a time.
 */
#include "exchange/dialogs/ExchangeListBoxes.h"

namespace exchange {

void clearList(const CWnd& dialog, int id) {
    dialog.SendDlgItemMessage(id, LB_RESETCONTENT);
}

void appendToList(const CWnd& dialog, int id, const CString& text) {
    dialog.SendDlgItemMessage(id, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
}

void addSortedToList(const CWnd& dialog, int id, const CString& text) {
    dialog.SendDlgItemMessage(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

CString listText(const CWnd& dialog, int id, int index) {
    const auto length = dialog.SendDlgItemMessage(id, LB_GETTEXTLEN, index);
    // LB_GETTEXTLEN answers a bad index with LB_ERR, which is negative.
    if (length < 0)
        return {};
    // One character more than the length, for the terminator that LB_GETTEXT writes.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    dialog.SendDlgItemMessage(id, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return CString(text.c_str());
}

std::vector<CString> selectedTexts(const CWnd& dialog, int id) {
    const auto count = dialog.SendDlgItemMessage(id, LB_GETSELCOUNT);
    std::vector<CString> texts;
    // A single-selection list answers LB_ERR here, so it also yields no texts.
    if (count <= 0)
        return texts;
    std::vector<int> items(static_cast<size_t>(count));
    const auto got =
        dialog.SendDlgItemMessage(id, LB_GETSELITEMS, items.size(), reinterpret_cast<LPARAM>(items.data()));
    for (int i = 0; i < got; ++i)
        texts.push_back(listText(dialog, id, items[i]));
    return texts;
}

void clearCombo(const CWnd& dialog, int id) {
    dialog.SendDlgItemMessage(id, CB_RESETCONTENT);
}

void appendToCombo(const CWnd& dialog, int id, const CString& text) {
    dialog.SendDlgItemMessage(id, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
}

} // namespace exchange
