/*
 * Measures building, saving, loading and using a translation table as its keywords grow. Four
 * texts are added for each keyword, one a language, and a second table loaded from the saved file
 * does the translating, so the lookups also show that the file is complete.
 */
#include "bench/Benchmark.h"
#include "managers/VyTranslation.h"

namespace {

// The index of a language becomes part of its texts, so a text ending in 2 is French and one
// ending in 3 is Dutch.
const wchar_t* const Languages[] = {L"German", L"English", L"French", L"Dutch"};

const Benchmark translationGrowth("translation.growth", 20, [](Sandbox& sandbox) {
    return growth(20'000, [&](Stopwatch& stopwatch, int keywords) {
        VyTranslation table;
        stopwatch.time("add", [&] {
            for (const wchar_t* language : Languages)
                table.addLanguage(language);
            for (int keyword = 0; keyword < keywords; ++keyword)
                for (int language = 0; language < 4; ++language)
                    require(table.addTranslation(CString::formatted(L"Keyword %d", keyword), Languages[language],
                                                 CString::formatted(L"Text %d in %d", keyword, language)),
                            "every translation was added");
        });
        const CString path = sandbox.path(CString::formatted(L"table%d.tra", keywords));
        stopwatch.time("save", [&] { require(table.saveData(path), "the table was saved"); });
        VyTranslation loaded;
        stopwatch.time("load", [&] { require(loaded.loadData(path), "the table was loaded"); });
        loaded.selectTranslationLanguage(L"French", L"Dutch");
        loaded.selectTranslationMode(2, false);
        size_t characters = 0;
        stopwatch.time("translate", [&] {
            // 7919 is a prime that does not divide 20,000, so each run of 20,000 steps meets every
            // keyword once, in scattered order. The largest product, 199,999 * 7919, still fits an
            // int.
            for (int text = 0; text < keywords * 10; ++text)
                characters += loaded.translate(CString::formatted(L"Keyword %d", (text * 7919) % keywords)).GetLength();
        });
        require(loaded.translate(L"Keyword 3") == L"Text 3 in 2 (Text 3 in 3)", "the texts were translated");
        // The shortest result, such as Text 0 in 2 (Text 0 in 3), has 25 characters, while a
        // single text has at most 15. An average above 20 therefore needs both languages.
        require(characters > static_cast<size_t>(keywords) * 10 * 20, "every text was translated");
    });
});

} // namespace
