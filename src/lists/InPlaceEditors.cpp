#include "lists/InPlaceEditors.h"

void InPlaceCell::endEdit(CWnd& editor, bool commit, const CString& text, bool withParam, LPARAM param) {
    if (m_Completed)
        return;
    m_Completed = true;
    CWnd* const list = editor.GetParent();
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = list ? list->m_hWnd : nullptr;
    info.hdr.idFrom = static_cast<UINT_PTR>(editor.GetDlgCtrlID());
    info.hdr.code = LVN_ENDLABELEDITW;
    info.item.iItem = m_Row;
    info.item.iSubItem = m_Col;
    CString kept = text;
    if (commit) {
        info.item.mask = LVIF_TEXT | (withParam ? LVIF_PARAM : 0);
        info.item.pszText = kept.GetBuffer(kept.GetLength());
        info.item.cchTextMax = kept.GetLength();
        info.item.lParam = param;
    }
    editor.ShowWindow(SW_HIDE);
    if (list) {
        if (CWnd* const parent = list->GetParent())
            parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(list->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
    }
    if (commit)
        kept.ReleaseBuffer();
    editor.PostMessage(WM_CLOSE);
}

// Edit box.

BEGIN_MESSAGE_MAP(CInPlaceEditBox, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEWHEEL()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CInPlaceEditBox::EndEdit(bool commit) {
    endEdit(*this, commit, GetWindowText(), false, 0);
}

void CInPlaceEditBox::OnKeyDown(UINT key, UINT, UINT) {
    switch (key) {
    case VK_RETURN: EndEdit(true); return;
    case VK_ESCAPE: EndEdit(false); return;
    case VK_TAB: EndEdit(true); break;
    default: break;
    }
    Default();
}

void CInPlaceEditBox::OnKillFocus(CWnd*) {
    Default();
    EndEdit(true);
}

BOOL CInPlaceEditBox::OnMouseWheel(UINT, short, CPoint) {
    EndEdit(true);
    return static_cast<BOOL>(Default());
}

// Drop-down lists.

namespace {

/// The chosen entry's text, or the cell's own text when none is chosen.
template <class Combo>
void endComboEdit(Combo& combo, bool commit, bool withParam) {
    const int selection = combo.GetCurSel();
    const CString text = selection >= 0 ? combo.GetLBText(selection) : combo.m_InitialText;
    const LPARAM param = withParam ? static_cast<LPARAM>(combo.SendMessage(CB_GETITEMDATA, selection)) : 0;
    combo.endEdit(combo, commit, text, withParam, param);
}

/// Enter and Escape end the edit and are used; Tab ends it and goes on. True when the key is used.
template <class Combo>
bool comboKey(Combo& combo, const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return false;
    switch (message.wParam) {
    case VK_RETURN: combo.EndEdit(true); return true;
    case VK_ESCAPE: combo.EndEdit(false); return true;
    case VK_TAB: combo.EndEdit(true); return false;
    default: return false;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CInPlaceComboList, CComboBox)
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CInPlaceComboList::OnCloseUp)
END_MESSAGE_MAP()

void CInPlaceComboList::EndEdit(bool commit) {
    endComboEdit(*this, commit, true);
}

BOOL CInPlaceComboList::PreTranslateMessage(MSG* message) {
    return comboKey(*this, *message) || CComboBox::PreTranslateMessage(message);
}

void CInPlaceComboList::OnKillFocus(CWnd*) {
    Default();
    EndEdit(true);
}

BEGIN_MESSAGE_MAP(CInPlaceIconComboList, CIconComboBox)
    ON_WM_KILLFOCUS()
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CInPlaceIconComboList::OnCloseUp)
END_MESSAGE_MAP()

void CInPlaceIconComboList::EndEdit(bool commit) {
    endComboEdit(*this, commit, false);
}

BOOL CInPlaceIconComboList::PreTranslateMessage(MSG* message) {
    return comboKey(*this, *message) || CIconComboBox::PreTranslateMessage(message);
}

void CInPlaceIconComboList::OnKillFocus(CWnd*) {
    Default();
    EndEdit(true);
}
