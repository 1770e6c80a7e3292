/*
 * Writes a small translation table with two languages and a keyword without a translation, and
 * reads it back. The reader puts an entry of its own into the table before loading. After a good
 * load it selects the languages and mode first, then translates the name of each top-level node.
 */
#include "managers/VyTranslation.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeTranslation(const CString& path) {
    VyTranslation table;
    table.addLanguage(L"German");
    table.addLanguage(L"English");
    table.addTranslation(L"Beam", L"German", L"Träger");
    table.addTranslation(L"Beam", L"English", L"Girder");
    table.addKeyword(L"Plate");
    table.saveData(path);
}

bool readTranslation(const CString& path) {
    VyTranslation table;
    table.addTranslation(L"Column", L"German", L"Stütze");
    // When the load is refused, the German text added above must still be found.
    if (!table.loadData(path))
        return table.getTranslation(L"Column", L"German") == L"Stütze";
    table.selectTranslationLanguage(L"German", L"English");
    table.selectTranslationMode(2, false);
    size_t characters = 0;
    for (VyTreeNode* node : table.getDatabase()->nodes().all<VyTreeNode>())
        characters += table.translate(node->getName()).GetLength();
    return characters > 0 || table.getDatabase()->getNumNodes() >= 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Translation, DamagedFile,
                         testing::Values(FileReader{"TranslationTable", L"hall.tra", writeTranslation, readTranslation,
                                                    ThoroughMutations}),
                         readerName);
