/*
 * Takes VyExchangeMap through its three file forms, archive, dBASE table and XML, and checks both
 * what a save leaves on disk and what a load builds from it. A typical round trip fills a map,
 * saves it under a path of the fixture, then compares the bytes, rows or a second map loaded from
 * that path. Tests of refused saves put the text "old" in the target beforehand, so that unchanged
 * content shows the previous file survived. The fixture also supplies the recorded messages and
 * the prepared answer to a message box. Direct dBASE calls work on the record library's current
 * table, which is shared state, so their order matters.
 */
#include "base/VyTextFile.h"
#include "host/records/VeRar.h"
#include "host/services/Texts.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/Files.h"
#include "tests/support/XmlParser.h"

#include <random>

using Names = std::vector<CString>;

namespace {

// The mark that a mirrored twin's name carries after the metric name. It is taken from the
// program's text resources, so the expected names follow the resource rather than a literal in the
// tests.
const CString mirror = RizuriDA::resourceFileDllString(TextId::MirrorMark);

/// A beam with two partner names and its mirrored twin, and a material.
void fillSmallMap(VyExchangeMap& map) {
    // The map hands back a pointer to the entry it has just added; the second partner name and the
    // file are set through that pointer.
    VyExchangeMapEntry* beam = map.addNewEntry(L"HEA", L"HEA 200", L"W8x28", L"Standard Section", L"HE200A", {});
    beam->append(L"HE 200 A", {}, L"DIN");
    beam->setFile(L"Euro.HEA");
    // The twin is expected to carry both partner names added above, but not the file: the archive
    // test finds an empty text in its place.
    map.addMirroredEntry(beam);
    map.addNewEntry(L"Material", L"S235JR", L"A36", L"Material", L"S235JR", {});
}

// Ends each text with CR LF, the last one included, so {"a", "b"} gives "a\r\nb\r\n". The XML save
// is compared with this byte for byte, so a missing final line end would show.
std::string lines(std::initializer_list<const char*> texts) {
    std::string result;
    for (const char* text : texts)
        result += std::string(text) + "\r\n";
    return result;
}

/// Writes a dBASE table of text columns through the record-file library.
void writeTable(const CString& path, const std::vector<std::pair<const char*, int>>& columns,
                const std::vector<std::vector<CString>>& rows) {
    // Selects the table that the following calls work on; most of them take no table argument and
    // act on the current one.
    D_SetAkt(D_dispatch_filenumber());
    // A failed ASSERT returns from this helper only, not from the test that called it, so the
    // caller goes on and must check its own load.
    ASSERT_EQ(D_allocateEmptyPartlistFile(D_get_act_db(), path, static_cast<int>(columns.size())), 1);
    D_datei_info* table = getActDat(-1);
    for (size_t i = 0; i < columns.size(); ++i) {
        // Copies at most one byte less than the array holds and leaves the last byte as the
        // allocation set it, so the terminator of a name that fills the array depends on that
        // byte.
        strncpy(table->fields[i].name, columns[i].first, sizeof table->fields[i].name - 1);
        table->fields[i].type = 'C';
        table->fields[i].width = columns[i].second;
    }
    // Field widths and the field count are filled in before the record length is computed, since
    // that call gets no arguments and can only work from the current table.
    table->fieldCount = static_cast<uint32_t>(columns.size());
    ASSERT_GT(D_berechne_satz_lange(), 0);
    ASSERT_EQ(D_create_file(1), 0);
    ASSERT_EQ(D_beginne_datei(path, false, false), 0);
    for (const auto& row : rows) {
        // A row may be shorter than the column list, as {"S", "", "", "orphan"} is. Clearing the
        // record first keeps the columns it leaves out from showing values of the row before.
        D_clear_data();
        for (size_t i = 0; i < row.size(); ++i)
            D_store_svalue(static_cast<int>(i), row[i]);
        D_lock_file_write();
        D_append_record();
        D_clear_file_write();
    }
    ASSERT_EQ(D_beende_datei(path), 0);
}

} // namespace

// Fixes the archive layout byte for byte, then loads the file to show which details come back and
// which are dropped on the way.
TEST_F(ExchangeTest, TheArchiveHoldsTheTreeWithNamesFileTypeMirroredAndPartnerNamesOnly) {
    VyExchangeMap map;
    fillSmallMap(map);
    const CString path = sandbox.path(L"map.exm");
    ASSERT_TRUE(map.save(path, L"Beams", ExchangeArchiveFile));
    // Classes and objects share one numbering. The class VyTreeNode takes 1, node "HEA" 2 and the
    // class VyExchangeMapEntry 3, so later entries refer back with knownClass(3) and the second
    // node with knownClass(1). The number beside a new class name is its schema. Counts precede
    // what they count: 2 nodes, 2 entries under "HEA", 2 partner names. The mirrored flag stands
    // between the partner count and the names, 0 for the beam and 1 for its twin.
    const std::string expected = Bytes()
                                     .u32(0)
                                     .i64(0)
                                     .text(L"Exchange Mapping")
                                     .text(L"Beams")
                                     .u32(0)
                                     .i32(2)
                                     .newClass("VyTreeNode", 1)
                                     .text(L"HEA")
                                     .i32(2)
                                     .newClass("VyExchangeMapEntry", 2)
                                     .u32(0)
                                     .text(L"HEA 200")
                                     .text(L"W8x28")
                                     .text(L"Euro.HEA")
                                     .text(L"Standard Section")
                                     .i32(2)
                                     .u32(0)
                                     .text(L"HE200A")
                                     .text(L"HE 200 A")
                                     .knownClass(3)
                                     .u32(0)
                                     .text(L"HEA 200")
                                     .text(L"W8x28")
                                     .text(L"")
                                     .text(L"Standard Section")
                                     .i32(2)
                                     .u32(1)
                                     .text(L"HE200A")
                                     .text(L"HE 200 A")
                                     .knownClass(1)
                                     .text(L"Material")
                                     .i32(1)
                                     .knownClass(3)
                                     .u32(0)
                                     .text(L"S235JR")
                                     .text(L"A36")
                                     .text(L"")
                                     .text(L"Material")
                                     .i32(1)
                                     .u32(0)
                                     .text(L"S235JR")
                                     .str();
    EXPECT_EQ(readBytes(path), expected);

    VyExchangeMap loaded;
    // Set beforehand so that the check after the load shows the load itself clearing the mark.
    loaded.setChanged(true);
    ASSERT_TRUE(loaded.load(path, ExchangeArchiveFile));
    EXPECT_FALSE(loaded.isChanged());
    // Both entries are stored under the plain name "HEA 200"; the load puts the mark back on the
    // twin's name from its flag.
    EXPECT_EQ(entryNames(loaded, L"HEA"), (Names{L"HEA 200", L"HEA 200" + mirror}));
    const VyExchangeMapEntry* beam = loaded.getEntry(L"HEA", L"HEA 200");
    EXPECT_EQ(beam->getFile(), L"Euro.HEA");
    EXPECT_EQ(beam->getCatalog(), L"");
    EXPECT_EQ(beam->getMap(), &loaded);
    const VyExchangeData* second = VyExchangeData::cast_c(beam->getTranslatedName().getLastElement());
    // The archive stores bare partner names. This partner was appended without a type, yet it
    // comes back with the type of its entry.
    EXPECT_EQ(second->getType(), L"Standard Section");
    EXPECT_EQ(second->getOrganization(), L"") << "organizations are not kept";
    CString description;
    // getFile returns the path and hands the description out through its argument.
    EXPECT_EQ(loaded.getFile(description), path);
    EXPECT_EQ(description, L"Beams");
}

TEST_F(ExchangeTest, AnArchiveOfSchemaOneHasNoMirroredFlagAndOddFlagsAreNotMirrored) {
    // Builds an archive with one entry. The flag is written from schema 2 on; in schema 1 the
    // names follow their count directly, so a reader that expected a flag there would take part of
    // the first name for it.
    auto archive = [](unsigned schema, uint32_t flag) {
        Bytes bytes;
        bytes.u32(0).i64(0).text(L"Exchange Mapping").text(L"").u32(0).i32(1);
        bytes.newClass("VyTreeNode", 1).text(L"IPE").i32(1).newClass("VyExchangeMapEntry", schema).u32(0);
        // The count of 3 is what the file claims. After the load one name is left: the empty one
        // is dropped, and "ipe200" counts as equal to "IPE200" because case is ignored.
        bytes.text(L"IPE 200").text(L"W8x15").text(L"Euro.IPE").text(L"Standard Section").i32(3);
        if (schema >= 2)
            bytes.u32(flag);
        return bytes.text(L"IPE200").text(L"").text(L"ipe200").str();
    };
    struct Case {
        unsigned schema;
        uint32_t flag;
        bool mirrored;
    };
    // The flag 7 shows that a value other than 0 is not enough to make an entry mirrored, while 1
    // is.
    for (const Case& c : {Case{1, 0, false}, Case{2, 1, true}, Case{2, 7, false}}) {
        const CString path = sandbox.path(L"old.exm");
        writeBytes(path, archive(c.schema, c.flag));
        VyExchangeMap map;
        ASSERT_TRUE(map.load(path, ExchangeArchiveFile)) << c.schema;
        // Takes the first leaf instead of looking the entry up by name, because the name of a
        // mirrored entry also carries the mark and differs between the cases.
        const VyExchangeMapEntry* entry = VyExchangeMapEntry::cast(map.getNode(L"IPE")->getFirstLeaf());
        EXPECT_EQ(entry->getIsMirrored(), c.mirrored) << c.schema << " " << c.flag;
        EXPECT_EQ(partnerNames(entry), (Names{L"IPE200"})) << "empty and equal names dropped";
        EXPECT_EQ(entry->getVersion(), c.schema);
    }
}

TEST_F(ExchangeTest, TheDbaseFormHasFamilyRowsAndAColumnPerPartnerPlace) {
    VyExchangeMap map;
    fillSmallMap(map);
    const CString path = outputPath(L"map.dbf");
    ASSERT_TRUE(map.save(path, {}, ExchangeDBaseFile));
    // The save leaves the column layout it used in the map. The entry with the most partner names
    // decides the number of columns: two names need EXCHANGE and IMPORT1.
    EXPECT_EQ(map.getColumnNames(),
              (CStringList{L"TYPE", L"FAMILY", L"FILE", L"METRIC", L"IMPERIAL", L"MIRRORED", L"EXCHANGE", L"IMPORT1"}));
    // Each width is that of the longest text in the column: 8 for "Euro.HEA", 7 for "HEA 200", 5
    // for "W8x28", 6 for "HE200A" and 8 for "HE 200 A".
    EXPECT_EQ(map.getColumnWidths(), (std::vector<int>{1, 8, 8, 7, 5, 1, 6, 8}));

    // Reads the table through the record library first, so the rows are checked without the map's
    // own loader.
    ASSERT_EQ(D_beginne_datei(path, false, false), 0);
    const D_datei_info* table = getActDat(-1);
    ASSERT_EQ(table->recordCount, 5u);
    // An F row opens a family and holds its name and file. The S and M rows after it leave both
    // columns empty and belong to the family opened last. The twin is told apart only by the 1
    // under MIRRORED, since its metric name is stored without the mark.
    const std::vector<Names> expected{
        {L"F", L"HEA", L"Euro.HEA", L"", L"", L"", L"", L""},
        {L"S", L"", L"", L"HEA 200", L"W8x28", L"0", L"HE200A", L"HE 200 A"},
        {L"S", L"", L"", L"HEA 200", L"W8x28", L"1", L"HE200A", L"HE 200 A"},
        {L"F", L"Material", L"", L"", L"", L"", L"", L""},
        {L"M", L"", L"", L"S235JR", L"A36", L"0", L"S235JR", L""},
    };
    // Records are numbered from 1 and columns from 0, hence the index record - 1 into the expected
    // rows.
    for (int record = 1; record <= 5; ++record) {
        ASSERT_TRUE(D_read_record(record));
        Names row;
        for (int column = 0; column < 8; ++column) {
            CString value;
            D_get_svalue(column, value);
            row.push_back(value);
        }
        EXPECT_EQ(row, expected[record - 1]) << record;
    }
    // The table is ended here before the map's loader opens the same path.
    D_beende_datei(path);

    VyExchangeMap loaded;
    ASSERT_TRUE(loaded.load(path, ExchangeDBaseFile));
    const VyExchangeMapEntry* beam = loaded.getEntry(L"HEA", L"HEA 200");
    ASSERT_TRUE(beam);
    // The table has no column for the full type, only the row letter, so "Standard Section" comes
    // back as "Standard". Partner types are not stored either and read as "organization".
    EXPECT_EQ(beam->getType(), L"Standard");
    EXPECT_EQ(beam->getFile(), L"Euro.HEA");
    EXPECT_EQ(VyExchangeData::cast_c(beam->getTranslatedName().getFirstElement())->getType(), L"organization");
    EXPECT_TRUE(loaded.getEntry(L"HEA", L"HEA 200" + mirror));
    const VyExchangeMapEntry* steel = loaded.getEntry(L"Material", L"S235JR");
    EXPECT_EQ(steel->getType(), L"Material");
    EXPECT_EQ(partnerNames(steel), (Names{L"S235JR"}));

    // With one partner name in the whole map the layout ends at EXCHANGE, which shows that import
    // columns are added on demand.
    VyExchangeMap single;
    single.addNewEntry(L"IPE", L"IPE 200", L"W8x15", L"Standard Section", L"IPE200", {});
    ASSERT_TRUE(single.save(sandbox.path(L"single.dbf"), {}, ExchangeDBaseFile));
    EXPECT_EQ(single.getColumnNames(),
              (CStringList{L"TYPE", L"FAMILY", L"FILE", L"METRIC", L"IMPERIAL", L"MIRRORED", L"EXCHANGE"}))
        << "one partner name each: no import column";
}

// Counted from 0, EXCHANGE is column 5 here and column 6 in a table that has MIRRORED, so the
// loader has to find out which layout it reads before it takes the names.
TEST_F(ExchangeTest, AnOlderDbaseTableWithoutTheMirroredColumnHasItsNamesFromColumnFive) {
    const CString path = sandbox.path(L"old.dbf");
    // The rows cover the odd cases: "orphan" comes before any family and is dropped, the letters s
    // and m count like S and M, and the X row is skipped.
    writeTable(path, {{"TYPE", 1}, {"FAMILY", 8}, {"FILE", 8}, {"METRIC", 8}, {"IMPERIAL", 8}, {"EXCHANGE", 8}},
               {{L"S", L"", L"", L"orphan"},
                {L"F", L"IPE", L"Euro.IPE"},
                {L"s", L"", L"", L"IPE 200", L"W8x15", L"IPE200"},
                {L"X", L"", L"", L"ignored"},
                {L"m", L"", L"", L"S355", L"A572", L"S355J2"}});
    VyExchangeMap map;
    map.setChanged(true);
    ASSERT_TRUE(map.load(path, ExchangeDBaseFile));
    EXPECT_FALSE(map.isChanged());
    EXPECT_EQ(entryNames(map, L"IPE"), (Names{L"IPE 200"}));
    EXPECT_EQ(partnerNames(map.getEntry(L"IPE", L"IPE 200")), (Names{L"IPE200"}));
    EXPECT_EQ(map.getEntry(L"IPE", L"IPE 200")->getFile(), L"Euro.IPE");
    // The M row follows the family "IPE" but lands under the node "Material". It still takes the
    // file of the family opened last.
    EXPECT_EQ(map.getEntry(L"Material", L"S355")->getFile(), L"Euro.IPE");
    EXPECT_EQ(partnerNames(map.getEntry(L"Material", L"S355")), (Names{L"S355J2"}));
    // The nodes are "IPE" and "Material"; neither the orphan row nor the X row made one.
    EXPECT_EQ(map.getDatabase()->getNumNodes(), 2);
}

TEST_F(ExchangeTest, TheXmlFormKeepsEverythingAndEscapesMarkup) {
    VyExchangeMap map;
    VyExchangeMapEntry* angle = map.addNewEntry(L"Winkel \"gleichschenklig\"", L"L 102x102x12.7", L"L 4\"x4\"x1/2\"",
                                                L"Standard Section", L"L4X4X1/2", {});
    // Name, type and organization all differ from those of the first partner, so a value written
    // to the wrong element or attribute would show. Between them the names hold quotes, angle
    // brackets, an ampersand and letters beyond ASCII.
    angle->append(L"L <4> & 1/2\"", L"Tekla", L"Größe");
    map.addMirroredEntry(angle);
    const CString path = outputPath(L"map.xml");
    ASSERT_TRUE(map.save(path, {}, ExchangeXmlFile));
    // Left without its closing "/>" because both entries share it: the beam closes it at once, the
    // twin adds Mirrored="1" first.
    const std::string internal = std::string("\t\t<Internal Type=\"Standard Section\" ") +
                                 "Catalog=\"Winkel &quot;gleichschenklig&quot;\" Metric=\"L 102x102x12.7\" " +
                                 "Imperial=\"L 4&quot;x4&quot;x1/2&quot;\"";
    const std::string mirroredInternal = internal + " Mirrored=\"1\"/>";
    // The first partner becomes an Exchange element and the later one an Import. An empty
    // organization gets no attribute, and ö and ß are written as the references &#246; and &#223;.
    EXPECT_EQ(
        readBytes(path),
        lines({"<?xml version=\"1.0\" encoding=\"utf-8\" ?>", "<TrabexExchangeMap>", "\t<MapEntry>",
               (internal + "/>").c_str(), "\t\t<Exchange Name=\"L4X4X1/2\" Type=\"Standard Section\"/>",
               "\t\t<Import Name=\"L &lt;4&gt; &amp; 1/2&quot;\" Type=\"Tekla\" Organization=\"Gr&#246;&#223;e\"/>",
               "\t</MapEntry>", "\t<MapEntry>", mirroredInternal.c_str(),
               "\t\t<Exchange Name=\"L4X4X1/2\" Type=\"Standard Section\"/>",
               "\t\t<Import Name=\"L &lt;4&gt; &amp; 1/2&quot;\" Type=\"Tekla\" Organization=\"Gr&#246;&#223;e\"/>",
               "\t</MapEntry>", "</TrabexExchangeMap>"}));

    VyExchangeMap loaded;
    ASSERT_TRUE(loaded.load(path, ExchangeXmlFile));
    const VyExchangeMapEntry* read = loaded.getEntry(L"Winkel \"gleichschenklig\"", L"L 102x102x12.7");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getImperialInternal(), L"L 4\"x4\"x1/2\"");
    // The catalogue comes back from the XML form, whereas the archive test finds it empty after
    // its load.
    EXPECT_EQ(read->getCatalog(), L"Winkel \"gleichschenklig\"");
    const VyExchangeData* second = VyExchangeData::cast_c(read->getTranslatedName().getLastElement());
    EXPECT_EQ(second->getName(), L"L <4> & 1/2\"");
    EXPECT_EQ(second->getType(), L"Tekla");
    EXPECT_EQ(second->getOrganization(), L"Größe");
    EXPECT_TRUE(loaded.getEntry(L"Winkel \"gleichschenklig\"", L"L 102x102x12.7" + mirror));
}

TEST_F(ExchangeTest, AnOldXmlFileMayHoldABareAmpersandAndOddMirroredValues) {
    const CString path = sandbox.path(L"old.xml");
    // The loader is lenient here: the root may have another name, element names match in any case,
    // and the "&" in "S&P 355" is read as it stands beside a proper "&amp;". Mirrored="true" does
    // not make the entry mirrored. Import comes before Exchange on purpose, to show that partners
    // keep the order of the file.
    writeBytes(path,
               lines({"<?xml version=\"1.0\" encoding=\"utf-8\" ?>", "<Anything>", "\t<mapentry>",
                      "\t\t<INTERNAL Type=\"Material\" Catalog=\"Material\" Metric=\"S&P 355\" Mirrored=\"true\"/>",
                      "\t\t<Import Name=\"S&P-355\"/>", "\t\t<Exchange Name=\"S355 &amp; more\"/>", "\t</mapentry>",
                      "\t<MapEntry>", "\t\t<Internal Metric=\"no catalogue\"/>", "\t</MapEntry>", "\t<Other/>",
                      "</Anything>"}));
    VyExchangeMap map;
    ASSERT_TRUE(map.load(path, ExchangeXmlFile));
    // The entry without a Catalog attribute is skipped and adds no node, and so is the unknown
    // element Other.
    ASSERT_EQ(map.getDatabase()->getNumNodes(), 1);
    const VyExchangeMapEntry* steel = map.getEntry(L"Material", L"S&P 355");
    ASSERT_TRUE(steel);
    EXPECT_FALSE(steel->getIsMirrored());
    EXPECT_EQ(partnerNames(steel), (Names{L"S&P-355", L"S355 & more"})) << "the elements give only the order";
}

TEST_F(ExchangeTest, AFailedLoadKeepsTheMapAndAFailedSaveTheOldFile) {
    VyExchangeMap map;
    fillSmallMap(map);
    // Set before the save below and still expected after it and after the failed loads, so neither
    // of them may clear the mark.
    map.setChanged(true);
    const CString damaged = sandbox.path(L"damaged.exm");
    const CString archive = sandbox.path(L"good.exm");
    ASSERT_TRUE(map.save(archive, L"Beams", ExchangeArchiveFile));
    std::string bytes = readBytes(archive);
    // The archive ends with the text "S235JR", which takes at least one byte per character, so
    // cutting five bytes leaves the file ending inside that last name. The loader has then read
    // nearly the whole tree before it fails, and the map must still be unchanged.
    writeBytes(damaged, bytes.substr(0, bytes.size() - 5));
    // One answer is enough, since of the failing loads below only the damaged archive brings up a
    // box; the count of boxes is checked after the loop.
    user.answerNextBox(IDOK);
    const CString xml = sandbox.path(L"empty.xml");
    writeBytes(xml,
               lines({"<?xml version=\"1.0\" encoding=\"utf-8\" ?>", "<TrabexExchangeMap>", "</TrabexExchangeMap>"}));

    struct Case {
        CString path;
        int form;
    };
    // The cases are a cut archive, two missing files, an XML file without entries, and a good
    // archive opened under form 3, which load refuses whatever the file holds.
    for (const Case& c :
         {Case{damaged, ExchangeArchiveFile}, Case{sandbox.path(L"missing.dbf"), ExchangeDBaseFile},
          Case{xml, ExchangeXmlFile}, Case{sandbox.path(L"missing.xml"), ExchangeXmlFile}, Case{archive, 3}}) {
        EXPECT_FALSE(map.load(c.path, c.form)) << c.path;
        EXPECT_EQ(entryNames(map, L"HEA"), (Names{L"HEA 200", L"HEA 200" + mirror})) << c.path;
        EXPECT_EQ(partnerNames(map.getEntry(L"Material", L"S235JR")), (Names{L"S235JR"}));
        EXPECT_TRUE(map.isChanged()) << "what was not saved is still to be saved";
        CString description;
        // The path was recorded by the successful save above, and a failed load must not put its
        // own path there.
        EXPECT_EQ(map.getFile(description), archive);
    }
    EXPECT_EQ(user.boxes.size(), 1u) << "the damaged archive was reported";

    for (const int form : {ExchangeArchiveFile, ExchangeDBaseFile, ExchangeXmlFile}) {
        // The path has no extension: the form argument alone picks the format.
        const CString path = sandbox.path(CString::formatted(L"held%d", form));
        writeBytes(path, "old");
        {
            // The inner scope ends the lock before the content is read back below.
            const FileLock lock(path);
            EXPECT_FALSE(map.save(path, L"Beams", form)) << form;
        }
        EXPECT_EQ(readBytes(path), "old") << form;
    }
    EXPECT_FALSE(map.save(sandbox.path(L"map.txt"), {}, 3));
}

TEST_F(ExchangeTest, ANameThatTheTableCannotHoldFailsTheDbaseSaveAndKeepsTheOldFile) {
    VyExchangeMap map;
    addSection(map, L"HEA", L"HEA 200", L"HEA 200", {L"\x4E2D"});
    for (const int form : {ExchangeArchiveFile, ExchangeDBaseFile, ExchangeXmlFile}) {
        const CString path = sandbox.path(CString::formatted(L"wide%d", form));
        writeBytes(path, "old");
        // Only the table is limited to 8-bit text; the archive and the XML form are expected to
        // carry the character and give it back.
        const bool is8Bit = form == ExchangeDBaseFile;
        EXPECT_EQ(map.save(path, {}, form), !is8Bit) << form;
        if (is8Bit) {
            EXPECT_EQ(readBytes(path), "old");
            // The file still holds "old", so there is no table to load.
            continue;
        }
        VyExchangeMap loaded;
        ASSERT_TRUE(loaded.load(path, form)) << form;
        EXPECT_EQ(partnerNames(loaded.getEntry(L"HEA", L"HEA 200")), (Names{L"\x4E2D"})) << form;
    }
}

TEST_F(ExchangeTest, ATextLongerThanAColumnOfTheTableFailsTheDbaseSaveAndKeepsTheOldFile) {
    // A column of the table is at most 255 bytes wide, and the reader takes back at most 259 characters.
    const CString path = sandbox.path(L"long.dbf");
    // 255 is the last length that fits and 256 the first that is refused; 300 also exceeds what
    // the reader takes back.
    for (const int length : {255, 256, 300}) {
        SCOPED_TRACE(length);
        const CString metric(L'M', length);
        const CString partner(L'P', length);
        VyExchangeMap map;
        map.addNewEntry(L"HEA", metric, L"I", L"T", partner, L"");
        writeBytes(path, "old");
        const bool fits = length <= 255;
        // Cleared in each round, so the comparison below sees only the messages of this save.
        sandbox.messageLines.clear();
        EXPECT_EQ(map.save(path, L"", ExchangeDBaseFile), fits);
        if (!fits) {
            EXPECT_EQ(readBytes(path), "old");
            // The metric name's column comes first; a message shows 60 characters of a name.
            EXPECT_EQ(sandbox.messageLines,
                      std::vector<CString>{L"The file " + path +
                                           L" was not written and is as it was: the value of column \"METRIC\" in "
                                           L"the row of \"" +
                                           CString(L'M', 60) + L"...\" in family \"HEA\" takes " +
                                           CString::formatted(L"%d", length) +
                                           L" characters, more than the 255 that a column of the file can hold."});
            continue;
        }
        VyExchangeMap loaded;
        ASSERT_TRUE(loaded.load(path, ExchangeDBaseFile));
        EXPECT_EQ(partnerNames(loaded.getEntry(L"HEA", metric)), (Names{partner}));
    }
}

TEST_F(ExchangeTest, ANameOutsideTheCodePageFailsTheDbaseSaveWithItsMessageAndKeepsTheOldFile) {
    const CString path = sandbox.path(L"refused.dbf");
    // The start that all the expected messages share. What follows depends on the row: a family
    // row is named by its family alone, an entry's row by its metric name and family.
    const CString kept = L"The file " + path + L" was not written and is as it was: the value of column ";
    const struct {
        const char* what;
        CString family, metric, partner, message;
    } cases[] = {
        {"a family", L"H\x0436", L"HEA 200", L"HE 200 A",
         kept + L"\"FAMILY\" in the row of family \"H\x0436\" holds the character \"\x0436\" (U+0436), which is "
                L"outside the file's code page."},
        {"a metric name", L"HEA", L"HEA \x4E2D", L"HE 200 A",
         kept + L"\"METRIC\" in the row of \"HEA \x4E2D\" in family \"HEA\" holds the character \"\x4E2D\" "
                L"(U+4E2D), which is outside the file's code page."},
        {"a partner name", L"HEA", L"HEA 200", L"HE \x03A9",
         kept + L"\"EXCHANGE\" in the row of \"HEA 200\" in family \"HEA\" holds the character \"\x03A9\" "
                L"(U+03A9), which is outside the file's code page."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        VyExchangeMap map;
        // The names of this entry fit the code page, so the case shows that one bad value refuses
        // the whole file and not just its row.
        map.addNewEntry(L"IPE", L"IPE 100", L"I", L"T", L"IPE100", L"");
        map.addNewEntry(test.family, test.metric, L"W8x28", L"Standard", test.partner, L"");
        writeBytes(path, "old");
        sandbox.messageLines.clear();
        EXPECT_FALSE(map.save(path, L"", ExchangeDBaseFile));
        EXPECT_EQ(readBytes(path), "old");
        EXPECT_EQ(sandbox.messageLines, std::vector<CString>{test.message});
    }
}

TEST_F(ExchangeTest, AnXmlFileKeepsEntriesOfNodesApartWhateverCharactersTheNamesHold) {
    // Joined with a separator, node "A", 1, "b" with "C" and node "A" with "b", 1, "C" would be one entry. XML cannot
    // hold the character 1, but older versions wrote it as it stands.
    const CString path = sandbox.path(L"joined.xml");
    // The literals are split after \x01 because a hex escape takes in every hex digit that
    // follows. Written in one piece, "\x01b" would be the single character 0x1B, and "C" is a hex
    // digit too.
    writeBytes(path, lines({"<?xml version=\"1.0\" encoding=\"utf-8\" ?>", "<TrabexExchangeMap>", "\t<MapEntry>",
                            "\t\t<Internal Type=\"T\" Catalog=\"A\x01"
                            "b\" Metric=\"C\" Imperial=\"C\"/>",
                            "\t\t<Exchange Name=\"P1\"/>", "\t</MapEntry>", "\t<MapEntry>",
                            "\t\t<Internal Type=\"T\" Catalog=\"A\" Metric=\"b\x01"
                            "C\" Imperial=\"b\x01"
                            "C\"/>",
                            "\t\t<Exchange Name=\"P2\"/>", "\t</MapEntry>", "</TrabexExchangeMap>"}));
    VyExchangeMap map;
    ASSERT_TRUE(map.load(path, ExchangeXmlFile));
    EXPECT_EQ(partnerNames(map.getEntry(L"A\x01"
                                        L"b",
                                        L"C")),
              (Names{L"P1"}));
    EXPECT_EQ(partnerNames(map.getEntry(L"A", L"b\x01"
                                              L"C")),
              (Names{L"P2"}));

    // Node and metric run together to "1:Ax" in both entries, "1:A" + "x" and "1" + ":Ax". They
    // must stay apart even though the names look like a length and a colon put before a text.
    VyExchangeMap written;
    written.addNewEntry(L"1:A", L"x", L"x", L"T", L"P3", L"");
    written.addNewEntry(L"1", L":Ax", L":Ax", L"T", L"P4", L"");
    ASSERT_TRUE(written.save(path, L"", ExchangeXmlFile));
    ASSERT_TRUE(map.load(path, ExchangeXmlFile));
    EXPECT_EQ(partnerNames(map.getEntry(L"1:A", L"x")), (Names{L"P3"}));
    EXPECT_EQ(partnerNames(map.getEntry(L"1", L":Ax")), (Names{L"P4"}));
}

TEST_F(ExchangeTest, LoadingKeepsTheTreeObject) {
    VyExchangeMap written;
    fillSmallMap(written);
    VyExchangeMap map;
    // Taken before the first load: a load has to refill this tree, not replace it, so that
    // pointers held elsewhere stay valid.
    VyDatabase* tree = map.getDatabase();
    for (const int form : {ExchangeArchiveFile, ExchangeDBaseFile, ExchangeXmlFile}) {
        const CString path = sandbox.path(CString::formatted(L"small%d", form));
        ASSERT_TRUE(written.save(path, L"Beams", form)) << form;
        ASSERT_TRUE(map.load(path, form)) << form;
        EXPECT_EQ(map.getDatabase(), tree) << form;
        // The same map is loaded once per form. Two names and not more show that a load replaces
        // the earlier entries instead of adding to them.
        EXPECT_EQ(entryNames(map, L"HEA"), (Names{L"HEA 200", L"HEA 200" + mirror})) << form;
        CString description;
        EXPECT_EQ(map.getFile(description), path) << form;
    }
}

namespace {

/// Every entry of the map as one text each: node, names, type and partners, in order.
std::vector<std::wstring> describe(const VyExchangeMap& map) {
    // Comparing two such lists also compares the order of nodes, entries and partners. The file,
    // the catalogue and the mirrored flag are not part of the text, so equal lists say nothing
    // about them.
    std::vector<std::wstring> entries;
    for (const VyTreeNode* node : map.getDatabase()->nodes().all<VyTreeNode>()) {
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            // Gives for example "Material|S235JR|A36|Material", and then "|name,type,organization"
            // for each partner. The separators are not escaped; they only keep a failed comparison
            // readable.
            std::wstring text = std::wstring(node->getName().view()) + L"|" + entry->getMetricInternal().GetString() +
                                L"|" + entry->getImperialInternal().GetString() + L"|" + entry->getType().GetString();
            for (const VyExchangeData* partner : entry->getTranslatedName().all<VyExchangeData>())
                text += L"|" + std::wstring(partner->getName().view()) + L"," + partner->getType().GetString() + L"," +
                        partner->getOrganization().GetString();
            entries.push_back(text);
        }
    }
    return entries;
}

} // namespace

TEST_F(ExchangeTest, TheXmlFormCarriesLineEndsInEveryNameAndAnXmlParserReadsThem) {
    VyExchangeMap map;
    int number = 0;
    for (const CString& text : textsXmlHolds()) {
        // The number keeps node and metric names distinct from one entry to the next, so the
        // number of Internal elements must equal the number of texts.
        const CString n = CString::formatted(L"%d", number++);
        VyExchangeMapEntry* entry =
            map.addNewEntry(L"Node" + n + text, L"M" + n + text, L"I" + text, L"T" + text, L"Exchange" + text, {});
        entry->append(L"Import" + text, L"Type" + text, L"Organization" + text);
    }
    const CString path = sandbox.path(L"lines.xml");
    ASSERT_TRUE(map.save(path, {}, ExchangeXmlFile));
    // A separate parser checks what the map's own loader might forgive. XML turns a literal line
    // end inside an attribute into a space, so the text survives only if it was written as a
    // character reference.
    const auto metrics = parsedXml(path, L"//Internal/@Metric");
    ASSERT_TRUE(metrics) << readBytes(path);
    ASSERT_EQ(metrics->size(), textsXmlHolds().size());
    EXPECT_EQ(metrics->front(), L"M0" + std::wstring(textsXmlHolds().front().view()));

    VyExchangeMap loaded;
    ASSERT_TRUE(loaded.load(path, ExchangeXmlFile));
    EXPECT_EQ(describe(loaded), describe(map));
}

TEST_F(ExchangeTest, ALargeMapOfRandomNamesComesBackWholeFromTheXmlForm) {
    // The fixed seed repeats the same names on each run with a given standard library; the
    // distributions may give other values with another library.
    std::mt19937 random(32);
    // Line ends, markup characters, a character beyond the 16-bit range and plain text are drawn
    // in any order, so "\r" and "\n" can also meet from separate draws.
    const std::vector<std::wstring> pieces{L"\r\n", L"\n",     L"\r",         L"\t",  L"&", L"<", L">",  L"\"",
                                           L"'",    L"\u00E4", L"\U0001D11E", L"HEA", L" ", L"x", L"1/2"};
    // The leading number keeps the names of different entries apart, since no piece begins so that
    // two numbers could run into the same text. The closing dot keeps white space from being the
    // last character.
    const auto name = [&](int number) {
        std::wstring text = std::to_wstring(number);
        for (int piece = std::uniform_int_distribution(1, 6)(random); piece > 0; --piece)
            text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
        return CString(std::wstring_view(text + L"."));
    };
    VyExchangeMap map;
    // Each call draws new text, so entries 3 and 43 both ask for name(3) but may well get
    // different nodes. The order in which the arguments are evaluated is not fixed, so a text can
    // land in another field with another compiler. That does no harm, as the map is compared only
    // with its own copy.
    for (int number = 0; number < 512; ++number)
        map.addNewEntry(name(number % 40), name(number), name(number), name(number), name(number), name(number));
    const CString path = sandbox.path(L"random.xml");
    ASSERT_TRUE(map.save(path, {}, ExchangeXmlFile));
    ASSERT_TRUE(parsedXml(path, L"//MapEntry"));
    VyExchangeMap loaded;
    ASSERT_TRUE(loaded.load(path, ExchangeXmlFile));
    // Checked apart from the comparison below, which would also pass if entries had already merged
    // while the map was being filled.
    EXPECT_EQ(describe(loaded).size(), 512u);
    EXPECT_EQ(describe(loaded), describe(map));
}

TEST_F(ExchangeTest, ANameThatXmlCannotHoldFailsTheXmlSaveWithItsMessageAndKeepsTheOldFile) {
    const CString path = sandbox.path(L"refused.xml");
    for (const auto& [kind, text] : textsXmlCannotHold()) {
        for (const int field : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << kind << " in field " << field);
            // Puts the refused text into the one field under test and plain text into the others,
            // so the message has to name exactly that attribute.
            const auto holding = [&](int place, const wchar_t* plain) {
                return field == place ? text : CString(plain);
            };
            VyExchangeMap map;
            // Field 2 is the entry's type, which the first partner takes over as well. The message
            // names the element Internal because it is written before Exchange.
            VyExchangeMapEntry* entry = map.addNewEntry(holding(0, L"HEA"), holding(1, L"HEA 200"), L"W8x28",
                                                        holding(2, L"Standard"), L"HE200A", {});
            // Fields 3 and 4 belong to the second partner, which is why their messages speak of
            // the element Import.
            entry->append(holding(3, L"HE 200 A"), {}, holding(4, L"DIN"));
            writeBytes(path, "old");
            sandbox.messageLines.clear();
            EXPECT_FALSE(map.save(path, {}, ExchangeXmlFile));
            EXPECT_EQ(readBytes(path), "old");
            // Indexed by field, so the order must match the place numbers passed to holding above.
            const wchar_t* const attributes[] = {L"\"Catalog\" of element \"Internal\"",
                                                 L"\"Metric\" of element \"Internal\"",
                                                 L"\"Type\" of element \"Internal\"", L"\"Name\" of element \"Import\"",
                                                 L"\"Organization\" of element \"Import\""};
            EXPECT_EQ(sandbox.messageLines,
                      std::vector<CString>{L"The file " + path + L" was not written and is as it was: the value " +
                                           shownInMessage(text) + L" of attribute " + attributes[field] + L" " +
                                           holdingWhatXmlCannotHold(text) + L"."});
        }
    }
}
