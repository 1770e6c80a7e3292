/*
 * Checks the settings of the wizards, above all their lists of style links: the defaults a new
 * object holds, how loading merges them with stored links, and what copies and older schemas do.
 * The link lists are looked up by the texts of the resources, so the tests do not depend on the
 * language. Archives of old schemas are built from zeros and patched at computed offsets.
 */
#include "host/services/Texts.h"
#include "templates/wizards/VyDetEngineTemplate.h"
#include "templates/wizards/VyDetailWizardSettings.h"
#include "templates/wizards/VyInsertWizardSettings.h"
#include "tests/templates/TemplateArchives.h"

using namespace RizuriDA;
using WizardSettings = HostTest;

namespace {

CString text(int id) {
    return resourceFileDllString(id);
}

std::vector<CString> names(const VyList& list) {
    std::vector<CString> result;
    for (const VyStyleLinkEntry* link : list.all<VyStyleLinkEntry>())
        result.push_back(link->name);
    return result;
}

// Compares names exactly, case included, and gives null if none matches. The link stays in the
// ownership of the list.
VyStyleLinkEntry* link(const VyList& list, int textId) {
    for (VyStyleLinkEntry* entry : list.all<VyStyleLinkEntry>())
        if (entry->name == text(textId))
            return entry;
    return nullptr;
}

} // namespace

TEST_F(WizardSettings, NewSettingsHoldEveryDefaultLink) {
    const VyDetailWizardSettings settings;
    EXPECT_EQ(settings.linkList1.getElements(), 16);
    EXPECT_EQ(settings.linkList16.getElements(), 8);
    EXPECT_EQ(settings.linkList18.getElements(), 2);
    EXPECT_EQ(settings.linkList23.getElements(), 11);
    EXPECT_EQ(settings.performList.getElements(), 19);
    EXPECT_EQ(settings.insertList.getElements(), 19);
    EXPECT_EQ(names(settings.linkList18), (std::vector{text(TextId::LinkColumns), text(TextId::LinkAnchors)}));
    const VyStyleLinkEntry* fittings = link(settings.linkList1, TextId::LinkFittings);
    ASSERT_TRUE(fittings);
    EXPECT_EQ(fittings->mainCodes, (std::vector<int32_t>{8, 9, 14, 15, 52}));
    // 77 stands for a code that nobody listed; an empty list of main codes is not tested here.
    EXPECT_TRUE(fittings->checkSub(77)) << "no sub codes stand for all";
    EXPECT_FALSE(fittings->checkMain(10));
    const VyStyleLinkEntry* bends = link(settings.performList, TextId::LinkBends);
    // The codes keep the order 31, 30 and are not sorted.
    EXPECT_EQ(bends->subCodes, (std::vector<int32_t>{31, 30}));
    EXPECT_FALSE(bends->checkSub(32));
    EXPECT_TRUE(bends->styleName.IsEmpty());
    EXPECT_EQ(bends->getElementText(2), L"");
    EXPECT_EQ(settings.optionsB[2], 1);
    EXPECT_EQ(settings.optionsC[7], 1);
    EXPECT_EQ(settings.lengthD1, 30);
}

TEST_F(WizardSettings, LoadingMergesTheDefaultsBehindTheStoredLinks) {
    VyDetailWizardSettings settings;
    settings.setName(L"Mine", L"");
    // Removes the two default links, so that the test decides what is stored and the load has
    // something to add.
    settings.linkList18.clear(true);
    auto own = std::make_unique<VyStyleLinkEntry>(L"My columns", L"Col-Style");
    own->addMain(99);
    settings.linkList18.append(std::move(own));
    // A stored default of another case keeps its style and its own codes and gains only what it lacks.
    auto anchors = std::make_unique<VyStyleLinkEntry>(text(TextId::LinkAnchors).MakeUpper(), L"Anchor-Style");
    anchors->addMain(3);
    settings.linkList18.append(std::move(anchors));
    // The one entry for all faces of older settings hands its style to the three faces.
    settings.linkList23.append(std::make_unique<VyStyleLinkEntry>(text(TextId::LinkAllFaces), L"Faces"));
    settings.lengthD3 = 12;

    const auto loaded = roundTrip(settings);
    // Stored links come first in their own order. The default for columns was missing and is
    // appended; the one for anchors is not, because its upper-case form is there.
    const std::vector<CString> expected{L"My columns", text(TextId::LinkAnchors).MakeUpper(),
                                        text(TextId::LinkColumns)};
    EXPECT_EQ(names(loaded->linkList18), expected);
    const VyStyleLinkEntry* stored = link(loaded->linkList18, TextId::LinkColumns);
    ASSERT_TRUE(stored);
    // Taken by position, since `link` compares case and would not find the upper-case name.
    const auto* mergedAnchors = VyStyleLinkEntry::cast(loaded->linkList18.getFirstElement()->getNextElement());
    EXPECT_EQ(mergedAnchors->styleName, L"Anchor-Style");
    // The stored code 3 stays in front, and 47 is what the default adds.
    EXPECT_EQ(mergedAnchors->mainCodes, (std::vector<int32_t>{3, 47}));
    // Twelve were stored; the entry for all faces is dissolved, which leaves the eleven defaults.
    EXPECT_EQ(loaded->linkList23.getElements(), 11);
    EXPECT_FALSE(link(loaded->linkList23, TextId::LinkAllFaces));
    EXPECT_EQ(link(loaded->linkList23, TextId::LinkTopFlange)->styleName, L"Faces");
    EXPECT_EQ(loaded->lengthD3, 12);
    // Merging again changes nothing.
    EXPECT_EQ(storedBytes(*roundTrip(*loaded)), storedBytes(*loaded));
}

TEST_F(WizardSettings, OldArchivesDropWhatStoodForTheLists) {
    // Schema 12 has no second options, no later copies of the third ones and no last texts.
    VyDetailWizardSettings settings;
    const std::string zeros = zeroArchive("VyDetailWizardSettings", 12, 226);
    std::string bytes = zeros;
    // The fourth of the texts F follows everything up to the folders and the options E.
    const size_t own = zeros.size() - 226;
    // Adds up the fields of schema 12 in the order they are stored, 185 bytes in all. A change to
    // that order or to a size means changing this sum.
    const size_t textsF = own + 12 + 4 + 36 + 4 * 4 + 12 + 8 + 4 + 16 + 4 + 4 + 4 + 20 + 16 + 4 + 8 + 1 + 4 + 12;
    // An empty text takes one byte, so the fourth text begins 3 bytes further on. Its zero byte
    // gives way to a longer text, and everything behind it moves back.
    bytes.replace(textsF + 3, 1, Bytes().text(L"F3").str());
    const auto loaded = loadAs<VyDetailWizardSettings>(bytes);
    EXPECT_EQ(loaded->textsF[3], L"F3");
    EXPECT_EQ(loaded->textsF[5], L"F3") << "an older load sets the sixth from the fourth";
    EXPECT_EQ(loaded->optionsB[6], 1);
    EXPECT_EQ(loaded->optionsC[7], 1);
    EXPECT_EQ(loaded->linkList1.getElements(), 16) << "merged into an empty stored list";

    // Schema 7 stood three integers for the insert list and five for the perform list.
    const auto schema7 = loadAs<VyDetailWizardSettings>(zeroArchive("VyDetailWizardSettings", 7, 195));
    // Not stored as 1, as every byte is zero: the load sets it for a schema this old.
    EXPECT_EQ(schema7->optionsD[4], 1);
    EXPECT_EQ(schema7->lengthD2, 30);
    EXPECT_EQ(schema7->performList.getElements(), 19);
}

TEST_F(WizardSettings, CopiesAreDeepAndCopyingOntoItselfChangesNothing) {
    auto source = std::make_unique<VyDetailWizardSettings>();
    link(source->linkList1, TextId::LinkSections)->styleName = L"Sections";
    VyDetailWizardSettings copy;
    copy.copyFrom(source.get());
    // Ends the source before the copy is read, so shared links would not go unnoticed.
    source.reset();
    EXPECT_EQ(link(copy.linkList1, TextId::LinkSections)->styleName, L"Sections");
    // A copy that cleared its lists before reading the source would end up empty here.
    copy.copyFrom(&copy);
    EXPECT_EQ(copy.linkList1.getElements(), 16);
    EXPECT_EQ(copy.insertList.getElements(), 19);

    VyDetEngineTemplate engine;
    engine.engineFlags[VyDetEngineTemplate::RunningSwitch] = true;
    engine.engineText5 = L"five";
    VyDetEngineTemplate engineCopy;
    engineCopy.copyFrom(&engine);
    // The running switch describes the moment and not the settings: neither a copy nor an archive
    // carries it, while the text beside it does travel.
    EXPECT_FALSE(engineCopy.engineFlags[VyDetEngineTemplate::RunningSwitch]);
    EXPECT_EQ(engineCopy.engineText5, L"five");
    EXPECT_FALSE(roundTrip(engine)->engineFlags[VyDetEngineTemplate::RunningSwitch]);

    engine.plugInNames[4] = L"Mine";
    engine.resetPlugIns();
    EXPECT_EQ(engine.plugInNames[4], text(TextId::NoPlugIn));
    EXPECT_EQ(engine.plugInNames[21], text(TextId::Default));

    VyInsertWizardSettings insert;
    // The same text twice shows that the list drops no duplicates, neither in `init` nor in an
    // archive.
    insert.insertStrings.AddTail(L"twice");
    insert.insertStrings.AddTail(L"twice");
    insert.init();
    EXPECT_EQ(insert.insertStrings.GetCount(), 2) << "init keeps the list";
    EXPECT_EQ(roundTrip(insert)->insertStrings, insert.insertStrings);
    VyInsertWizardBatchSettings batch;
    batch.batchStrings = {L"a", L"b", L"c"};
    EXPECT_EQ(ownBytes(batch), Bytes().i32(3).text(L"a").text(L"b").text(L"c").str());
    // Unlike `init` of the insert settings above, this one empties the list, which leaves just a
    // count of 0.
    batch.init();
    EXPECT_EQ(ownBytes(batch), Bytes().i32(0).str());
    VyInsertWizardMainSettings main;
    main.mainText = L"x";
    EXPECT_EQ(ownBytes(main), Bytes().i32(2).text(L"x").str());
}

TEST_F(WizardSettings, CountsBeyondTheFileAreRefused) {
    VyDetailWizardSettings settings;
    std::string bytes = storedBytes(settings);
    const std::string count = Bytes().i32(16).str();
    // Starts the search at the own part, so that a match in the object header is passed over. The
    // first list holds 16 links, hence the number looked for.
    const size_t first = bytes.find(count, bytes.size() - ownBytes(settings).size());
    ASSERT_NE(first, std::string::npos);
    // Four bytes replace four, so the rest of the archive stays in place. The count is now the
    // largest 32-bit integer, far more links than there are bytes.
    bytes.replace(first, 4, Bytes().i32(0x7FFFFFFF).str());
    CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CArchive archive(&file, CArchive::load);
    // The load must end with the archive's own exception and not with an attempt to read or
    // reserve that many links.
    EXPECT_THROW(archive.readNewObject<Vy_TemplateEntry>(), CArchiveException);
}
