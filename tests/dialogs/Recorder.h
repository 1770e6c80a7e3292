#pragma once
// Dialogs and pages that write down which steps of the protocol ran, in order.

#include "dialogs/CXDialog.h"
#include "dialogs/CXPropertyPage.h"
#include "dialogs/CXPropertySheet.h"

#include <string>
#include <vector>

using Steps = std::vector<std::string>;

class RecordingDialog : public CXDialog {
public:
    explicit RecordingDialog(int id = 200, CString title = L"Recorded") : CXDialog(id, std::move(title)) {}
    Steps steps;
    bool throwOnInit = false;

    void initDialog() override {
        steps.push_back("initDialog");
        if (throwOnInit)
            throw CException(L"no sections");
    }
    void postCreate() override { steps.push_back("postCreate"); }
    void initExtensions() override { steps.push_back("initExtensions"); }
    void updateDialog() override { steps.push_back("updateDialog"); }
    void updateExtensions() override { steps.push_back("updateExtensions"); }
    void getDialog() override { steps.push_back("getDialog"); }
    void closeSubs() override { steps.push_back("closeSubs"); }
    void savePosition() override {
        steps.push_back("savePosition");
        CXDialog::savePosition();
    }
    void preCreate() override { steps.push_back("preCreate"); }
    void preDestroy() override { steps.push_back("preDestroy"); }
    // A dialog of the application ends itself here, by the way it runs.
    void closeDialog(bool ok) override {
        steps.push_back(ok ? "closeDialog(ok)" : "closeDialog(cancel)");
        if (m_modal)
            modalExit(ok);
        else
            DestroyWindow();
    }
    CMenu* getContextMenu(CPoint) override {
        menu.DestroyMenu();
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 1, L"Entry");
        return &menu;
    }
    CMenu menu;
};

class RecordingPage : public CXPropertyPage {
public:
    explicit RecordingPage(int id, double heightFactor = 1.0) : CXPropertyPage(id) { m_heightFactor = heightFactor; }
    Steps steps;
    void initDialog() override { steps.push_back("initDialog"); }
    void preSetActive() override { steps.push_back("preSetActive"); }
    void postSetActive() override {
        steps.push_back("postSetActive");
        CXPropertyPage::postSetActive();
    }
    void updateDialog() override { steps.push_back("updateDialog"); }
    void updateExtensions() override { steps.push_back("updateExtensions"); }
    void getDialog() override { steps.push_back("getDialog"); }
    void preKillActive() override { steps.push_back("preKillActive"); }
};

class ClosingSheet : public CXPropertySheet {
public:
    ClosingSheet() : CXPropertySheet(L"Sheet") {}
    void closeDialog(bool ok) override {
        if (m_modal)
            modalExit(ok);
        else
            DestroyWindow();
    }
};

inline int countOf(const Steps& steps, const std::string& step) {
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
}
