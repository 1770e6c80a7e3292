/*
 * Puts the saved window configuration through the DamagedFile test. Saving and loading go by the
 * configuration name, so both functions ignore the path they are given.
 */
#include "dialogs/frame/WindowConfiguration.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeConfiguration(const CString&) {
    VyFrameExtensionTemplate record;
    record.restoreSize = true;
    record.right = record.bottom = 500;
    record.selectedTreePath = L"Plates/Holes";
    record.expandedTreePaths = {L"Plates", L"Plates/Holes"};
    saveWindowConfiguration(record, L"Damaged");
}

bool readConfiguration(const CString&) {
    VyFrameExtensionTemplate record;
    if (!loadWindowConfiguration(record, L"Damaged"))
        return false;
    // Adding up the lengths touches every loaded path; the sum is not expected to refuse anything.
    int characters = record.selectedTreePath.GetLength();
    for (const CString& path : record.expandedTreePaths)
        characters += path.GetLength();
    return characters >= 0;
}

} // namespace

// This path must be where the name Damaged is saved, or the test would damage a file that the
// loader does not open.
INSTANTIATE_TEST_SUITE_P(Frames, DamagedFile,
                         testing::Values(FileReader{"WindowConfiguration", L"WB_WNDCFG\\Damaged_WndCfg.sve",
                                                    writeConfiguration, readConfiguration}),
                         readerName);
