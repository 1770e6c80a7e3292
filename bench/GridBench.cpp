// The grid against the system's list view, and against itself at another size.

#include "bench/Benchmark.h"
#include "grid/GridCtrl.h"
#include "platform/ole/COleDataSource.h"

#include <map>

namespace {

constexpr int FillRows = 20'000;
constexpr int FillColumns = 10;

// Rows count from 0 without the heading, so grid row 1 shows "R0C0". The headings use the texts of
// row 0 as well.
CString textFor(int row, int column) {
    return CString::formatted(L"R%dC%d", row, column);
}

// A visible top-level window to hold the controls.
class Frame : public CWnd {
public:
    Frame() {
        CreateEx(0, AfxRegisterWndClass(0), L"Benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                 nullptr);
    }
    // Child windows still open go with the frame, which is why it is declared before the controls
    // it holds.
    ~Frame() override { DestroyWindow(); }
    CRect client() const {
        CRect rect;
        GetClientRect(&rect);
        return rect;
    }
};

// Empties the message queue and returns, without waiting for more. Called before a timed part, it
// keeps painting left over from the setup out of the result.
void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND createListView(const Frame& frame) {
    // The list view class must be registered before a window of that class can be created.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    const CRect client = frame.client();
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, nullptr, WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, client.right,
                                client.bottom, frame.GetSafeHwnd(), nullptr, nullptr, nullptr);
    for (int column = 0; column < FillColumns; ++column) {
        LVCOLUMNW heading{};
        heading.mask = LVCF_TEXT | LVCF_WIDTH;
        const CString text = textFor(0, column);
        // The structure wants a writable pointer though the text is only read on insertion. `text`
        // has to live until SendMessage returns.
        heading.pszText = const_cast<wchar_t*>(text.GetString());
        heading.cx = 70;
        SendMessageW(list, LVM_INSERTCOLUMNW, column, LPARAM(&heading));
    }
    return list;
}

void fillListView(HWND list, int rows) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (int row = 0; row < rows; ++row) {
        // Cleared for each row, because the loop below leaves iSubItem at the last column and an
        // item can only be inserted with subitem 0.
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        CString text = textFor(row, 0);
        item.pszText = const_cast<wchar_t*>(text.GetString());
        SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item));
        for (int column = 1; column < FillColumns; ++column) {
            text = textFor(row, column);
            item.iSubItem = column;
            // Assigning to `text` may move its characters, so the pointer is taken again after
            // each change.
            item.pszText = const_cast<wchar_t*>(text.GetString());
            SendMessageW(list, LVM_SETITEMTEXTW, row, LPARAM(&item));
        }
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

void fillGrid(CGridCtrl& grid, int rows) {
    grid.SetRedraw(FALSE);
    // One row more than the data, for the headings in row 0. The rows must exist before one of
    // them can be made fixed.
    grid.SetRowCount(rows + 1);
    grid.SetColumnCount(FillColumns);
    grid.SetFixedRowCount(1);
    for (int column = 0; column < FillColumns; ++column)
        grid.SetItemText(0, column, textFor(0, column));
    // Grid row 1 takes data row 0, so with 20,000 rows the last grid row holds "R19999C0" and its
    // neighbours.
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < FillColumns; ++column)
            grid.SetItemText(row, column, textFor(row - 1, column));
    grid.SetRedraw(TRUE, TRUE);
}

const Benchmark gridFill("grid.fill", 1, [](Sandbox&) {
    Frame frame;
    return compare(
        [&](Stopwatch& stopwatch) {
            CGridCtrl grid;
            grid.Create(frame.client(), &frame, 1);
            stopwatch.time([&] {
                // fillGrid switches redrawing off and on itself. The list view side below repeats
                // the switch in the same way, so both carry the same extra calls.
                grid.SetRedraw(FALSE);
                fillGrid(grid, FillRows);
                grid.SetRedraw(TRUE, TRUE);
            });
            require(grid.GetItemText(FillRows, FillColumns - 1) == textFor(FillRows - 1, FillColumns - 1), "filled");
        },
        [&](Stopwatch& stopwatch) {
            HWND list = createListView(frame);
            stopwatch.time([&] {
                SendMessageW(list, WM_SETREDRAW, FALSE, 0);
                fillListView(list, FillRows);
                SendMessageW(list, WM_SETREDRAW, TRUE, 0);
            });
            DestroyWindow(list);
        });
});

const Benchmark gridMemory("grid.memory", 3, [](Sandbox&) {
    Frame frame;
    Measurement measured{0, 0, "bytes"};
    {
        // Taken before the grid exists, so the figure includes the control as well as its cells.
        // It is read while the grid is still alive.
        const double before = heapBytes();
        CGridCtrl grid;
        grid.Create(frame.client(), &frame, 1);
        fillGrid(grid, FillRows);
        measured.ours = heapBytes() - before;
    }
    {
        HWND list = createListView(frame);
        // Taken after the window and its headings are made, so only the rows are counted here. The
        // grid has already been destroyed at the end of its own block.
        const double before = heapBytes();
        fillListView(list, FillRows);
        measured.reference = heapBytes() - before;
        DestroyWindow(list);
    }
    return measured;
});

const Benchmark gridPaint("grid.paint", 1, [](Sandbox&) {
    Frame frame;
    CGridCtrl grid;
    grid.Create(frame.client(), &frame, 1);
    fillGrid(grid, FillRows);
    for (int column = 0; column < FillColumns; ++column)
        grid.SetColumnWidth(column, 70);
    HWND list = createListView(frame);
    fillListView(list, FillRows);
    // Scrolls 100 pages down and paints after each one. Without `show`, Windows would merge the
    // pending repaints and most pages would never be drawn.
    const auto pages = [&](HWND window, std::function<void()> show) {
        for (int page = 0; page < 100; ++page) {
            SendMessageW(window, WM_VSCROLL, SB_PAGEDOWN, 0);
            show();
        }
    };
    return compare(
        [&](Stopwatch& stopwatch) {
            // Both controls cover the same area of the frame, so the other one is hidden while
            // this one is measured.
            ShowWindow(list, SW_HIDE);
            grid.ShowWindow(SW_SHOW);
            // Back to the first row, since an earlier run leaves the view far down.
            SendMessageW(grid.GetSafeHwnd(), WM_VSCROLL, SB_TOP, 0);
            pump();
            stopwatch.time([&] { pages(grid.GetSafeHwnd(), [&] { grid.UpdateWindow(); }); });
            // A page holds more than one row, so 100 pages must pass row 100; a grid that ignored
            // the messages would fail here.
            require(grid.GetTopleftNonFixedCell().row > 100, "it scrolled");
        },
        [&](Stopwatch& stopwatch) {
            grid.ShowWindow(SW_HIDE);
            ShowWindow(list, SW_SHOW);
            SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
            pump();
            stopwatch.time([&] { pages(list, [&] { UpdateWindow(list); }); });
        });
});

// Makes the text when a cell is asked for, so that nothing is stored. It uses the grid's own row
// number: row 1 shows "R1C0", one higher than in a filled grid.
BOOL CALLBACK virtualText(GV_DISPINFO* request, LPARAM) {
    request->item.strText = textFor(request->item.row, request->item.col);
    return TRUE;
}

const Benchmark gridFar("grid.far", 1.5, [](Sandbox&) {
    Frame frame;
    CGridCtrl grid;
    grid.Create(frame.client(), &frame, 1);
    // Virtual mode and its callback are set before the counts, so that no cells are made for a
    // million rows.
    grid.SetVirtualMode(TRUE);
    grid.SetCallbackFunc(virtualText, 0);
    grid.SetRowCount(1'000'001);
    grid.SetColumnCount(FillColumns);
    grid.SetFixedRowCount(1);
    const auto scrollAndPaint = [&](Stopwatch& stopwatch, int row) {
        // The jump to the row and the painting it causes are finished before the clock starts.
        grid.EnsureVisible(row, 0);
        pump();
        stopwatch.time([&] {
            for (int step = 0; step < 50; ++step) {
                // Even steps go down and odd ones up, so 50 steps end where they began and the
                // view stays near `row`.
                SendMessageW(grid.GetSafeHwnd(), WM_VSCROLL, step % 2 ? SB_LINEUP : SB_LINEDOWN, 0);
                // The focus moves among three rows, such as 999,900, 999,899 and 999,898, which
                // gives the update something to repaint.
                grid.SetFocusCell(row - step % 3, 1);
                grid.UpdateWindow();
            }
        });
    };
    // The same grid serves both sides, near its end and near its start, so a cost that rises with
    // the row number shows up as the difference.
    return compare([&](Stopwatch& stopwatch) { scrollAndPaint(stopwatch, 999'900); },
                   [&](Stopwatch& stopwatch) { scrollAndPaint(stopwatch, 100); });
});

const Benchmark gridGrowth("grid.growth", 20, [](Sandbox& sandbox) {
    Frame frame;
    const CString source = sandbox.path(L"source.txt");
    const CString saved = sandbox.path(L"saved.txt");
    return growth(50'000, [&](Stopwatch& stopwatch, int rows) {
        {
            // Writes the file for this size outside the clock. The block ends the writer before
            // the measured grid is made.
            CGridCtrl writer;
            writer.Create(frame.client(), &frame, 1);
            fillGrid(writer, rows);
            writer.Save(source, L',');
        }
        CGridCtrl grid;
        grid.Create(frame.client(), &frame, 2);
        stopwatch.time("load", [&] { grid.Load(source, L','); });
        // Set after loading, so that the headings stay out of the sort and are the one row left by
        // the deletion.
        grid.SetFixedRowCount(1);
        stopwatch.time("sort", [&] { grid.SortTextItems(3, FALSE); });
        stopwatch.time("select all", [&] { grid.OnEditSelectAll(); });
        // Copies what the step before selected, so the order matters. The caller owns the returned
        // data object, and deleting it is part of the time.
        stopwatch.time("copy", [&] { delete grid.CopyTextFromGrid(); });
        stopwatch.time("save", [&] { grid.Save(saved, L','); });
        stopwatch.time("delete", [&] { grid.DeleteNonFixedRows(); });
        require(grid.GetRowCount() == 1, "only the headings stay");
    });
});

constexpr int LargeRows = 100'000;

// Measuring every cell of a shown grid of a large parts list, against measuring the same texts one by one on one
// device context that holds the grid's font.
const Benchmark gridAutoSize("grid.autosize", 2, [](Sandbox&) {
    Frame frame;
    CGridCtrl grid;
    grid.Create(frame.client(), &frame, 1);
    fillGrid(grid, LargeRows);
    std::vector<CString> texts;
    // One heading row and 100,000 others of 10 columns make 1,000,010 texts; reserving avoids
    // repeated moves.
    texts.reserve(size_t(LargeRows + 1) * FillColumns);
    for (int row = 0; row <= LargeRows; ++row)
        for (int column = 0; column < FillColumns; ++column)
            texts.push_back(grid.GetItemText(row, column));
    std::vector<int> widths;
    return compare(
        [&](Stopwatch& stopwatch) {
            // The widths are narrowed before each run, so the check below cannot pass on widths
            // left by the last one.
            grid.SetColumnWidth(-1, 10);
            stopwatch.time([&] { grid.AutoSizeColumns(); });
            require(grid.GetColumnWidth(FillColumns - 1) > 10, "the columns were sized");
        },
        [&](Stopwatch& stopwatch) {
            CClientDC dc(&grid);
            // Declared after `dc`, so it is destroyed first, while the device context still
            // exists.
            const SelectedObject font(dc, grid.GetDefaultCell(FALSE, FALSE)->GetFontObject()->GetSafeHandle());
            stopwatch.time([&] {
                widths.assign(FillColumns, 0);
                for (size_t index = 0; index < texts.size(); ++index) {
                    SIZE size{};
                    GetTextExtentPoint32W(dc, texts[index], texts[index].GetLength(), &size);
                    // The texts were gathered row by row, so the remainder is the column: text 23
                    // belongs to row 2, column 3.
                    int& width = widths[index % FillColumns];
                    width = std::max<int>(width, size.cx);
                }
            });
        });
});

// Opening a parts list from its text file into a shown grid, columns sized to their texts.
const Benchmark gridLoadGrowth("grid.load.growth", 12, [](Sandbox& sandbox) {
    Frame frame;
    std::map<int, CString> files;
    // These must be the sizes that growth asks for, because files.at throws for a size that has no
    // file.
    for (int rows : {LargeRows / 10, LargeRows}) {
        CGridCtrl writer;
        writer.Create(frame.client(), &frame, 1);
        fillGrid(writer, rows);
        files[rows] = sandbox.path(CString::formatted(L"parts%d.txt", rows));
        writer.Save(files[rows], L',');
    }
    return growth(LargeRows, [&](Stopwatch& stopwatch, int rows) {
        CGridCtrl grid;
        grid.Create(frame.client(), &frame, 2);
        stopwatch.time([&] { grid.Load(files.at(rows), L','); });
        // The headings were saved as a line of their own, so 100,000 rows come back as 100,001.
        require(grid.GetRowCount() == rows + 1 && grid.GetColumnWidth(0) > 0, "the file was read and sized");
    });
});

} // namespace
