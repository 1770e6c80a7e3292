#pragma once

#include "dialogs/CXDockBar.h"
#include "dialogs/CXPropertySheet.h"

class CXBrowserPage;
class CXTabBrowserBar;

/// The tabbed sheet inside the browser bar. It knows its bar, and shows none of a sheet's own buttons.
class VY_API CXBrowserSheet : public CXPropertySheet {
    DECLARE_DYNAMIC(CXBrowserSheet)
public:
    CXBrowserSheet();
    explicit CXBrowserSheet(CXTabBrowserBar* bar);

    CXTabBrowserBar* getBrowserBar() const { return m_bar; }
    void postCreate() override;
    void closeDialog(bool ok) override;

private:
    CXTabBrowserBar* m_bar = nullptr;
};

/// The browser: a bar of the host that docks or floats and holds one tabbed sheet of browser pages. The bar owns
/// the sheet; the pages belong to the modules that made them.
class VY_API CXTabBrowserBar : public CXDockBar {
    DECLARE_DYNAMIC(CXTabBrowserBar)
public:
    CXTabBrowserBar();
    ~CXTabBrowserBar() override;

    void addNewPage(CXBrowserPage* page);
    void removeNewPage(CXBrowserPage* page);
    /// The active page, with its index; null and -1 without one.
    CXBrowserPage* getSelectedPage(int& index);
    CXBrowserSheet* getSheet() const { return m_sheet; }
    /// Hides the bar; it is made again only with its module.
    void closeDialog(bool ok) override;

private:
    CXBrowserSheet* m_sheet;
};
