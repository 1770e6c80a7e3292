#include "dialogs/controls/CXRichEdit.h"

void CXRichEdit::init(unsigned id, CWnd* owner) {
    m_owner = owner;
    SubclassDlgItem(id, owner);
    GetDefaultCharFormat(m_defaultFormat);
}

CHARFORMATW CXRichEdit::formatWith(COLORREF colour, bool underline, bool bold, bool italic) const {
    CHARFORMATW format = m_defaultFormat;
    format.cbSize = sizeof format;
    if (underline) {
        format.dwMask |= CFM_UNDERLINE;
        format.dwEffects |= CFE_UNDERLINE;
    }
    if (bold) {
        format.dwMask |= CFM_BOLD;
        format.dwEffects |= CFE_BOLD;
    }
    if (italic) {
        format.dwMask |= CFM_ITALIC;
        format.dwEffects |= CFE_ITALIC;
    }
    if (colour != static_cast<COLORREF>(-1)) {
        format.dwMask |= CFM_COLOR;
        format.dwEffects &= ~static_cast<DWORD>(CFE_AUTOCOLOR);
        format.crTextColor = colour;
    }
    return format;
}

void CXRichEdit::applyTo(long start, long end, CHARFORMATW format) {
    SetSel(start, end);
    SetSelectionCharFormat(format);
    SetSel(-1, 0);
}

void CXRichEdit::setTextFormat(int first, int last, COLORREF colour, bool underline, bool bold, bool italic) {
    applyTo(first, last, formatWith(colour, underline, bold, italic));
}

void CXRichEdit::setTextFormat(CString text, COLORREF colour, bool underline, bool bold, bool italic) {
    if (text.IsEmpty())
        applyTo(0, -1, formatWith(colour, underline, bold, italic));
    else
        applyTo(-1, 0, formatWith(colour, underline, bold, italic));
}
