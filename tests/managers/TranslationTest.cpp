// The translation table: keywords, translations, languages, the two ways of translating, and its file.

#include "host/documents/DocumentFileData.h"
#include "host/services/ConfigurationVariables.h"
#include "managers/VyTranslation.h"
#include "managers/VyTranslationEntry.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

#include <vector>

namespace {

constexpr int LookInCombo = 0x471;

class Translation : public HostTest {
protected:
    VyTranslation table;

    /// The keywords in table order, with their entries as "language=text".
    std::vector<CString> contents(const VyTranslation& of) const {
        std::vector<CString> result;
        for (VyTreeNode* node : of.getDatabase()->nodes().all<VyTreeNode>()) {
            CString line = node->getName() + L":";
            for (VyTranslationEntry* entry : node->leaves().all<VyTranslationEntry>())
                line += L" " + entry->getLanguage() + L"=" + entry->getText();
            result.push_back(line);
        }
        return result;
    }
    std::vector<CString> contents() const { return contents(table); }

    /// Opens a document store with its folder of local copies and saves the table, holding one translation, into it
    /// as "hall.tra" through the file dialog.
    bool saveIntoStore(const CString& store, const CString& copies) {
        CreateDirectoryW(store, nullptr);
        CreateDirectoryW(copies, nullptr);
        CWbDMSession::open(store, copies);
        table.addTranslation(L"Beam", L"German", L"Träger");
        user.chooseInNextFileDialog(store + L"\\hall.tra");
        return table.saveData(L"");
    }
};

} // namespace

TEST_F(Translation, ATextOfALanguageStandsUnderOneKeywordOnly) {
    EXPECT_TRUE(table.addTranslation(L"  Beam ", L"German", L" Träger"));
    EXPECT_FALSE(table.addTranslation(L"Girder", L"german", L"TRÄGER")) << "same language and text, in any case";
    EXPECT_TRUE(table.addTranslation(L"Girder", L"English", L"Träger")) << "another language";
    EXPECT_TRUE(table.addTranslation(L"beam", L"German", L"Balken")) << "a second German text";
    EXPECT_EQ(table.getTranslation(L"BEAM", L"GERMAN"), CString(L"Träger")) << "the earlier one answers";
    EXPECT_FALSE(table.addTranslation(L"Beam", L"German", L"  "));
    EXPECT_FALSE(table.addTranslation(L" ", L"German", L"Stütze"));
    EXPECT_FALSE(table.addTranslation(L"Column", L"German", L"balken"));
    EXPECT_EQ(contents(), (std::vector<CString>{L"Beam: German=Träger German=Balken", L"Girder: English=Träger"}));

    // A text of the language list counts too.
    table.addLanguage(L"German");
    table.addLanguage(L"english");
    table.addLanguage(L"GERMAN");
    EXPECT_FALSE(table.addTranslation(L"Plate", L"Internal", L"English"));
    ASSERT_NE(table.getLanguages(), nullptr);
    EXPECT_EQ(contents().back(), CString(L"$Internal$Languages: Internal=German Internal=english"));
}

TEST_F(Translation, OnlyTheSameLanguageAndTextAreOnePairWhateverCharactersTheyHold) {
    EXPECT_TRUE(table.addTranslation(L"K1",
                                     L"DE\x1F"
                                     L"a",
                                     L"b"));
    EXPECT_TRUE(table.addTranslation(L"K2", L"DE",
                                     L"a\x1F"
                                     L"b"))
        << "another language and another text";
    EXPECT_TRUE(table.addTranslation(L"K3", L"1:D", L"E"));
    EXPECT_TRUE(table.addTranslation(L"K4", L"1", L":DE")) << "a language that looks like a length";
    EXPECT_FALSE(table.addTranslation(L"K5", L"de",
                                      L"A\x1F"
                                      L"B"))
        << "the same pair in other letter case";
    EXPECT_EQ(table.getTranslation(L"K2", L"DE"), CString(L"a\x1F"
                                                          L"b"));
    EXPECT_EQ(contents().size(), 4u);
}

TEST_F(Translation, KeywordsAndTheirEntriesComeAndGo) {
    EXPECT_TRUE(table.addKeyword(L" Bolt "));
    EXPECT_FALSE(table.addKeyword(L"BOLT"));
    EXPECT_FALSE(table.addKeyword(L"   "));
    EXPECT_TRUE(table.addTranslation(L"Bolt", L"German", L"Schraube"));
    EXPECT_TRUE(table.addTranslation(L"Bolt", L"French", L"Boulon"));
    EXPECT_FALSE(table.deleteTranslation(L"Bolt", L"Dutch"));
    EXPECT_TRUE(table.deleteTranslation(L" bolt", L"german"));
    EXPECT_TRUE(table.deleteTranslation(L"Bolt", L"French"));
    EXPECT_EQ(contents(), std::vector<CString>{L"Bolt:"}) << "the keyword stays without translations";
    EXPECT_TRUE(table.addTranslation(L"Bolt", L"German", L"Schraube")) << "a deleted text may come back";

    EXPECT_TRUE(table.changeTranslation(L"Nut", L"German", L"Mutter")) << "a change adds what is missing";
    EXPECT_TRUE(table.changeTranslation(L"Bolt", L"German", L"SCHRAUBE")) << "its own text does not refuse it";
    EXPECT_FALSE(table.changeTranslation(L"Bolt", L"German", L"mutter"));
    EXPECT_FALSE(table.changeTranslation(L"Bolt", L"German", L" "));
    EXPECT_EQ(contents(), (std::vector<CString>{L"Bolt: German=SCHRAUBE", L"Nut: German=Mutter"}))
        << "a refused change leaves the old text where it was";
    EXPECT_TRUE(table.addTranslation(L"Bolt", L"French", L"Boulon"));
    EXPECT_TRUE(table.changeTranslation(L"Bolt", L"German", L"Boulon")) << "another language's text is free";
    EXPECT_EQ(table.getTranslation(L"Bolt", L"German"), CString(L"Boulon"));

    EXPECT_TRUE(table.deleteKeyword(L" NUT"));
    EXPECT_FALSE(table.deleteKeyword(L"Nut"));
    EXPECT_TRUE(table.addTranslation(L"Washer", L"German", L"Mutter")) << "the deleted keyword's texts are free";
    EXPECT_EQ(table.getTranslation(L"Nut", L"German"), CString());
}

TEST_F(Translation, TranslatingInEachMode) {
    table.addTranslation(L"Beam", L"German", L"Träger");
    table.addTranslation(L"Beam", L"English", L"Beam (rolled)");
    table.addTranslation(L"Plate", L"German", L"Blech");
    table.addTranslation(L"Bolt", L"English", L"Bolt M20");
    table.addTranslation(L"Same", L"German", L"Gleich");
    table.addTranslation(L"Same", L"English", L"Gleich ");
    table.selectTranslationLanguage(L"German", L"  English ");

    struct Row {
        int mode;
        const wchar_t* text;
        const wchar_t* expected;
    };
    const Row rows[] = {
        {0, L"Beam", L"Beam"},   {3, L"Beam", L"Beam"},
        {1, L"Beam", L"Träger"}, {1, L"Bolt", L"Bolt"},
        {1, L"", L""},           {2, L"Beam", L"Träger (Beam (rolled))"},
        {2, L"Plate", L"Blech"}, {2, L"Bolt", L"Bolt (Bolt M20)"},
        {2, L"Same", L"Gleich"}, {2, L"Unknown", L"Unknown"},
        {2, L"", L""},
    };
    for (const Row& row : rows) {
        table.selectTranslationMode(row.mode, true);
        EXPECT_EQ(table.translate(row.text), CString(row.expected)) << row.mode << " " << CString(row.text);
    }

    table.selectTranslationLanguage(L"Default", L" English ");
    EXPECT_EQ(table.getPrimaryLanguage(), CString());
    EXPECT_EQ(table.getSecondaryLanguage(), CString(L"English"));
    table.selectTranslationMode(1, false);
    EXPECT_EQ(table.translate(L"Beam"), CString(L"Beam"));
    table.selectTranslationMode(2, false);
    EXPECT_EQ(table.translate(L"Beam"), CString(L"Beam (Beam (rolled))"));
    table.selectTranslationLanguage(L"default", L"Default");
    EXPECT_EQ(table.getPrimaryLanguage(), CString(L"default")) << "only the exact word means none";
    EXPECT_EQ(table.getSecondaryLanguage(), CString());
}

TEST_F(Translation, TheFileIsTheTableInArchiveForm) {
    table.addTranslation(L"Beam", L"German", L"Träger");
    table.addLanguage(L"German");
    const CString path = sandbox.path(L"hall.tra");
    ASSERT_TRUE(table.saveData(path));
    EXPECT_EQ(table.getFileName(), path);

    // Worked out by hand: the header, the database's own fields, then each keyword node with its entries.
    const std::string bytes = readBytes(path);
    const std::string tail = Bytes()
                                 .text(L"Translation database")
                                 .text(L"database for multi-language translation")
                                 .u32(0)
                                 .u32(2)
                                 .newClass("VyTreeNode", 1)
                                 .str();
    ASSERT_GT(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(12, tail.size()), tail) << "after the revision and its time";

    VyTranslation loaded;
    ASSERT_TRUE(loaded.loadData(path));
    EXPECT_EQ(contents(loaded), contents());
    EXPECT_EQ(loaded.getFileName(), path);
    EXPECT_FALSE(loaded.addTranslation(L"Girder", L"german", L"träger")) << "what was read refuses a repeat";
    EXPECT_EQ(loaded.getTranslation(L"beam", L"German"), CString(L"Träger"));
}

TEST_F(Translation, WithoutAPathTheUserChoosesTheFileStartingInTheTablesFolder) {
    const CString tables = sandbox.configureFolder(WB_DRAWINGTRANSLATION);
    const CString elsewhere = sandbox.path(L"elsewhere");
    CreateDirectoryW(elsewhere, nullptr);
    table.addTranslation(L"Beam", L"German", L"Träger");
    const auto startsIn = [](const CString& folder) {
        return [folder](HWND dialog) {
            EXPECT_EQ(textOf(GetDlgItem(dialog, LookInCombo)), folder.Mid(folder.ReverseFind(L'\\') + 1));
        };
    };
    user.chooseInNextFileDialog(elsewhere + L"\\hall", startsIn(tables));
    ASSERT_TRUE(table.saveData(L""));
    EXPECT_EQ(table.getFileName(), elsewhere + L"\\hall.tra") << "the ending is added";

    // Once the table has a file, the dialogs start in its folder.
    VyTranslation loaded;
    user.chooseInNextFileDialog(elsewhere + L"\\hall.tra", startsIn(tables));
    ASSERT_TRUE(loaded.loadData(L""));
    EXPECT_EQ(contents(loaded), contents());
    EXPECT_EQ(loaded.getDovraPath(), L"");
    user.cancelNextFileDialog(startsIn(elsewhere));
    EXPECT_FALSE(loaded.loadData(L""));
    user.cancelNextFileDialog(startsIn(elsewhere));
    EXPECT_FALSE(loaded.saveData(L""));
    EXPECT_EQ(contents(loaded), contents()) << "a cancelled dialog leaves the table";
}

TEST_F(Translation, AStoreFileIsCheckedInOnlyAfterAGoodSave) {
    const CString store = sandbox.path(L"store"), copies = sandbox.path(L"copies");
    ASSERT_TRUE(saveIntoStore(store, copies));
    const std::string good = readBytes(store + L"\\hall.tra");
    EXPECT_EQ(good, readBytes(copies + L"\\hall.tra"));

    VyTranslation loaded;
    user.chooseInNextFileDialog(store + L"\\hall.tra");
    ASSERT_TRUE(loaded.loadData(L""));
    EXPECT_EQ(loaded.getDovraPath(), store + L"\\hall.tra");
    EXPECT_EQ(loaded.getFileName(), copies + L"\\hall.tra") << "the table works on the local copy";

    // Somebody else checks in a newer version meanwhile. The local copy cannot be replaced while somebody holds it:
    // the save fails, and the store keeps the version it has rather than the stale copy here.
    writeBytes(store + L"\\hall.tra", "newer");
    loaded.addTranslation(L"Plate", L"German", L"Blech");
    {
        const FileLock held(copies + L"\\hall.tra");
        user.chooseInNextFileDialog(L"hall.tra");
        user.answerNextBox(IDYES);
        EXPECT_FALSE(loaded.saveData(L""));
        user.boxes.clear();
    }
    EXPECT_EQ(readBytes(store + L"\\hall.tra"), "newer");
    EXPECT_EQ(readBytes(copies + L"\\hall.tra"), good);
    EXPECT_EQ(CWbDMSession::getLastDocumentPath(), L"") << "the document is given back";
}

TEST_F(Translation, ADamagedFileLeavesTheTableAsItWas) {
    table.addTranslation(L"Beam", L"German", L"Träger");
    const CString path = sandbox.path(L"hall.tra");
    ASSERT_TRUE(table.saveData(path));
    std::string bytes = readBytes(path);
    writeBytes(sandbox.path(L"cut.tra"), bytes.substr(0, bytes.size() - 3));

    VyTranslation live;
    live.addTranslation(L"Plate", L"German", L"Blech");
    EXPECT_FALSE(live.loadData(sandbox.path(L"cut.tra")));
    EXPECT_EQ(user.boxes.size(), 1u) << "the damage is reported";
    EXPECT_EQ(contents(live), std::vector<CString>{L"Plate: German=Blech"});
    EXPECT_EQ(live.getFileName(), CString());
    EXPECT_FALSE(live.addTranslation(L"Sheet", L"German", L"blech"));
    EXPECT_FALSE(live.loadData(sandbox.path(L"missing.tra")));
    EXPECT_EQ(contents(live), std::vector<CString>{L"Plate: German=Blech"});
}

TEST_F(Translation, AnArchiveThatRepeatsAnEntryIsDamaged) {
    table.addTranslation(L"Beam", L"German", L"Träger");
    table.addTranslation(L"Beam", L"English", L"Girder");
    const CString path = sandbox.path(L"hall.tra");
    ASSERT_TRUE(table.saveData(path));
    std::string bytes = readBytes(path);
    // The second entry's class is the fourth tag of the archive (class, node, class, entry); point it at the entry
    // before it instead.
    const std::string second = Bytes().knownClass(3).u32(0).text(L"English").text(L"Girder").str();
    ASSERT_GE(bytes.size(), second.size());
    ASSERT_EQ(bytes.substr(bytes.size() - second.size()), second);
    writeBytes(path, bytes.substr(0, bytes.size() - second.size()) + Bytes().knownObject(4).str());

    VyTranslation live;
    live.addTranslation(L"Plate", L"German", L"Blech");
    EXPECT_FALSE(live.loadData(path));
    EXPECT_EQ(contents(live), std::vector<CString>{L"Plate: German=Blech"});
}

TEST_F(Translation, ChangesMadeThroughTheDatabaseAreSeenAsByAFreshTable) {
    table.addTranslation(L"Beam", L"German", L"Träger");
    table.addTranslation(L"Plate", L"German", L"Blech");
    EXPECT_EQ(table.getTranslation(L"Beam", L"German"), L"Träger");

    // As many keywords as before, so that only the change itself can tell the index that it is stale.
    VyDatabase* database = table.getDatabase();
    VyTreeNode* beam = database->searchNode(L"Beam");
    database->removeNode(beam);
    delete beam;
    database->insert(new VyTranslationEntry(L"German", L"Stütze"), CString(L"Column"));
    database->searchNode(L"Plate")->setName(L"Sheet");
    database->searchNode(L"Column")->insertLeaf(new VyTranslationEntry(L"English", L"Post"), false);

    const CString path = sandbox.path(L"changed.tra");
    ASSERT_TRUE(table.saveData(path));
    VyTranslation fresh;
    ASSERT_TRUE(fresh.loadData(path));
    for (VyTranslation* of : {&table, &fresh}) {
        const char* which = of == &table ? "changed" : "fresh";
        EXPECT_EQ(of->getTranslation(L"Beam", L"German"), L"") << which;
        EXPECT_EQ(of->getTranslation(L"Column", L"German"), L"Stütze") << which;
        EXPECT_EQ(of->getTranslation(L"Sheet", L"German"), L"Blech") << which;
        EXPECT_EQ(of->getTranslation(L"Plate", L"German"), L"") << which;
        EXPECT_FALSE(of->addTranslation(L"Pole", L"English", L"post")) << which;
        EXPECT_FALSE(of->changeTranslation(L"Sheet", L"German", L"stütze")) << which;
        EXPECT_TRUE(of->addTranslation(L"Girder", L"German", L"Träger")) << which;
        EXPECT_EQ(contents(*of), (std::vector<CString>{L"Sheet: German=Blech", L"Column: German=Stütze English=Post",
                                                       L"Girder: German=Träger"}))
            << which;
    }
}

TEST_F(Translation, LoadingKeepsTheDatabaseObject) {
    VyTranslation other;
    other.addTranslation(L"Beam", L"German", L"Träger");
    const CString path = sandbox.path(L"hall.tra");
    ASSERT_TRUE(other.saveData(path));

    table.addTranslation(L"Plate", L"German", L"Blech");
    VyDatabase* database = table.getDatabase();
    ASSERT_TRUE(table.loadData(path));
    EXPECT_EQ(table.getDatabase(), database);
    EXPECT_EQ(contents(), std::vector<CString>{L"Beam: German=Träger"});
    EXPECT_EQ(database->getFileName(), path);
    EXPECT_TRUE(table.addTranslation(L"Sheet", L"German", L"Blech")) << "what the file lacks is no longer there";
    EXPECT_TRUE(table.deleteTranslation(L"Sheet", L"German"));
    EXPECT_FALSE(table.deleteTranslation(L"Plate", L"German"));
}

TEST_F(Translation, AWriteThatCannotBeFinishedGivesTheStoreDocumentBack) {
    const CString store = sandbox.path(L"store"), copies = sandbox.path(L"copies");
    ASSERT_TRUE(saveIntoStore(store, copies));
    const std::string good = readBytes(copies + L"\\hall.tra");

    // The copy may be written but not replaced, so the write fails only when the new file is to take its place.
    table.addTranslation(L"Plate", L"German", L"Blech");
    const HANDLE held = CreateFileW(copies + L"\\hall.tra", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    user.chooseInNextFileDialog(store + L"\\hall.tra");
    user.answerNextBox(IDYES);
    EXPECT_FALSE(table.saveData(L""));
    CloseHandle(held);
    user.boxes.clear();
    EXPECT_EQ(readBytes(copies + L"\\hall.tra"), good);
    EXPECT_EQ(CWbDMSession::getLastDocumentPath(), L"") << "the document is given back";
}
