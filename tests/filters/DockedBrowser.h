#pragma once
// The browser docked in a host window, showing the sample parts through their driver.

#include "browser/CXTabBrowserBar.h"
#include "host/services/HostFrame.h"
#include "host/services/ResourceHandles.h"
#include "tests/filters/SampleParts.h"

/// A host window with the browser docked in it, showing the parts through their driver.
struct DockedBrowser {
    DockedBrowser() {
        frame.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        RizuriDA::setHostFrame(&frame);
        RizuriDA::ResourceHandleHelper().InitResourceHandle(ApplicationResources, GetModuleHandleW(nullptr));
        driver.setRootText(L"Parts");
        driver.linkTo(&page);
        bar->addNewPage(&page);
        bar->CreateControlBar(L"Browser", nullptr, false, CRect(0, 0, 300, 560));
    }
    ~DockedBrowser() {
        bar.reset();
        RizuriDA::setHostFrame(nullptr);
        frame.DestroyWindow();
    }
    void show() {
        driver.update();
        page.updateMainTree();
    }
    CTreeCtrl* mainTree() { return page.mainTree().getControl(); }

    CWnd frame;
    std::unique_ptr<VyDatabase> parts = sampleParts();
    PartsDriver driver{*parts};
    PartsPage page;
    std::unique_ptr<CXTabBrowserBar> bar = std::make_unique<CXTabBrowserBar>();
};
