/*
 * Compares the list-grid with the system's list view in two tasks: filling a hidden list, and
 * sorting a large visible one by a column. The fill templates send both controls the same calls,
 * so the difference lies in the controls. For the sort, each row carries item data. The list-grid
 * gets a pointer to a Part and a faked heading click, while the list view gets a row number, which
 * compareByText uses to find the text read earlier.
 */
#include "bench/Benchmark.h"
#include "lists/CListGridCtrl.h"

namespace {

constexpr int Rows = 5000;
constexpr int Columns = 8;
constexpr int ComboColumn = 3;
constexpr int ComboItems = 200;

CString cellText(int row, int col) {
    return CString::formatted(L"R%d C%d", row, col);
}

/// A popup to hold the lists; they are filled while hidden, as a dialog fills them before it shows.
struct Holder : CWnd {
    Holder() { CreateEx(0, nullptr, L"Lists", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0); }
    ~Holder() override { DestroyWindow(); }
};

template <class List>
void fillRows(List& list) {
    // Inserting at `row` appends, and the row must exist before its other columns can be set.
    for (int row = 0; row < Rows; ++row) {
        list.InsertItem(row, cellText(row, 0));
        for (int col = 1; col < Columns; ++col)
            list.SetItemText(row, col, cellText(row, col));
    }
}

// A list-grid of 5,000 rows of 8 columns, one of them a drop-down list of 200 entries, against the system's list
// view with the same texts.
const Benchmark listGridFill("listgrid.fill", 2, [](Sandbox&) {
    std::vector<CString> entries;
    for (int i = 0; i < ComboItems; ++i)
        entries.push_back(CString::formatted(L"Entry %d", i));
    return compare(
        [&](Stopwatch& stopwatch) {
            Holder holder;
            CListGridCtrl list;
            list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 780, 580), &holder, 1);
            stopwatch.time([&] {
                for (int col = 0; col < Columns; ++col) {
                    // One trait is made for each column and handed to the list with it. Making
                    // them belongs to the timed work, as the list-grid cannot be built without
                    // them.
                    CGridColumnTrait* trait = nullptr;
                    if (col == ComboColumn) {
                        auto* const combo = new CGridColumnTraitCombo;
                        combo->AddItems(entries);
                        trait = combo;
                    } else {
                        trait = new CGridColumnTraitEdit;
                    }
                    list.InsertColumnTrait(col, cellText(0, col), LVCFMT_LEFT, 90, -1, trait);
                }
                fillRows(list);
            });
            require(list.GetItemCount() == Rows && list.GetItemText(Rows - 1, 7) == cellText(Rows - 1, 7),
                    "the list-grid holds every row");
        },
        [&](Stopwatch& stopwatch) {
            Holder holder;
            CListCtrl list;
            list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 780, 580), &holder, 1);
            stopwatch.time([&] {
                for (int col = 0; col < Columns; ++col)
                    list.InsertColumn(col, cellText(0, col), LVCFMT_LEFT, 90);
                fillRows(list);
            });
            require(list.GetItemCount() == Rows, "the list view holds every row");
        });
});

constexpr int SortRows = 50'000;
constexpr int SortColumns = 4;
constexpr int SortedColumn = 2;

// A parts list in no order: the sorted column repeats each of its texts five times.
CString sortText(int row, int col) {
    // 7919 shares no factor with 10,000, so each run of 10,000 rows gives each number once and
    // 50,000 rows give it five times. Rows 1 and 10,001 both read "P07919". The leading zeros make
    // text order equal number order, from "P00000" to "P09999".
    return col == SortedColumn ? CString::formatted(L"P%05d", (row * 7919) % (SortRows / 5)) : cellText(row, col);
}

struct Part {
    // The part's place in the vector, which is also the row it was first shown in.
    int number;
};

/// A visible window with a list of the parts: the list-grid's rows hold pointers to them, the list view's their
/// places among the texts read for its sort.
struct SortHolder : CWnd {
    SortHolder() { CreateEx(0, nullptr, L"Sort", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0); }
    ~SortHolder() override { DestroyWindow(); }
};

template <class List>
void fillParts(List& list, const std::vector<Part>& parts, bool pointers) {
    list.SetRedraw(FALSE);
    for (int row = 0; row < SortRows; ++row) {
        list.InsertItem(row, sortText(row, 0));
        for (int col = 1; col < SortColumns; ++col)
            list.SetItemText(row, col, sortText(row, col));
        // With `pointers` set, the vector must not be resized while the list lives, or the stored
        // addresses would go stale.
        list.SetItemData(row, pointers ? reinterpret_cast<DWORD_PTR>(&parts[size_t(row)]) : DWORD_PTR(row));
    }
    list.SetRedraw(TRUE);
}

struct SortTexts {
    std::vector<std::wstring> texts;
};

// The list view passes the item data of two rows, not their current places. The data is the row
// number from before the sort, so it still points at the right text while the rows move.
int CALLBACK compareByText(LPARAM first, LPARAM second, LPARAM request) {
    const auto& texts = reinterpret_cast<const SortTexts*>(request)->texts;
    const int order = texts[size_t(first)].compare(texts[size_t(second)]);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// A click on a heading of a large parts list, against reading the same column and sorting the list view by it.
const Benchmark listGridSort("listgrid.sort", 3, [](Sandbox&) {
    // Made outside the runs, so the parts outlive the lists that point to them.
    std::vector<Part> parts(SortRows);
    for (int row = 0; row < SortRows; ++row)
        parts[size_t(row)].number = row;
    return compare(
        [&](Stopwatch& stopwatch) {
            SortHolder holder;
            CListGridCtrl list;
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 780, 580), &holder, 1);
            for (int col = 0; col < SortColumns; ++col)
                list.InsertColumnTrait(col, cellText(0, col), LVCFMT_LEFT, 90, -1, new CGridColumnTraitText);
            fillParts(list, parts, true);
            // Imitates the notice a list view sends its parent when a heading is clicked: the same
            // window and identifier as in Create, and no item, hence -1.
            NMLISTVIEW click{};
            click.hdr = {list.GetSafeHwnd(), 1, static_cast<UINT>(LVN_COLUMNCLICK)};
            click.iItem = -1;
            click.iSubItem = SortedColumn;
            // SendMessage returns once the notice has been handled, so the sorting done in answer
            // to it falls within the time.
            stopwatch.time([&] { holder.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&click)); });
            // Five rows share "P00000", and any of them may come first. The part's number tells
            // which one did, and its first column must then show that row's text, which proves
            // that the data moved with the row.
            const auto* firstPart = reinterpret_cast<const Part*>(list.GetItemData(0));
            require(list.GetItemText(0, SortedColumn) == L"P00000" &&
                        list.GetItemText(SortRows - 1, SortedColumn) ==
                            CString::formatted(L"P%05d", SortRows / 5 - 1) &&
                        list.GetItemText(0, 0) == sortText(firstPart->number, 0),
                    "the rows were sorted with their own data");
        },
        [&](Stopwatch& stopwatch) {
            SortHolder holder;
            CListCtrl list;
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 780, 580), &holder, 1);
            for (int col = 0; col < SortColumns; ++col)
                list.InsertColumn(col, cellText(0, col), LVCFMT_LEFT, 90);
            fillParts(list, parts, false);
            stopwatch.time([&] {
                // Reading the column is timed too, since the list view cannot sort by a text
                // without being handed one.
                SortTexts request;
                request.texts.reserve(SortRows);
                // Read in row order, so that the place in `texts` equals the item data set by
                // fillParts.
                for (int row = 0; row < SortRows; ++row) {
                    wchar_t text[512]{};
                    LVITEMW item{};
                    // The message takes the row separately, but column, buffer and buffer length
                    // come from this structure.
                    item.iSubItem = SortedColumn;
                    item.pszText = text;
                    item.cchTextMax = 512;
                    list.SendMessage(LVM_GETITEMTEXTW, WPARAM(row), reinterpret_cast<LPARAM>(&item));
                    request.texts.emplace_back(text);
                }
                // The first argument reaches compareByText as its third parameter, so `request`
                // must live until the sort returns.
                list.SendMessage(LVM_SORTITEMS, reinterpret_cast<WPARAM>(&request),
                                 reinterpret_cast<LPARAM>(&compareByText));
            });
            require(list.GetItemText(0, SortedColumn) == L"P00000", "the list view was sorted");
        });
});

} // namespace
