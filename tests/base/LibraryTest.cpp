#include "base/VyResourceTool.h"
#include "platform/core/ExtensionModule.h"
#include "tests/support/HostTest.h"

TEST(ResourceTool, RestoresWhatWasInForceExactlyOnce) {
    const HINSTANCE program = AfxGetInstanceHandle();
    const HINSTANCE library = GetModuleHandleW(L"VyCommonBase.dll");
    {
        const VyResourceTool outer(CString(L"vycommonbase.DLL"));
        EXPECT_EQ(AfxGetResourceHandle(), library);
        {
            const VyResourceTool nameless{CString()};
            VyResourceTool inner(ApplicationResources);
            EXPECT_NE(AfxGetResourceHandle(), library);
            inner.restore();
            EXPECT_EQ(AfxGetResourceHandle(), library);
            AfxSetResourceHandle(nullptr);
        }
        EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    }
    EXPECT_EQ(AfxGetResourceHandle(), program);

    const VyResourceTool byNumber(CommonBaseResources);
    EXPECT_EQ(AfxGetResourceHandle(), library);
}
