#pragma once

#include "base/Export.h"
#include "platform/windows/CRichEditCtrl.h"

/// A rich-edit item of a dialog whose ranges get colours, bold, italic and underline.
class VY_API CXRichEdit : public CRichEditCtrl {
public:
    /// Subclasses the owner's item and reads its default character format.
    void init(unsigned id, CWnd* owner);
    /// Formats the characters from `first` to `last`; a colour of -1 keeps the default one.
    void setTextFormat(int first, int last, COLORREF colour, bool underline, bool bold, bool italic);
    /// With an empty text the whole content, else the caret position only; the text itself is not used.
    void setTextFormat(CString text, COLORREF colour, bool underline, bool bold, bool italic);

private:
    CHARFORMATW formatWith(COLORREF colour, bool underline, bool bold, bool italic) const;
    void applyTo(long start, long end, CHARFORMATW format);

    CWnd* m_owner = nullptr;
    CHARFORMATW m_defaultFormat{};
};
