// The translation editor on a small table of steel words.

#include "managers/CTranslation.h"
#include "managers/VyTranslation.h"
#include "workbench/Screens.h"

namespace {

// Fills a translation table in its constructor, leaving gaps on purpose so that the editor also
// has untranslated words to show: "Weld" lacks French and "Stiffener" has no translation at all.
struct SampleTable {
    SampleTable() {
        for (const wchar_t* language : {L"German", L"English", L"French"})
            table.addLanguage(language);
        const struct {
            const wchar_t *keyword, *german, *english, *french;
        } words[] = {
            {L"Beam", L"Träger", L"Girder", L"Poutre"},  {L"Column", L"Stütze", L"Post", L"Poteau"},
            {L"Plate", L"Blech", L"Sheet", L"Tôle"},     {L"Bolt", L"Schraube", L"Screw", L"Boulon"},
            {L"Weld", L"Schweißnaht", L"Seam", nullptr}, {L"Stiffener", nullptr, nullptr, nullptr},
        };
        // The keyword is added before its texts and regardless of them, so "Stiffener" gets a
        // keyword even though its three null texts are all skipped.
        for (const auto& word : words) {
            table.addKeyword(word.keyword);
            for (const auto& [language, text] :
                 {std::pair{L"German", word.german}, {L"English", word.english}, {L"French", word.french}})
                if (text)
                    table.addTranslation(word.keyword, language, text);
        }
    }
    VyTranslation table;
};

/// The editor owns the table it shows; the table is made first.
class SampleEditor : private SampleTable, public CTranslation {
public:
    // The address stays valid because SampleTable is the first base: it is destroyed only after
    // CTranslation.
    SampleEditor() : CTranslation(&table) {}
};

} // namespace

WORKBENCH_SCREEN(L"Managers/Translation", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto editor = std::make_unique<SampleEditor>();
    // If creation fails, the editor is still returned, just never shown.
    if (editor->Create(&host, false))
        editor->ShowWindow(SW_SHOW);
    return editor;
})
