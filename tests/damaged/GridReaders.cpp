/*
 * Saves a small grid as text and loads it back through the DamagedFile test, using the same
 * semicolon separator both ways.
 */
#include "grid/GridCtrl.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeGridText(const CString& path) {
    CGridCtrl grid(3, 3, 1, 0);
    const wchar_t* texts[] = {L"Part", L"Length", L"Note", L"P1", L"1200", L"", L"P2", L"80", L"x"};
    // Texts are listed row by row: cell 5 goes to row 1, column 2, which leaves an empty field at
    // the end of a line.
    for (int cell = 0; cell < 9; ++cell)
        grid.SetItemText(cell / 3, cell % 3, texts[cell]);
    grid.Save(path, L';');
}

bool readGridText(const CString& path) {
    CGridCtrl grid;
    if (!grid.Load(path, L';'))
        return false;
    CString all;
    // The bounds are asked of the loaded grid, as a damaged file may give it another shape than 3
    // x 3.
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            all += grid.GetItemText(row, column);
    return all.GetLength() >= 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Grid, DamagedFile,
                         testing::Values(FileReader{"GridText", L"grid.txt", writeGridText, readGridText,
                                                    ThoroughMutations}),
                         readerName);
