#pragma once

#include "dialogs/frame/CXFrameDialog.h"

#include <memory>

class VyBitmapControl;

/// The about box: a picture, a text, and two buttons that open the licence agreement and the trademark notice.
/// Meant for `DoModal`.
class VY_API CXFrameAbout : public CXFrameDialog {
public:
    /// The picture is the named bitmap of the host's bitmap folder; an empty name shows the placeholder.
    CXFrameAbout(CString title, CString bitmapName, CString text);
    ~CXFrameAbout() override;

    void initDialog() override;
    void closeDialog(bool ok) override;
    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    /// Opens the document of the button; without a PDF reader the user is told so. Always true.
    bool userControlSelected(int index) override;

    VyBitmapControl* getPicture() const { return m_picture.get(); }

    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()

    CString m_title;
    CString m_bitmapName;
    CString m_text;
    std::unique_ptr<VyBitmapControl> m_picture;
};
