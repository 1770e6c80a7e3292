// The grid as a delimited text file, and the list of column widths.

#include "tests/grid/GridFixture.h"

#include "platform/files/CFile.h"
#include "platform/files/Paths.h"

// Saves grids to delimited text files and loads them back, comparing the exact bytes on disk as
// well as the cells. Files are written to the fixture's sandbox folder, and the message boxes the
// grid shows are collected in a list whose length and texts the tests check. Several tests put an
// old file in place first, because a save that fails has to leave it unchanged. The last test
// covers a separate text form, the comma-separated list of column widths.
TEST_F(GridTest, SaveWritesEveryRowAndLoadReadsItBack) {
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    const wchar_t* texts[3][3] = {{L"Part", L"Length", L"Note"}, {L"P1", L"1200", L""}, {L"P2", L"80", L"x,y"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            grid.SetItemText(row, column, texts[row][column]);
    const CString path = sandbox.path(L"parts.txt");
    ASSERT_TRUE(grid.Save(path, L';'));
    // Empty fields keep their separator, so the row of P1 ends in one. The comma in "x,y" is
    // written as it is, because the separator here is a semicolon.
    EXPECT_EQ(readBytes(path), "Part;Length;Note\r\nP1;1200;\r\nP2;80;x,y\r\n");

    // Loads into a new grid without rows or columns, so that the counts checked below can only
    // come from the file.
    CGridCtrl loaded;
    ASSERT_TRUE(loaded.Create(CRect(0, 0, 300, 200), &owner, 5));
    ASSERT_TRUE(loaded.Load(path, L';'));
    EXPECT_EQ(loaded.GetRowCount(), 3);
    EXPECT_EQ(loaded.GetColumnCount(), 3) << "the headings decide the columns";
    EXPECT_EQ(loaded.GetFixedRowCount(), 0);
    EXPECT_EQ(loaded.GetItemText(1, 1), L"1200");
    EXPECT_EQ(loaded.GetItemText(1, 2), L"");
    EXPECT_EQ(loaded.GetItemText(2, 2), L"x,y") << "another separator is text";
    EXPECT_EQ(loaded.GetItemFormat(0, 1), UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE));

    // A text with the separator inside looks the same as two fields once it is in the file. Here
    // the headings give two columns while the line below has three fields.
    writeBytes(path, "A;B\r\nx;y;z\r\n");
    ASSERT_TRUE(loaded.Load(path, L';'));
    EXPECT_EQ(loaded.GetItemText(1, 1), L"y") << "a separator in a text of another program splits it";
}

TEST_F(GridTest, LongLinesLoadAsOneRow) {
    // Long enough that a reader working in smaller pieces would show up, through extra rows or a
    // shortened text.
    const std::string longText(3000, 'w');
    const CString path = sandbox.path(L"long.txt");
    writeBytes(path, "A,B\n" + longText + ",end\nlast,\n\n");
    ASSERT_TRUE(grid.Load(path, L','));
    // The rows are the headings, the long line, "last," and the empty line. The final line feed
    // ends that empty line and does not begin a fifth row.
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(1, 0).GetLength(), 3000);
    EXPECT_EQ(grid.GetItemText(1, 1), L"end");
    EXPECT_EQ(grid.GetItemText(2, 1), L"") << "an empty last field";
    EXPECT_EQ(grid.GetItemText(3, 0), L"") << "an empty line is a row";
}

TEST_F(GridTest, AFailedSaveLeavesTheOldFile) {
    grid.SetRowCount(1);
    grid.SetColumnCount(1);
    grid.SetItemText(0, 0, L"new");
    const CString path = sandbox.path(L"kept.txt");
    writeBytes(path, "old\r\n");
    {
        // Share mode 0 keeps others from opening the file while this handle exists, so the save
        // cannot replace it.
        const HANDLE lock = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(lock, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(grid.Save(path, L','));
        // Has to come before the bytes are read back, as the lock would keep that out too.
        CloseHandle(lock);
    }
    EXPECT_EQ(readBytes(path), "old\r\n");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_FALSE(grid.Load(sandbox.path(L"missing.txt"), L','));
    // The list was not cleared, so the box of the failed load is the second one after that of the
    // failed save.
    EXPECT_EQ(user.boxes.size(), 2u);
}

TEST_F(GridTest, CarriageReturnsInsideTextsLoadBack) {
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    const wchar_t* texts[] = {L"A", L"B", L"a\rb", L"c\r"};
    for (int cell = 0; cell < 4; ++cell)
        grid.SetItemText(cell / 2, cell % 2, texts[cell]);
    const CString path = sandbox.path(L"returns.txt");
    ASSERT_TRUE(grid.Save(path, L';'));
    // The return at the end of "c\r" stands right before the line end, which gives two returns and
    // a line feed. Loading takes off one return with the line feed and leaves the other to the
    // text.
    EXPECT_EQ(readBytes(path), "A;B\r\na\rb;c\r\r\n");
    ASSERT_TRUE(grid.Load(path, L';'));
    EXPECT_EQ(grid.GetItemText(1, 0), L"a\rb");
    EXPECT_EQ(grid.GetItemText(1, 1), L"c\r") << "only the return of the line end goes";
}

TEST_F(GridTest, ATextTheCodePageLacksFailsTheSaveAndKeepsTheOldFile) {
    grid.SetRowCount(2);
    grid.SetColumnCount(1);
    grid.SetItemText(0, 0, L"Name");
    // Two characters beyond ASCII; the message names only the first, U+0436.
    grid.SetItemText(1, 0, L"\x0436\x20AC");
    const CString path = sandbox.path(L"kept.txt");
    writeBytes(path, "old\r\n");
    EXPECT_FALSE(grid.Save(path, L';'));
    EXPECT_EQ(readBytes(path), "old\r\n");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, L"Unable to save grid list\nThe file " + path +
                                      L" was not written and is as it was: the text in row 1, column 1 holds the "
                                      L"character \"\x0436\" (U+0436), which is outside the file's code page.");
}

TEST_F(GridTest, ATextTheLayoutCannotHoldFailsTheSaveAndKeepsTheOldFile) {
    // The layout has no quoting: a separator or a line feed in a text would split it when it is read.
    grid.SetRowCount(3);
    grid.SetColumnCount(2);
    const CString path = sandbox.path(L"kept.txt");
    // The message counts columns from 1, while the number of the row is the grid's own index, as
    // row 0 holds the headings. Grid cell (2, 1) is therefore row 2, column 2.
    const CString refused = L"Unable to save grid list\nThe file " + path +
                            L" was not written and is as it was: the text in row 2, column 2 ";
    const CString lineEnd = refused + L"holds a line end, which would break its line.";
    for (const wchar_t separator : {L',', L';', L'\t'}) {
        const CString cut(separator);
        const CString split =
            refused +
            (separator == L'\t' ? CString(L"holds a tab, the separator,") : L"holds the separator \"" + cut + L"\",") +
            L" at which a reader would split it.";
        // The last case shows that quotes around a text do not protect a separator in it, and the
        // one before it that a full line end gets the same message as a lone line feed.
        const struct {
            const char* what;
            CString text;
            CString message;
        } cases[] = {{"a separator", L"a" + cut + L"b", split},
                     {"a line feed", L"first\nsecond", lineEnd},
                     {"a line end", L"first\r\nsecond", lineEnd},
                     {"a separator in quotes", L"\"a" + cut + L"b\"", split}};
        for (const auto& [what, text, message] : cases) {
            // Refills all six cells, so that the text refused in the round before is gone; cell 5
            // gives 5 / 2 = 2 and 5 % 2 = 1, the last one.
            for (int cell = 0; cell < 6; ++cell)
                grid.SetItemText(cell / 2, cell % 2, L"t");
            grid.SetItemText(2, 1, text);
            writeBytes(path, "old,file\r\n");
            // Emptied each round, so that exactly one box means one message for this save.
            user.boxes.clear();
            EXPECT_FALSE(grid.Save(path, separator)) << what << " with separator " << int(separator);
            EXPECT_EQ(readBytes(path), "old,file\r\n");
            ASSERT_EQ(user.boxes.size(), 1u);
            EXPECT_EQ(user.boxes[0].text, message);
        }
    }
    // After twelve refused saves the folder holds only the old file, so no partly written file was
    // left beside it.
    EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files).size(), 1u);
}

TEST_F(GridTest, ARefusedSaveNamesTheHeadingOrTheTextAndWhatItHolds) {
    // The first line of the file holds the headings; the rows below them count from 1, as a loaded grid has them.
    grid.SetRowCount(4);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    const CString path = sandbox.path(L"parts.txt");
    const std::string old = "Part;Length;Note\r\nP1;1200;\r\n";
    const CString kept = L"Unable to save grid list\nThe file " + path + L" was not written and is as it was: ";
    // Row 0 is reported as a heading and the other rows as texts. In the third case the message
    // names U+2264 and not the earlier U+00E4, which the code page has. The last text is written
    // as two literals because a hexadecimal escape would otherwise swallow the digit 1 that
    // follows it.
    const struct {
        int row, column;
        CString text, message;
    } cases[] = {
        {0, 2, L"No;te",
         kept + L"the heading of column 3 holds the separator \";\", at which a reader would split it."},
        {0, 0, L"Pa\nrt", kept + L"the heading of column 1 holds a line end, which would break its line."},
        {0, 1, L"L\x00E4nge \x2264",
         kept + L"the heading of column 2 holds the character \"\x2264\" (U+2264), which is outside the file's code "
                L"page."},
        {3, 1, L"12;00",
         kept + L"the text in row 3, column 2 holds the separator \";\", at which a reader would split it."},
        {1, 2, L"see\r\nbelow", kept + L"the text in row 1, column 3 holds a line end, which would break its line."},
        {2, 0,
         L"\x041F"
         L"1",
         kept + L"the text in row 2, column 1 holds the character \"\x041F\" (U+041F), which is outside the file's "
                L"code page."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "row " << test.row << ", column " << test.column);
        // Resets all twelve cells, three to a row: cell 7 is row 2, column 1. The bad text set
        // afterwards is then the only reason to refuse.
        for (int cell = 0; cell < 12; ++cell)
            grid.SetItemText(cell / 3, cell % 3, L"t");
        grid.SetItemText(test.row, test.column, test.text);
        writeBytes(path, old);
        user.boxes.clear();
        EXPECT_FALSE(grid.Save(path, L';'));
        EXPECT_EQ(readBytes(path), old);
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].text, test.message);
    }
}

TEST_F(GridTest, ColumnWidthsAsText) {
    grid.SetColumnCount(3);
    grid.SetColumnWidth(0, 40);
    grid.SetColumnWidth(1, 60);
    grid.SetColumnWidth(2, 25);
    EXPECT_EQ(grid.GetColumnWidthList(), L"40,60,25");
    // Column -1 stands for all columns. Setting them to 1 first makes sure that the widths read
    // back come from the string and are not left over from above.
    grid.SetColumnWidth(-1, 1);
    grid.SetColumnWidthFromString(L"40 , 60 ,  25");
    EXPECT_EQ(grid.GetColumnWidthList(), L"40,60,25");
    // The empty first entry counts as 0 and ends the reading, so 7 and 8 are not used and columns
    // 1 and 2 keep 60 and 25.
    grid.SetColumnWidthFromString(L",7,8");
    EXPECT_EQ(grid.GetColumnWidthList(), L"0,60,25") << "an empty first entry sets only column 0";
    CGridCtrl none;
    EXPECT_EQ(none.GetColumnWidthList(), L"");
}
