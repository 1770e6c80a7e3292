/*
 * Measures reading, checking, saving and loading the parameters of a drawing as the variables per
 * table grow. fillDrawing puts ten tables of chained formulas into the drawing, and the editor
 * then reads them. Marking the first variable of each table as changed gives the check a chain to
 * follow through the whole table, and a second editor loads the saved file to show that nothing
 * was lost.
 */
#include "bench/Benchmark.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "host/drawing/VyParameter.h"
#include "host/services/Checksums.h"

using namespace RizuriDA;

namespace {

constexpr int Tables = 10;

CString tableName(int table) {
    return table == 0 ? CString(L"Standard") : CString::formatted(L"Table%d", table);
}

/// How the variable is referred to from the current table.
CString referenceOf(int table, int variable) {
    // Table 0 uses the bare key, the others put their name before it: V5 in table 0, Table3.V5 in
    // table 3.
    const CString key = CString::formatted(L"V%d", variable);
    return table == 0 ? key : tableName(table) + L"." + key;
}

/// Each table's variables refer to the three before them, so that a change of the first runs through the table.
void fillDrawing(int perTable) {
    VyList variables;
    for (int table = 0; table < Tables; ++table) {
        for (int variable = 0; variable < perTable; ++variable) {
            // The first three variables have no three before them and hold a plain 1. In table 0,
            // V3 becomes V2+V1*V0.
            CString data = L"1";
            if (variable >= 3)
                data = referenceOf(table, variable - 1) + L"+" + referenceOf(table, variable - 2) + L"*" +
                       referenceOf(table, variable - 3);
            variables.append(std::make_unique<VyParameter>(getCRC2(referenceOf(table, variable)), tableName(table),
                                                           CString::formatted(L"V%d", variable), data));
        }
    }
    setFromParameterList(variables);
    variables.clear(true);
}

int leavesOf(const VyEditParameters& editor) {
    int leaves = 0;
    for (const VyTreeNode* table : editor.tables().nodes().all<VyTreeNode>())
        leaves += table->getNumLeaves();
    return leaves;
}

const Benchmark parametersGrowth("parameters.growth", 20, [](Sandbox& sandbox) {
    return growth(1'000, [&](Stopwatch& stopwatch, int perTable) {
        fillDrawing(perTable);
        VyEditParameters editor;
        stopwatch.time("read", [&] { editor.readParameters(); });
        require(editor.tables().getNumNodes() == Tables && leavesOf(editor) == Tables * perTable,
                "every variable was read");
        for (VyTreeNode* table : editor.tables().nodes().all<VyTreeNode>())
            VyParameterEntry::cast(table->getFirstLeaf())->setChanged(true);
        WBArray<int> changed;
        stopwatch.time("check", [&] { editor.checkAllDirtyFlags(changed); });
        // V1 and V2 are constants that do not depend on V0, so they stay unchanged. V0 itself and
        // everything from V3 on count, which gives 998 of 1,000 variables in a table.
        require(changed.length() == Tables * (perTable - 2), "the changes ran through every table");
        const CString path = sandbox.path(CString::formatted(L"data%d.xml", perTable));
        stopwatch.time("save", [&] { require(editor.saveParameters(path, false), "the data were saved"); });
        VyEditParameters loaded;
        stopwatch.time("load", [&] { require(loaded.loadParameters(path, false), "the data were loaded"); });
        require(leavesOf(loaded) == Tables * perTable, "every variable was loaded");
    });
});

} // namespace
