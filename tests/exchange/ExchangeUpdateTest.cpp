/*
 * Checks how update fills a map from the shape catalogues, the material and bolt lists, and
 * folders of shape files. Each test sets the configuration first, because update reads its sources
 * from there, and then inspects the resulting nodes and entries. Update works on the tree alone;
 * the lookup tables stay as they are until the caller rebuilds.
 */
#include "host/services/ProgressMeter.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/Files.h"

using Names = std::vector<CString>;

namespace {

/// The titles of the passes that showed the progress meter, and how far each went.
class MeterWatch {
public:
    // Gives the passes begun since this watch was made: with 12 starts before and 19 now, the
    // result is 7.
    int starts() const { return progressMeterState().starts - m_before; }

private:
    // The counter is shared by the whole process, so the starts of earlier tests have to be
    // subtracted.
    int m_before = progressMeterState().starts;
};

} // namespace

TEST_F(ExchangeTest, UpdateFillsTheMapFromCataloguesMaterialsAssembliesAndBolts) {
    useCatalogues();
    _WbConfigurationManager->SetString(WB_TVQ_VERSION, L"2024");
    VyExchangeMap map;
    // Has to exist before the update, or the passes would already be part of its starting value.
    const MeterWatch meter;
    map.update(true, false, false, false, false);

    CStringList nodes;
    for (const VyTreeNode* node : map.getDatabase()->nodes().all<VyTreeNode>())
        nodes.AddTail(node->getName());
    EXPECT_EQ(nodes,
              (CStringList{L"VyShapeLoaderHEA", L"VyShapeLoaderIPE", L"VyShapeLoaderFlat", L"VyShapeLoaderWideFlat",
                           L"VyShapeLoaderW", L"VyShapeLoaderAngle", L"VyShapeLoaderAssembly", L"Material", L"Bolt"}))
        << "the unfiltered tubes are left out";
    EXPECT_EQ(meter.starts(), 7) << "sections, four shape folders, materials and bolts";
    EXPECT_FALSE(progressMeterState().shown);

    const VyExchangeMapEntry* hea = map.getEntry(L"VyShapeLoaderHEA", L"HEA 200");
    ASSERT_TRUE(hea);
    EXPECT_EQ(hea->getType(), L"Standard Section");
    EXPECT_EQ(hea->getFile(), L"Euro.HEA");
    EXPECT_EQ(hea->getImperialInternal(), L"HEA 200");
    EXPECT_EQ(partnerNames(hea), (Names{L"HE200A", L"W8x28"})) << "metric: field 4 first";
    // This section has the same name in both fields, and it is entered as one partner instead of
    // two.
    EXPECT_EQ(partnerNames(map.getEntry(L"VyShapeLoaderHEA", L"HEA 100")), (Names{L"HE100A"})) << "equal fields";
    EXPECT_EQ(partnerNames(map.getEntry(L"VyShapeLoaderAngle", L"L 102x102x12.7")),
              (Names{L"L102X102X12.7", L"L4X4X1/2"}));
    EXPECT_EQ(map.getEntry(L"VyShapeLoaderAngle", L"L 102x102x12.7")->getImperialInternal(), L"L 4\"x4\"x1/2\"");

    EXPECT_EQ(entryNames(map, L"VyShapeLoaderAssembly"), (Names{L"TVQ Träger 400", L"TVQ Träger 500"}));
    const VyExchangeMapEntry* assembled = map.getEntry(L"VyShapeLoaderAssembly", L"TVQ Träger 400");
    EXPECT_EQ(partnerNames(assembled), (Names{L"TVQ Träger 400"}));
    EXPECT_EQ(assembled->getFile(), L"Assembly.TVQ_Beams");

    EXPECT_EQ(entryNames(map, L"Material"),
              (Names{L"S235JR", L"S275JR", L"S355J2", L"S460M", L"1.4301", L"A36", L"A572 Gr.50", L"A992", L"A500 Gr.B",
                     L"A325", L"S235JR+AR", L"S355J2+N", L"S460ML", L"A992 Gr.50"}))
        << "separator lines skipped, then the assembly catalogue's materials";
    EXPECT_EQ(map.getEntry(L"Material", L"A36")->getType(), L"Material");
    EXPECT_EQ(entryNames(map, L"Bolt"), (Names{L"M16 8.8", L"M20 10.9", L"3/4\" A325", L"7/8\" A490"}));
    EXPECT_EQ(partnerNames(map.getEntry(L"Bolt", L"3/4\" A325")), (Names{L"3/4\" A325"}));
    EXPECT_TRUE(map.internalTable().empty()) << "the caller rebuilds";
}

TEST_F(ExchangeTest, UpdateLimitsFlatsToTheDefaultFilesAndTakesImperialNamesTheOtherWayAbout) {
    useCatalogues();
    _VyGlobal->defaultFlatFile = L"euro.fl";
    // Set before the map is constructed, since the map takes its base system from the drawing at
    // that moment.
    RizuriDA::VyWorkingDatabase()->dimensionSystem = RizuriDA::Nalu::Imperial;
    VyExchangeMap map;
    map.update(true, true, true, false, false);
    EXPECT_TRUE(map.getNode(L"VyShapeLoaderFlat"));
    EXPECT_FALSE(map.getNode(L"VyShapeLoaderWideFlat"));
    // With the second and third arguments true, neither materials nor bolts are entered.
    EXPECT_FALSE(map.getNode(L"Material"));
    EXPECT_FALSE(map.getNode(L"Bolt"));
    // In an imperial map the imperial partner comes first; the metric map of the test above has
    // W8x28 second.
    EXPECT_EQ(partnerNames(map.getEntry(L"VyShapeLoaderW", L"W12x35")), (Names{L"W12X35", L"W310X52"}));
    // The setting is global and would otherwise limit the flats of later tests too.
    _VyGlobal->defaultFlatFile.Empty();
}

TEST_F(ExchangeTest, UpdateReadsShapeFoldersAndKeepsNamesTheCataloguesNoLongerKnow) {
    const CString folder = sandbox.path(L"Kaltprofile");
    CreateDirectoryW(folder, nullptr);
    // A folder with the ending of a shape file must not become an entry, and neither must
    // notes.txt with its other ending.
    CreateDirectoryW(folder + L"\\Sub.wbp", nullptr);
    for (const wchar_t* file : {L"Z 140 Stütze.wbp", L"C 100.wbp", L"notes.txt"})
        writeBytes(folder + L"\\" + file, "shape");
    const CString panels = sandbox.path(L"Panels");
    CreateDirectoryW(panels, nullptr);
    writeBytes(panels + L"\\Trapez 40.wbp", "panel");
    // The second folder of the list does not exist; the update passes over it and still reads the
    // first.
    _WbConfigurationManager->SetString(WB_USERSHAPES, folder + L";" + sandbox.path(L"missing"));
    _WbConfigurationManager->SetString(WB_ROOFWALLPANELS, panels);

    VyExchangeMap map;
    map.setUpdateMode(0);
    map.update(true, true, true, false, false);
    Names users = entryNames(map, L"Kaltprofile");
    // Sorted because the order in which a folder lists its files is not part of the expectation.
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, (Names{L"C 100", L"Z 140 Stütze"}));
    const VyExchangeMapEntry* shape = map.getEntry(L"Kaltprofile", L"Z 140 Stütze");
    EXPECT_EQ(shape->getType(), L"Custom Section");
    EXPECT_EQ(shape->getFile(), L"Kaltprofile");
    EXPECT_EQ(shape->count(), 0) << "update mode 0 presets no partner name";
    EXPECT_EQ(map.getEntry(L"Panels", L"Trapez 40")->getType(), L"Roof/Wall");

    map.setUpdateMode(1);
    map.getEntry(L"Kaltprofile", L"C 100")->append(L"remembered", {}, {});
    // No file stands behind this name, so only an update that leaves existing entries in place can
    // keep it.
    map.addNewEntry(L"Kaltprofile", L"Gone", L"Gone", L"Custom Section", {}, {});
    // The first argument is false this time, and Gone survives. C 100 is entered anew, and update
    // mode 1 presets its own name as the partner.
    map.update(false, true, true, false, false);
    users = entryNames(map, L"Kaltprofile");
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, (Names{L"C 100", L"Gone", L"Z 140 Stütze"})) << "one entry per name";
    EXPECT_EQ(partnerNames(map.getEntry(L"Kaltprofile", L"C 100")), (Names{L"C 100"}))
        << "a fresh entry in place of the remembered partner";
}
