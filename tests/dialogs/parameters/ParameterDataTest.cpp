// The editing model of the drawing's parameter variables: its tables, the drawing, changed variables and the
// construction-data file.

#include "dialogs/parameters/VyEditParameters.h"
#include "host/documents/DocumentFileData.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "tests/dialogs/parameters/ParameterTables.h"
#include "tests/support/HostTest.h"
#include "tests/support/XmlParser.h"

using namespace RizuriDA;

namespace {

// Adds nothing to HostTest. GoogleTest builds a new object of it for each TEST_F below, so fixture
// members do not carry over from one test to the next.
class ParameterData : public HostTest {};

// Gives each variable as "key=data" in leaf order, so one comparison of vectors checks spelling,
// data and order together: key Bay with data 6000 gives "Bay=6000". The table is dereferenced at
// once and must not be null.
std::vector<std::wstring> keysOf(const VyTreeNode* table) {
    std::vector<std::wstring> keys;
    for (const VyParameterEntry* entry : table->leaves().all<VyParameterEntry>())
        keys.push_back((entry->getKey() + L"=" + entry->getData()).GetString());
    return keys;
}

// Keeps the order of the editor's top-level nodes, which the tests compare too: a table added
// later is expected after Standard.
std::vector<std::wstring> tableNames(const VyEditParameters& editor) {
    std::vector<std::wstring> names;
    for (const VyTreeNode* table : editor.tables().nodes().all<VyTreeNode>())
        names.push_back(table->getName().GetString());
    return names;
}

} // namespace

TEST_F(ParameterData, TheCurrentTableIsThereAndStays) {
    VyEditParameters editor;
    EXPECT_EQ(tableNames(editor), std::vector<std::wstring>{L"Standard"});
    EXPECT_EQ(editor.getFirstTable()->getNumLeaves(), 0);
    // The table is found in capitals too, yet deleteTable refuses it, while Frames, added below,
    // can be deleted.
    EXPECT_FALSE(editor.deleteTable(editor.getTable(L"STANDARD"), false));
    EXPECT_EQ(editor.addTable(L"standard", false), nullptr) << "names are compared without regard to case";
    VyTreeNode* frames = editor.addTable(L"Frames", false);
    ASSERT_TRUE(frames);
    EXPECT_EQ(editor.getTable(L"frames"), frames);
    EXPECT_EQ(editor.getTable(L""), nullptr);
    EXPECT_TRUE(editor.deleteTable(frames, false));
    EXPECT_EQ(tableNames(editor), std::vector<std::wstring>{L"Standard"});
}

TEST_F(ParameterData, VariablesAreReferredToRelativeToTheCurrentTable) {
    VyEditParameters editor;
    VyTreeNode* frames = editor.addTable(L"Frames", false);
    const VyParameterEntry* width = editor.addData(editor.getTable(L"Standard"), L"Width", L"200");
    const VyParameterEntry* bay = editor.addData(frames, L"Bay", L"6000");
    ASSERT_TRUE(width && bay);
    // The name is the key alone when the entry's own table is the one given, else "table.key". The
    // overloads by name and by node agree, and case does not matter: Bay is "Bay" for FRAMES and
    // "Frames.Bay" for Standard.
    EXPECT_EQ(width->getVariableName(L"standard"), L"Width");
    EXPECT_EQ(bay->getVariableName(L"Standard"), L"Frames.Bay");
    EXPECT_EQ(bay->getVariableName(L"FRAMES"), L"Bay");
    EXPECT_EQ(bay->getVariableName(frames), L"Bay");
    EXPECT_EQ(bay->getVariableName(editor.getTable(L"Standard")), L"Frames.Bay");
    EXPECT_EQ(VyParameterEntry(L"Loose", L"1", false).getVariableName(L"Frames"), L"Loose") << "in no table";
    // The drawing knows each by the code of its reference from the current table.
    EXPECT_EQ(width->getReferenceCode(), static_cast<unsigned>(codeOf(L"Width")));
    // codeOf yields a signed number; the cast keeps its bits, so a negative code still compares
    // equal to the unsigned one.
    EXPECT_EQ(bay->getReferenceCode(), static_cast<unsigned>(codeOf(L"Bay", L"Frames")));
    EXPECT_TRUE(bay->isChanged());

    // Another variable of that key, in any case, is the same one.
    EXPECT_EQ(editor.addData(frames, L"BAY", L"7000"), bay);
    // addData keeps the entry and its first spelling and replaces the data, so BAY with 7000 turns
    // "Bay=6000" into "Bay=7000". Reading the drawing differs: there the later spelling wins.
    EXPECT_EQ(keysOf(frames), std::vector<std::wstring>{L"Bay=7000"});
    // Empty data and a null table are both refused with a null result, which a caller has to check
    // before using the entry.
    EXPECT_EQ(editor.addData(frames, L"Span", L""), nullptr);
    EXPECT_EQ(editor.addData(nullptr, L"Span", L"1"), nullptr);
}

TEST_F(ParameterData, TheDrawingIsReadAndWrittenBackWithWhatTheEditorDoesNotShow) {
    // Variable 14 is the same as 11 once case is ignored, so it replaces it. Variable 13 has no
    // table name, so the editor lists it in no table but must still hand it back.
    putInDrawing({
        {11, L"Standard", L"Width", L"200"},
        {12, L"Frames", L"Bay", L"6000"},
        {13, L"", L"Loose", L"5"},
        {14, L"standard", L"WIDTH", L"250"},
        {15, L"Standard", L"Height", L"Width*2"},
    });
    VyEditParameters editor;
    editor.readParameters();
    EXPECT_EQ(tableNames(editor), (std::vector<std::wstring>{L"Standard", L"Frames"}));
    // A later variable of a key replaces the earlier one, in the later one's place.
    EXPECT_EQ(keysOf(editor.getTable(L"Standard")), (std::vector<std::wstring>{L"WIDTH=250", L"Height=Width*2"}));
    const auto* width = VyParameterEntry::cast(editor.getTable(L"Standard")->getFirstLeaf());
    EXPECT_EQ(width->getReferenceCode(), 14u) << "the drawing's codes are kept";
    // A variable read from the drawing starts unchanged, whereas one added through addData starts
    // changed.
    EXPECT_FALSE(width->isChanged());

    editor.addData(editor.getTable(L"Frames"), L"Span", L"Bay*4");
    // This call also writes the tables to the drawing. addData alone does not: in the
    // construction-data test below, the drawing is still empty after several additions.
    editor.clearAllDirtyFlags();
    EXPECT_FALSE(width->isChanged());
    // Tables come in the editor's order and variables in leaf order, with the tableless Loose
    // last. Number 11 is gone, 14 now stands under "Standard" instead of "standard", and the new
    // Span has the code of its table and key.
    const std::vector<Variable> written = {
        {14, L"Standard", L"WIDTH", L"250"}, {15, L"Standard", L"Height", L"Width*2"},
        {12, L"Frames", L"Bay", L"6000"},    {codeOf(L"Span", L"Frames"), L"Frames", L"Span", L"Bay*4"},
        {13, L"", L"Loose", L"5"},
    };
    EXPECT_EQ(drawingVariables(), written);

    // The drawing's own list, handed back to it, leaves its set as it was.
    VyList own;
    getParameterList(own);
    setFromParameterList(own);
    // The list is cleared before the comparison, so the drawing must not depend on the list it was
    // given once the call has returned.
    own.clear(true);
    EXPECT_EQ(drawingVariables(), written);
}

TEST_F(ParameterData, AVariableIsArchivedAfterItsLeafPartWithoutItsChangedFlag) {
    VyDatabase tables;
    auto* width = new VyParameterEntry(L"Width", L"Bay/2", true);
    // Four different bytes with the top bit set, so a swapped byte order or a shortened code would
    // show.
    width->setReferenceCode(0x81020304u);
    width->setIndex(7);
    // Only a table name is given here. The expected bytes hold a VyTreeNode called Standard, so
    // insertLeaf makes the table when the database has none of that name.
    tables.insertLeaf(width, L"Standard");
    // The order and width of these values are the archive format. Within the entry, index and key
    // come first, then data and reference code; nothing stands for the constructor's last
    // argument.
    const std::string expected = Bytes()
                                     .u32(0)
                                     .i64(0)
                                     .text(L"")
                                     .text(L"")
                                     .u32(0)
                                     .i32(1)
                                     .newClass("VyTreeNode", 1)
                                     .text(L"Standard")
                                     .i32(1)
                                     .newClass("VyParameterEntry", 1)
                                     .u32(7)
                                     .text(L"Width")
                                     .text(L"Bay/2")
                                     .u32(0x81020304u)
                                     .str();
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        tables.Serialize(archive);
        // The archive may still hold buffered bytes, so it is closed before the file's contents
        // are compared.
        archive.Close();
    }
    ASSERT_EQ(std::string(file.bytes().begin(), file.bytes().end()), expected);

    VyDatabase loaded;
    // Loading starts from the expected bytes and not from the file just written, so reader and
    // writer are each held to the format and cannot drift together.
    CMemFile input({expected.begin(), expected.end()});
    CArchive archive(&input, CArchive::load);
    loaded.Serialize(archive);
    const auto* entry = VyParameterEntry::cast(loaded.getFirstLeaf(L"Standard"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getKey(), L"Width");
    EXPECT_EQ(entry->getData(), L"Bay/2");
    EXPECT_EQ(entry->getReferenceCode(), 0x81020304u);
    EXPECT_EQ(entry->getIndex(), 7u);
    EXPECT_FALSE(entry->isChanged());
}

TEST_F(ParameterData, TheLastVariableTakesItsTableWithIt) {
    VyEditParameters editor;
    VyParameterEntry* width = editor.addData(editor.getTable(L"Standard"), L"Width", L"200");
    EXPECT_FALSE(editor.deleteData(nullptr, false));
    // Deleting the only variable removes Standard as well, although deleteTable refuses that
    // table. Code that runs after deleteData must therefore cope with an editor that has no table.
    EXPECT_TRUE(editor.deleteData(width, false));
    EXPECT_EQ(editor.getFirstTable(), nullptr) << "the current table too";
}

TEST_F(ParameterData, VariablesThatUseChangedOnesOfTheirTableAreChanged) {
    // The order matters, as the check goes through the variables once. Early stands before Twice
    // and is passed while Twice is still unmarked; Twice then follows Base, and Chained follows
    // Twice.
    putInDrawing({
        {codeOf(L"Early"), L"Standard", L"Early", L"Twice+1"},
        {codeOf(L"Base"), L"Standard", L"Base", L"10"},
        {codeOf(L"Twice"), L"Standard", L"Twice", L"Base*2"},
        {codeOf(L"Chained"), L"Standard", L"Chained", L"1+Twice"},
        {codeOf(L"Far"), L"Standard", L"Far", L"2"},
        {codeOf(L"Remote"), L"Standard", L"Remote", L"Other.Far*3"},
        {codeOf(L"Far", L"Other"), L"Other", L"Far", L"Base-1"},
        {codeOf(L"Near", L"Other"), L"Other", L"Near", L"Other.Far+1"},
        {codeOf(L"Back", L"Other"), L"Other", L"Back", L"Far+1"},
    });
    VyEditParameters editor;
    editor.readParameters();
    VyTreeNode* standard = editor.getTable(L"Standard");
    VyTreeNode* other = editor.getTable(L"Other");
    editor.addData(standard, L"Base", L"11");
    // Three variables are marked by hand, Base and the Far of each table; any further code in the
    // result comes from the check itself.
    VyParameterEntry::cast(standard->searchLeaf(L"Base"))->setChanged(true);
    VyParameterEntry::cast(other->searchLeaf(L"Far"))->setChanged(true);
    VyParameterEntry::cast(standard->searchLeaf(L"Far"))->setChanged(true);

    WBArray<int> codes;
    // The codes come in table and leaf order, those marked by hand among those the check adds.
    // Near is added because it names Other.Far. Back names plain Far, which means the one in
    // Standard, so it stays unchanged although both are marked. Remote stays unchanged because it
    // uses a variable of Other.
    editor.checkAllDirtyFlags(codes);
    // A variable marked during the check is seen only by those after it; another table's changes do not reach
    // this one, not even through a variable of the same key in each table.
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.end()),
              (std::vector<int>{codeOf(L"Base"), codeOf(L"Twice"), codeOf(L"Chained"), codeOf(L"Far"),
                                codeOf(L"Far", L"Other"), codeOf(L"Near", L"Other")}));
    EXPECT_FALSE(VyParameterEntry::cast(standard->searchLeaf(L"Early"))->isChanged());
    EXPECT_FALSE(VyParameterEntry::cast(standard->searchLeaf(L"Remote"))->isChanged());
    EXPECT_FALSE(VyParameterEntry::cast(other->searchLeaf(L"Back"))->isChanged());
}

TEST_F(ParameterData, TheConstructionDataFileIsWrittenAsTheOtherDrawingsExpect) {
    VyEditParameters editor;
    editor.addData(editor.getTable(L"Standard"), L"Width", L"Height>100 ? 2 : 1");
    VyTreeNode* frames = editor.addTable(L"Frames<2>", false);
    editor.addData(frames, L"Bay<1>", L"a&b");
    editor.addData(frames, L"Span", L"Träger");
    const CString path = sandbox.path(L"data.xml");
    ASSERT_TRUE(editor.saveParameters(path, false));
    // Compared byte for byte, so tag spelling, tabs and CRLF are all part of the format. Each
    // variable sits in an element called Standard, whatever its table is called. Angle brackets
    // are escaped, an ampersand is written as it stands, and a character outside ASCII becomes a
    // decimal reference: ä is U+00E4, hence &#228;.
    EXPECT_EQ(readBytes(path), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
                               "<WB3DConstrucionData>\r\n"
                               "\t<Header>\r\n"
                               "\t\t<Version>1</Version>\r\n"
                               "\t\t<Description>Parametric construction data set</Description>\r\n"
                               "\t\t<Application>Vantrell</Application>\r\n"
                               "\t\t<Type>WB3D_PCDT</Type>\r\n"
                               "\t\t<TableCount>2</TableCount>\r\n"
                               "\t</Header>\r\n"
                               "\t<Table>\r\n"
                               "\t\t<Header>\r\n"
                               "\t\t\t<Version>1</Version>\r\n"
                               "\t\t\t<Description>Parametric construction data table</Description>\r\n"
                               "\t\t\t<Name>Standard</Name>\r\n"
                               "\t\t\t<ParameterCount>1</ParameterCount>\r\n"
                               "\t\t</Header>\r\n"
                               "\t\t<Standard>\r\n"
                               "\t\t\t<Version>1</Version>\r\n"
                               "\t\t\t<Key>Width</Key>\r\n"
                               "\t\t\t<Data>Height&gt;100 ? 2 : 1</Data>\r\n"
                               "\t\t</Standard>\r\n"
                               "\t</Table>\r\n"
                               "\t<Table>\r\n"
                               "\t\t<Header>\r\n"
                               "\t\t\t<Version>1</Version>\r\n"
                               "\t\t\t<Description>Parametric construction data table</Description>\r\n"
                               "\t\t\t<Name>Frames&lt;2&gt;</Name>\r\n"
                               "\t\t\t<ParameterCount>2</ParameterCount>\r\n"
                               "\t\t</Header>\r\n"
                               "\t\t<Standard>\r\n"
                               "\t\t\t<Version>1</Version>\r\n"
                               "\t\t\t<Key>Bay&lt;1&gt;</Key>\r\n"
                               "\t\t\t<Data>a&b</Data>\r\n"
                               "\t\t</Standard>\r\n"
                               "\t\t<Standard>\r\n"
                               "\t\t\t<Version>1</Version>\r\n"
                               "\t\t\t<Key>Span</Key>\r\n"
                               "\t\t\t<Data>Tr&#228;ger</Data>\r\n"
                               "\t\t</Standard>\r\n"
                               "\t</Table>\r\n"
                               "</WB3DConstrucionData>\r\n");

    // Names, keys and data come back as they were, and nothing reaches the drawing.
    VyEditParameters loaded;
    ASSERT_TRUE(loaded.loadParameters(path, false));
    EXPECT_EQ(tableNames(loaded), (std::vector<std::wstring>{L"Standard", L"Frames<2>"}));
    EXPECT_EQ(keysOf(loaded.getTable(L"Frames<2>")), (std::vector<std::wstring>{L"Bay<1>=a&b", L"Span=Träger"}));
    EXPECT_EQ(keysOf(loaded.getTable(L"Standard")), std::vector<std::wstring>{L"Width=Height>100 ? 2 : 1"});
    const auto* span = VyParameterEntry::cast(loaded.getTable(L"Frames<2>")->getLastLeaf());
    // The file holds no reference codes, so loading derives each one from table name and key, as
    // addData does. Unlike addData, it leaves the variable unchanged.
    EXPECT_EQ(span->getReferenceCode(), static_cast<unsigned>(codeOf(L"Span", L"Frames<2>")));
    EXPECT_FALSE(span->isChanged());
    EXPECT_TRUE(drawingVariables().empty());
}

TEST_F(ParameterData, AFileOfAnotherKindLoadsNothingAndWhatCannotBeUsedIsSkipped) {
    const CString path = sandbox.path(L"other.xml");
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<WB3DConstrucionData>\r\n"
                             "<Header><Type>";
    // The first table has no header and the second an empty name, so both are dropped with their
    // Lost variable. In Frames, a variable without data and one without a key are dropped too,
    // which leaves Bay alone.
    const std::string tables = "</Type></Header>\r\n"
                               "<Table><Standard><Key>Lost</Key><Data>1</Data></Standard></Table>\r\n"
                               "<Table><Header><Name></Name></Header>"
                               "<Standard><Key>Lost</Key><Data>2</Data></Standard></Table>\r\n"
                               "<Table><Header><Name>Frames</Name></Header>\r\n"
                               "<Standard><Key>NoData</Key></Standard>\r\n"
                               "<Standard><Data>3</Data></Standard>\r\n"
                               "<Standard><Key>Bay</Key><Data>a&lt;b &amp;lt;</Data></Standard>\r\n"
                               "</Table>\r\n</WB3DConstrucionData>\r\n";
    struct Case {
        const char* type;
        bool loads;
    };
    // The type must match as a whole but in any case: one wrong last letter or an empty type is
    // refused, lower case is accepted.
    for (const Case& file : {Case{"WB3D_PCDX", false}, Case{"", false}, Case{"wb3d_pcdt", true}}) {
        std::string bytes = head;
        bytes.append(file.type).append(tables);
        writeBytes(path, bytes);
        VyEditParameters editor;
        // Kept shows what happens to earlier content. A refused file leaves it in place; an
        // accepted one replaces all tables, so even Standard is gone afterwards.
        editor.addData(editor.getTable(L"Standard"), L"Kept", L"1");
        EXPECT_EQ(editor.loadParameters(path, false), file.loads) << file.type;
        if (!file.loads) {
            EXPECT_EQ(keysOf(editor.getTable(L"Standard")), std::vector<std::wstring>{L"Kept=1"}) << file.type;
            continue;
        }
        EXPECT_EQ(tableNames(editor), std::vector<std::wstring>{L"Frames"});
        // An escaped bracket is read back as the bracket, also where the file meant it literally.
        EXPECT_EQ(keysOf(editor.getTable(L"Frames")), std::vector<std::wstring>{L"Bay=a<b &amp;lt;"});
    }
    VyEditParameters editor;
    EXPECT_FALSE(editor.loadParameters(sandbox.path(L"missing.xml"), false));
    // With false as the second argument an empty path simply fails. With true, as in the document
    // store test, the path comes from a file dialog.
    EXPECT_FALSE(editor.loadParameters(L"", false));
    EXPECT_EQ(tableNames(editor), std::vector<std::wstring>{L"Standard"});
}

TEST_F(ParameterData, ASaveIntoTheDocumentStoreCountsOnlyOnceTheStoreHasIt) {
    const CString store = sandbox.path(L"store");
    const CString copies = sandbox.path(L"copies");
    CreateDirectoryW(store, nullptr);
    CreateDirectoryW(copies, nullptr);
    CWbDMSession::open(store, copies);
    VyEditParameters editor;
    editor.addData(editor.getTable(L"Standard"), L"Width", L"200");

    // The choice and the answer are queued before the call, because the dialogs open and close
    // inside saveParameters. Answers are used up in the order in which the boxes appear.
    user.chooseInNextFileDialog(store + L"\\hall.xml");
    user.answerNextBox(IDOK);
    ASSERT_TRUE(editor.saveParameters(L"", true));
    const std::string saved = readBytes(store + L"\\hall.xml");
    EXPECT_NE(saved.find("<Key>Width</Key>"), std::string::npos);
    // A successful save leaves the same bytes in both folders, the store and the local copies.
    EXPECT_EQ(readBytes(copies + L"\\hall.xml"), saved);

    // The second save has different content, so a store file overwritten in spite of the lock
    // would no longer equal the bytes saved first.
    editor.addData(editor.getTable(L"Standard"), L"Height", L"300");
    {
        // The lock covers the store's file but not the local copy, so the save gets as far as
        // replacing the copy and fails on the way into the store. It ends with this block, before
        // the file is read again.
        const FileLock held(store + L"\\hall.xml");
        user.chooseInNextFileDialog(store + L"\\hall.xml");
        user.answerNextBox(IDYES); // to replace the local copy
        user.answerNextBox(IDOK);
        EXPECT_FALSE(editor.saveParameters(L"", true)) << "the store kept its version";
    }
    EXPECT_EQ(readBytes(store + L"\\hall.xml"), saved);
    EXPECT_TRUE(CWbDMSession::getLastDocumentPath().IsEmpty()) << "released";
    // One box came from the first save and two from the second: the question about the local copy
    // at index 1, then the failure message at index 2.
    ASSERT_EQ(user.boxes.size(), 3u);
    EXPECT_EQ(user.boxes[0].text, resourceFileDllString(TextId::DataSaved));
    EXPECT_EQ(user.boxes[2].text, resourceFileDllString(TextId::DataNotSaved));
    // The session is reached through static calls and would outlast this test, so the folders set
    // above are replaced here.
    CWbDMSession::open(L"", L"");
}

TEST_F(ParameterData, LineEndsInNamesKeysAndDataReadBackAsTheyWere) {
    VyEditParameters editor;
    editor.addData(editor.getTable(L"Standard"), L"Li\r\nne", L"1\r\n+2");
    std::vector<std::wstring> tables{L"Standard"};
    std::vector<std::vector<std::wstring>> variables{{L"Li\r\nne=1\r\n+2"}};
    int number = 0;
    for (const CString& text : textsXmlHolds()) {
        // The running number gives T0, T1 and so on, which keeps the names distinct even if two
        // texts differ only in case; addTable would return null for a repeated name.
        const CString name = CString::formatted(L"T%d", number++) + text;
        editor.addData(editor.addTable(name, false), L"K" + text, L"D" + text);
        // Both lists grow in step, so one index below serves for a table's name and for its
        // variables. Index 0 is Standard with the variable added first.
        tables.push_back(name.GetString());
        variables.push_back({(L"K" + text + L"=D" + text).GetString()});
    }
    const CString path = sandbox.path(L"lines.xml");
    ASSERT_TRUE(editor.saveParameters(path, false));

    VyEditParameters loaded;
    ASSERT_TRUE(loaded.loadParameters(path, false));
    // This has to stop the test on a mismatch, because the loop looks tables up by name and keysOf
    // would dereference a null result.
    ASSERT_EQ(tableNames(loaded), tables);
    for (size_t table = 0; table < tables.size(); ++table)
        EXPECT_EQ(keysOf(loaded.getTable(tables[table].c_str())), variables[table]) << table;

    // The form writes an ampersand as it stands, so only a file without one is XML.
    VyEditParameters plain;
    for (const CString& text : textsXmlHolds()) {
        // Skipping these texts leaves one key for each of the others, all in the Standard table.
        if (text.Find(L'&') < 0)
            plain.addData(plain.getTable(L"Standard"), L"K" + text, L"D" + text);
    }
    ASSERT_TRUE(plain.saveParameters(path, false));
    const auto keys = parsedXml(path, L"//Standard/Key");
    ASSERT_TRUE(keys) << readBytes(path);
    // One less than the list, so exactly one text may contain an ampersand. The next line also
    // needs the first text to be without one, or the first key would belong to another text.
    EXPECT_EQ(keys->size(), textsXmlHolds().size() - 1);
    EXPECT_EQ(keys->front(), L"K" + std::wstring(textsXmlHolds().front().view()));
}

TEST_F(ParameterData, ATextThatXmlCannotHoldFailsTheSaveWithItsMessageAndKeepsTheOldFile) {
    const CString path = sandbox.path(L"refused.xml");
    for (const auto& [kind, text] : textsXmlCannotHold()) {
        // Each round puts the text into one field only, 0 for the table name, 1 for the key and 2
        // for the data, so the message can be tied to that field.
        for (const int field : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << kind << " in field " << field);
            VyEditParameters editor;
            VyTreeNode* table = field == 0 ? editor.addTable(L"T" + text, false) : editor.getTable(L"Standard");
            // The plain values are wrapped in CString so that both branches of each conditional
            // have the same type.
            editor.addData(table, field == 1 ? L"K" + text : CString(L"Key"), field == 2 ? L"D" + text : CString(L"1"));
            // The file is given known content again before each save, so any write, even a partial
            // one, would show. The messages are cleared as well, since exactly one is expected per
            // round.
            writeBytes(path, "old");
            sandbox.messageLines.clear();
            EXPECT_FALSE(editor.saveParameters(path, false));
            EXPECT_EQ(readBytes(path), "old");
            // Indexed by field: the prefix the text was given above, then the element the message
            // must name. For field 1 that is a text starting with K in element "Key".
            const wchar_t* const texts[][2] = {{L"T", L"Name"}, {L"K", L"Key"}, {L"D", L"Data"}};
            EXPECT_EQ(sandbox.messageLines,
                      std::vector<CString>{L"The file " + path + L" was not written and is as it was: the text " +
                                           shownInMessage(texts[field][0] + text) + L" of element \"" +
                                           texts[field][1] + L"\" " + holdingWhatXmlCannotHold(text) + L"."});
        }
    }
}
