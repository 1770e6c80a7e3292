#pragma once

#include "dialogs/controls/CIconComboBox.h"
#include "dialogs/frame/CXFrameDialog.h"
#include "dialogs/frame/VyBitmapControl.h"

#include <memory>
#include <vector>

class VyBrowserDisplayDriver;

/// The display settings of a browser page: the display type, the fields shown and their order, the filters, the
/// order and the grouping. The dialog writes straight into its driver's settings; Cancel undoes nothing.
class VY_API CxBrowserDisplayDriver : public CXFrameDialog {
public:
    explicit CxBrowserDisplayDriver(VyBrowserDisplayDriver* driver);
    /// Deletes the pictures and the image combos.
    ~CxBrowserDisplayDriver() override;

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void frameTemplate(CString& kind, Vy_TemplateEntry*& prototype) override;
    void frameFavorites(int& mode, int& layout) override;
    void frameTStorage(bool& recording, bool& mapping, bool& selection, bool& edit) override;
    bool helpSelected(CString& book, CString& topic) override;
    void readTemplateData(bool initial) override;
    void writeTemplateData(bool final) override;
    void initDialog() override;
    void updateDialog() override;
    void getDialog() override;
    void closeDialog(bool ok) override;

    void OnSelchangeAvailable();
    void OnSelchangeSelected();
    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();
    void OnEditMainFilter();
    void OnEditPreFilter();

protected:
    DECLARE_MESSAGE_MAP()

private:
    /// An image combo with the pictures of its items.
    struct PictureCombo {
        int id;
        CIconComboBox combo;
        std::vector<std::unique_ptr<VyBitmapControl>> pictures;
    };

    void fillPictureCombo(PictureCombo& box, const std::vector<CString>& texts);
    void fillFilterCombos();
    void fillFieldList(int id, VyFieldEntry* first, const CString& remembered);
    /// The two combos without a handler of their own, read back before a refresh could discard what they show.
    void readOrderCombos();
    void refresh();

    PictureCombo m_boxes[4];
    VyBrowserDisplayDriver* m_driver;
    CString m_availableLabel;
    CString m_selectedLabel;
};
