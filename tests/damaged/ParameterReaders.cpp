/*
 * Supplies the DamagedFile suite with a writer and a reader for parameter XML. The writer puts
 * angle brackets, an ampersand and umlauts into table names and values and saves without further
 * use of the editor. The reader loads into an editor that already holds an entry, measures the
 * names and values of the tables it finds, and saves them again beside the input.
 */
#include "dialogs/parameters/VyEditParameters.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeConstructionData(const CString& path) {
    VyEditParameters editor;
    editor.addData(editor.getTable(L"Standard"), L"Width", L"Height>100 ? 2 : 1");
    VyTreeNode* frames = editor.addTable(L"Frames<2>", false);
    editor.addData(frames, L"Bay", L"Träger & Stütze");
    editor.addData(frames, L"Span", L"Bay*4");
    editor.saveParameters(path, false);
}

bool readConstructionData(const CString& path) {
    VyEditParameters editor;
    editor.addData(editor.getTable(L"Standard"), L"Kept", L"1");
    // A refused file still passes if the entry added beforehand is there, so a failed load must
    // not empty the standard table.
    if (!editor.loadParameters(path, false))
        return editor.getTable(L"Standard") && editor.getTable(L"Standard")->searchLeaf(L"Kept");
    size_t characters = 0;
    for (const VyTreeNode* table : editor.tables().nodes().all<VyTreeNode>()) {
        for (const VyParameterEntry* entry : table->leaves().all<VyParameterEntry>())
            characters +=
                entry->getVariableName(editor.getCurrentTableName()).GetLength() + entry->getData().GetLength();
    }
    const CString again = path + L".again";
    // The bound is 16,777,216 characters, which a damaged length would have to exceed to fail
    // here.
    return editor.saveToXML(again) && characters < (1u << 24);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Parameters, DamagedFile,
                         testing::Values(FileReader{"ConstructionData", L"data.xml", writeConstructionData,
                                                    readConstructionData}),
                         readerName);
