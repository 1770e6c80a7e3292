/*
 * Follows a tree template between the pool and the open drawing through Vy_TreeMenuTransfer, and
 * reads the drawing's records back with VyRevision to see what was really stored. The steps of a
 * test build on each other: the pool entry is saved first, enableSourceMode lets the drawing take
 * part, and setCurrentSource picks the database that later calls look at. The last test plants its
 * records by hand, so that reading is checked against bytes the transfer did not write.
 */
#include "host/drawing/VyRevision.h"
#include "tests/store/StoreFixture.h"

using namespace RizuriDA;

TEST_F(TemplateStore, TemplatesGoIntoTheDrawingAndBack) {
    RoofSettings settings;
    settings.entry.setName(L"Ridge", L"");
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    ASSERT_TRUE(transfer.saveTemplate(L"Halls/Ridge"));
    EXPECT_FALSE(transfer.recordTemplate(L"Halls/Ridge", L"")) << "the drawing is no source yet";

    // The same recordTemplate call has just failed; setting the first flag is all that changes
    // before it succeeds.
    transfer.enableSourceMode(true, false, false, false);
    ASSERT_TRUE(transfer.recordTemplate(L"Halls/Ridge", L""));
    EXPECT_FALSE(transfer.recordTemplate(L"Halls/Ridge", L"")) << "it is there already";

    // The drawing keeps the template as a record of its path, name and flags and the entry's own archive.
    WBArray<uint64_t> ids;
    VyRevision::getTemplatesFromFile(L"Roof", ids);
    ASSERT_EQ(ids.length(), 1);
    VyDbTemplateDataEntry* stored = nullptr;
    ASSERT_EQ(VyRevision::getTemplateDataEntryFromId(ids[0], stored, kForRead), VyCAL::eOk);
    Vy_DataRecord record;
    CString kind;
    stored->getTemplateData(record, kind);
    stored->close();
    EXPECT_EQ(record.getRecordType(), Vy_DataRecord::TemplateRecord);
    CString text;
    int16_t marker = 0;
    // Slots are counted for each value type separately, so Int16 0 and string 0 are different
    // fields and do not collide.
    EXPECT_TRUE(record.getInt16(0, marker) && marker == 1);
    EXPECT_TRUE(record.getString(0, text) && text == L"Ridge");
    EXPECT_TRUE(record.getString(2, text) && text == L"Halls/Ridge");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(record.getRawBytes(bytes));
    // The archive holds the bare fields: two texts, slope 15, panel count 4 and the panel text. No
    // class header comes before them, unlike in a pool file.
    EXPECT_EQ(bytes, Bytes().text(L"Ridge").text(L"").f64(15).i32(4).text(L"Trapez 35").vector());

    ASSERT_TRUE(transfer.setCurrentSource(DrawingTemplates));
    const auto* drawn = Vy_TreeTemplateEntry::cast(transfer.getCurrentDatabase()->getAnyLeaf());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getSysState(), 1);
    EXPECT_EQ(drawn->getTreeIcon(), EqualToPoolIcon);
    EXPECT_EQ(roofOf(drawn)->version, 0xFFFFFFFFu);

    // Overwriting the drawing's template keeps its place; with mapping the drawing's values are the ones taken.
    transfer.enableSourceMode(true, true, false, true);
    RoofSettings steeper;
    steeper.entry.slope = 60;
    steeper.leaf.setName(L"elsewhere");
    ASSERT_TRUE(transfer.writeTemplate(&steeper.leaf, L"Halls/Ridge", DrawingTemplates, true, L""));
    ASSERT_TRUE(transfer.setCurrentEntryFrom(L"Halls/Ridge"));
    // Slope 60 comes from the drawing, while the pool still has 15. The leaf ends up as Ridge,
    // although the template was written from a leaf named elsewhere.
    EXPECT_EQ(settings.entry.slope, 60);
    EXPECT_EQ(settings.leaf.getName(), L"Ridge");
    EXPECT_EQ(roofOf(transfer.getTemplate()->getEntry(L"Halls/Ridge", true))->slope, 15);

    // Back into the pool, after the question.
    user.answerNextBox(IDYES);
    ASSERT_TRUE(transfer.updateTemplate(L"Halls/Ridge", PoolTemplates));
    EXPECT_EQ(roofOf(transfer.getTemplate()->getEntry(L"Halls/Ridge", true))->slope, 60);

    // A pool template of another name counts as different; one that is gone, as missing.
    const_cast<Vy_RoofTemplate*>(roofOf(transfer.getTemplate()->getEntry(L"Halls/Ridge", true)))->name = L"Other";
    transfer.enableSourceMode(true, true, false, true);
    EXPECT_EQ(Vy_TreeTemplateEntry::cast(transfer.getCurrentDatabase()->getAnyLeaf())->getTreeIcon(),
              DifferentFromPoolIcon);
    ASSERT_TRUE(transfer.deleteTemplate(L"Halls/Ridge", PoolTemplates, L""));
    transfer.enableSourceMode(true, true, false, true);
    EXPECT_EQ(Vy_TreeTemplateEntry::cast(transfer.getCurrentDatabase()->getAnyLeaf())->getSysState(), -2);
    user.answerNextBox(IDYES);
    // The cancel is posted, not sent, so it waits in the queue until the dialog's own message loop
    // takes it.
    user.onNextDialog([](HWND manager) { PostMessageW(manager, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(transfer.updateTemplate(L"Halls/Ridge", DrawingTemplates)) << "nothing is chosen instead";

    EXPECT_TRUE(transfer.deleteTemplate(L"Halls/Ridge", DrawingTemplates, L""));
    VyRevision::getTemplatesFromFile(L"Roof", ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_FALSE(transfer.getCurrentDatabase()->getAnyLeaf());

    // A record of the generic type without the archive gives no template.
    Vy_TreeTemplateEntry leaf(&settings.entry);
    Vy_DataRecord empty(Vy_DataRecord::TemplateRecord);
    empty.setString(0, L"n");
    EXPECT_FALSE(leaf.dataRecordIn(empty));
    // The name has been taken over although the read failed, so a false return does not mean that
    // the leaf is unchanged.
    EXPECT_EQ(leaf.getName(), L"n");
}

TEST_F(TemplateStore, ClassesWithoutDrawingRecordsStayOut) {
    Vy_WallTemplate wall;
    Vy_TreeTemplateEntry leaf(&wall);
    Vy_TreeMenuTransfer transfer(L"Wall", &leaf);
    ASSERT_TRUE(transfer.saveTemplate(L"A/w"));
    // With all four flags on, the refusal below cannot come from a source that is switched off, as
    // it did in the first test.
    transfer.enableSourceMode(true, true, true, true);
    EXPECT_FALSE(transfer.recordTemplate(L"A/w", L""));
    WBArray<uint64_t> ids;
    VyRevision::getTemplatesFromFile(L"Wall", ids);
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(TemplateStore, ADrawingTemplateWithMoreThanItsFieldsIsNoTemplate) {
    // As a newer version that appended a field to the class would record it, and as this version does.
    const std::string known = Bytes().text(L"Ridge").text(L"").f64(15).i32(4).text(L"Trapez 35").str();
    // Halls/Newer has four bytes more than the known fields, and even zeros left over at the end
    // make dataRecordIn refuse it. Halls/Ridge ends exactly with the last field.
    for (const auto& [path, bytes] :
         {std::pair{L"Halls/Newer", known + Bytes().i32(0).str()}, {L"Halls/Ridge", known}}) {
        Vy_DataRecord record(Vy_DataRecord::TemplateRecord);
        record.setInt16(0, 1);
        record.setString(0, L"Ridge");
        record.setString(1, L"");
        record.setString(2, path);
        record.setRawBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        uint64_t id = 0;
        ASSERT_EQ(VyRevision::getTemplateDataEntryId(id, record, L"Roof", true), VyCAL::eOk);
        RoofSettings settings;
        EXPECT_EQ(settings.leaf.dataRecordIn(record), bytes == known) << bytes.size() << " bytes";
    }
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    transfer.enableSourceMode(false, false, true, false);
    ASSERT_TRUE(transfer.setCurrentSource(DrawingTemplates));
    const VyTreeLeaf* only = transfer.getCurrentDatabase()->getAnyLeaf();
    ASSERT_TRUE(only);
    EXPECT_EQ(only->getPath(L'/'), L"Halls/Ridge");
    // Both records lie under Halls, so a wrongly accepted Newer would be a second leaf of this
    // node.
    EXPECT_EQ(only->getNode()->getNumLeaves(), 1);
}
