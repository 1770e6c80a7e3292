#pragma once

#include "host/drawing/WorkingDrawing.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "tests/support/HostTest.h"

/// A host whose style folders are configured, and the texts that style files are expected to hold.
class StyleTest : public HostTest {
public:
    StyleTest() {
        for (const wchar_t* variable : {WB_BOLTINGASSEMBLIES, WB_WELDSTYLES, WB_POSITIONFLAGSTYLES,
                                        WB_ELEVATIONFLAGSTYLES, WB_UNIVERSALSTYLE, WB_HOLEDISPLAYSTYLES})
            sandbox.configureFolder(variable);
    }

    /// A file of tests/styles/data, with each line ending in CR LF as the writers end them.
    static std::string expectedText(const wchar_t* name) {
        std::string text;
        for (const char character : readBytes(sourcePath(CString(L"tests/styles/data/") + name))) {
            if (character == '\n')
                text += '\r';
            text += character;
        }
        return text;
    }

    CString styleFile(const wchar_t* variable, const CString& name) const {
        return sandbox.path(variable) + L"\\" + name;
    }
};
