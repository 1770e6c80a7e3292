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

} // namespace
