/*
 * Checks how XML documents and trees become files, what the reader takes back in, and how texts
 * that XML cannot hold are refused. A document passes its content to a VyTextFile, which goes to
 * disk in the sandbox; reading takes the same way back. VyDatabase::xmlOut writes a tree straight
 * to a path, and its bytes are held against literal text and against a document built from the
 * same nodes. The two routes refuse differently: xmlOut returns false and leaves a message, while
 * a text file filled from a bad document throws when it is written. In both cases the earlier file
 * keeps its content.
 */
#include "base/VyDatabase.h"
#include "base/VyTextEntry.h"
#include "base/VyTextFile.h"
#include "base/VyTime.h"
#include "base/VyXMLFile.h"
#include "platform/files/Paths.h"
#include "tests/support/HostTest.h"
#include "tests/support/XmlParser.h"

#include <algorithm>

namespace {

class XmlFile : public HostTest {
public:
    // Returns the raw bytes from disk, so that encoding, tabs and line ends are part of every
    // comparison. A test that needs two files side by side must pass a name, since the default
    // name is written over.
    std::string written(VyXMLFile& document, const CString& name = L"document.xml") {
        VyTextFile file;
        document.copyContentTo(&file);
        const CString path = sandbox.path(name);
        EXPECT_TRUE(file.write(path));
        return readBytes(path);
    }

    /// Reads a document from the bytes of a file, as callers do.
    void read(VyXMLFile& document, std::string_view bytes) {
        const CString path = sandbox.path(L"read.xml");
        writeBytes(path, bytes);
        VyTextFile file;
        // An ASSERT leaves only this helper and not the test that called it, so after a failed
        // read the test goes on with whatever the document holds.
        ASSERT_TRUE(file.read(path));
        ASSERT_TRUE(document.copyContentFrom(&file));
    }
};

// The line end is included, so the constant can stand directly before the output of lines(). Code
// that compares single lines of a text file must leave it off.
const char* const Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

std::string lines(std::initializer_list<const char*> items) {
    std::string text;
    for (const char* item : items)
        text += std::string(item) + "\r\n";
    return text;
}

} // namespace

TEST_F(XmlFile, WritesOneElementOrTextToALine) {
    VyXMLFile document;
    // The root key names the outermost element and the format URL becomes its xmlns attribute.
    document.setRootKey(L"Map");
    document.setFormatURL(L"urn:trabex:map");
    VyXMLChildEntry* section = document.addChild(L"Section");
    section->addAtrribute(L"name", L"HEA 200");
    section->addAtrribute(L"kind", L"I");
    // A child without any data closes itself as <Empty/>, whereas data with an empty text, as in
    // Blank below, gives a start and an end tag.
    section->addChild(L"Empty");
    section->addData(L"Weight", L"42.3");
    VyXMLChildEntry* notes = section->addChild(L"Notes");
    // One text stays on the line of its tags. With a second one, each text moves to a line of its
    // own, one tab deeper than the element.
    notes->addData(L"first");
    notes->addData(L"second");
    document.addData(L"Grade", L"Stahl für Träger");
    document.addData(L"Blank", L"");
    // Data without a name is dropped silently: no line for it appears in the expected output.
    document.addData(L"", L"dropped");

    EXPECT_EQ(written(document), Declaration + lines({
                                                   "<Map xmlns=\"urn:trabex:map\">",
                                                   "\t<Section name=\"HEA 200\" kind=\"I\">",
                                                   "\t\t<Empty/>",
                                                   "\t\t<Weight>42.3</Weight>",
                                                   "\t\t<Notes>",
                                                   "\t\t\tfirst",
                                                   "\t\t\tsecond",
                                                   "\t\t</Notes>",
                                                   "\t</Section>",
                                                   "\t<Grade>Stahl f&#252;r Tr&#228;ger</Grade>",
                                                   "\t<Blank></Blank>",
                                                   "</Map>",
                                               }));
}

TEST_F(XmlFile, ReadsBackWhatItWrote) {
    VyXMLFile original;
    original.setFormatURL(L"urn:x");
    VyXMLChildEntry* beam = original.addChild(L"Beam");
    beam->addAtrribute(L"id", L"B1");
    beam->addData(L"Grade", L"S355 ø");
    beam->addData(L"Empty", L"");
    beam->addChild(L"Nothing");
    original.addData(L"Count", L"3");
    const std::string bytes = written(original);

    VyXMLFile document;
    read(document, bytes);
    EXPECT_EQ(document.getDeclaration(), L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    EXPECT_EQ(document.getFormatURL(), L"urn:x");
    // No root key was set before writing, so this is the default name, read back from the file.
    EXPECT_EQ(document.getRoot()->getName(), L"root");
    EXPECT_EQ(document.getRoot()->getTagExtension(), L"");
    // Names of elements and attributes are found regardless of case, here and in the lookups
    // below.
    const VyXMLChildEntry* read = document.getChild(L"BEAM");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getAttributeValue(L"ID"), L"B1");
    EXPECT_EQ(read->getAttributes(), 1);
    CString value = L"x";
    EXPECT_TRUE(read->getData(L"grade", value));
    EXPECT_EQ(value, L"S355 ø");
    // The empty text survives the round trip as one data entry, so getData succeeds and overwrites
    // the earlier value. Nothing came back from a self-closing tag, has no entry, and makes
    // getData return false.
    EXPECT_TRUE(read->getData(L"Empty", value));
    EXPECT_EQ(value, L"");
    EXPECT_EQ(read->getChild(L"Empty")->getDataEntries(), 1);
    EXPECT_EQ(read->getChild(L"Nothing")->getDataEntries(), 0);
    EXPECT_FALSE(read->getData(L"Nothing", value));
    EXPECT_TRUE(document.getData(L"count", value));
    EXPECT_EQ(value, L"3");
    EXPECT_TRUE(read->isChild(L"beam"));

    // Written again, the root has lost its format.
    EXPECT_EQ(written(document, L"again.xml").substr(strlen(Declaration), 7), "<root>\r");
}

TEST_F(XmlFile, ReadsAttributesOnlyInDoubleQuotesAndOnlyTextBeforeEndTags) {
    VyXMLFile document;
    // The input mixes forms the writer does not produce: single quotes, values without quotes, an
    // attribute without a name, loose text before a tag, and a text that runs over two lines.
    read(document, lines({
                       "<?xml version=\"1.0\"?>",
                       "",
                       "<doc xmlns=\" urn:a \" lang=x>",
                       "<a one='1' two=\"2\"/>",
                       "<b a=1 b=\"2\" =\"3\" c=\"4\" tail/>",
                       "lost<c>kept</c><d>first",
                       "second</d>",
                       "<e>Gr&#246;&#223;e &#60;</e>",
                       "</doc>",
                   }));
    EXPECT_EQ(document.getFormatURL(), L"urn:a");
    const VyXMLChildEntry* root = document.getRoot();
    EXPECT_EQ(root->getName(), L"doc");
    // The root counts no attribute: xmlns goes to the format URL, trimmed, and lang=x is dropped
    // for want of double quotes.
    EXPECT_EQ(root->getAttributes(), 0);
    const VyXMLChildEntry* a = root->getChild(L"a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAttributes(), 1);
    // Single quotes do not end a value. It runs on to the next closing double quote, swallows the
    // second attribute and loses the double quotes on the way.
    EXPECT_EQ(a->getAttributeValue(L"one"), L"'1' two=2");
    EXPECT_EQ(a->getAttributeValue(L"two"), L"");
    const VyXMLChildEntry* b = root->getChild(L"b");
    ASSERT_TRUE(b);
    // From a=1 the value runs to the quote after 2, giving one attribute. The nameless "3" and the
    // bare word tail are dropped, and c is the second.
    EXPECT_EQ(b->getAttributes(), 2);
    EXPECT_EQ(b->getAttributeValue(L"a"), L"1 b=2");
    EXPECT_EQ(b->getAttributeValue(L"c"), L"4");
    CString value;
    EXPECT_TRUE(root->getData(L"c", value));
    EXPECT_EQ(value, L"kept");
    // The word lost stands before a start tag and not before an end tag, so it belongs to no
    // element.
    EXPECT_EQ(root->getDataEntries(), 0);
    const VyXMLChildEntry* d = root->getChild(L"d");
    ASSERT_TRUE(d);
    // Each line of a text becomes an entry of its own, and getData without a name returns the
    // first.
    ASSERT_EQ(d->getDataEntries(), 2);
    EXPECT_TRUE(d->getData(value));
    EXPECT_EQ(value, L"first");
    EXPECT_TRUE(root->getData(L"e", value));
    // References to letters are decoded, but the one for the less-than sign stays as written.
    EXPECT_EQ(value, L"Größe &#60;");
}

TEST_F(XmlFile, RefusesADocumentNestedTooDeep) {
    std::string deep = Declaration;
    // The loop includes its upper bound and so opens one element more than MaxDepth.
    for (int depth = 0; depth <= VyXMLFile::MaxDepth; ++depth)
        deep += "<e>";
    VyXMLFile document;
    const CString path = sandbox.path(L"deep.xml");
    writeBytes(path, deep);
    VyTextFile file;
    ASSERT_TRUE(file.read(path));
    EXPECT_FALSE(document.copyContentFrom(&file));
    // The refused document is left without any node, not with the levels read so far.
    EXPECT_EQ(document.elements().getNumNodes(), 0);

    // Cutting three characters removes one <e> and leaves exactly MaxDepth levels, which are
    // accepted. None of these elements is ever closed, so end tags are not required.
    writeBytes(path, deep.substr(0, deep.size() - 3));
    ASSERT_TRUE(file.read(path));
    document.clear();
    EXPECT_TRUE(document.copyContentFrom(&file));
}

TEST_F(XmlFile, MarksTheMachineExportWithItsOriginAndTime) {
    VyXMLFile document;
    document.addData(L"Part", L"P1");
    VyTextFile file;
    document.copyContentToZemanXML(&file);
    const VyTime now(languageEnglish);
    // The six lines are the declaration, two comments, the start of the root, the Part element and
    // the end of the root.
    ASSERT_EQ(file.getLines(), 6);
    EXPECT_EQ(file.getLineAt(0), L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    EXPECT_EQ(file.getLineAt(1), L"<!--XML file for Zeman SBA, created by Trabex ZOLDRIN edition [2026.1]-->");
    EXPECT_EQ(file.getLineAt(2), L"<!--Date of export: " + now.m_date + L",  Time of export: " + now.m_time + L"-->");
    EXPECT_EQ(file.getLineAt(3), L"<root>");
    EXPECT_EQ(file.getLineAt(4), L"\t<Part>P1</Part>");
}

// verify.sh checks the exported file with xmllint.
TEST_F(XmlFile, ExportsATreeWithEscapedNamesAndTexts) {
    VyDatabase database;
    database.setName(L"Plates & <bars>", L"1/2\" thick");
    // A node without content is written as a bare <Node/>, so the name Empty does not reach the
    // file. The same happens to Sub further down.
    database.insertNode(L"Empty");
    auto* parts = new VyTreeNode(L"Parts");
    parts->setHidden(true);
    auto* sub = new VyTreeNode(L"Sub");
    parts->insert(sub);
    auto* plate = new VyTextEntry(L"PL 1/2\"");
    plate->setIndex(7);
    parts->insert(plate);
    auto* hidden = new VyTextEntry(L"Träger");
    hidden->setHidden(true);
    parts->insert(hidden);
    // A plain leaf comes out as <Item/> but still counts, which makes the ItemCount 3.
    parts->insert(new VyTreeLeaf);
    database.insert(parts);
    const CString path = outputPath(L"tree.xml");
    ASSERT_TRUE(database.xmlOut(path));

    // The export writes the size of each class in memory. It depends on the build, so the expected
    // text takes it from sizeof rather than from a fixed number.
    const std::string node = std::to_string(sizeof(VyTreeNode));
    const std::string text = std::to_string(sizeof(VyTextEntry));
    // Markup characters become named entities and letters outside ASCII become numeric references.
    // Hidden entries are exported like the others and only marked with Yes.
    const std::string expected = Declaration +
                                 lines({
                                     "<root>",
                                     "\t<Header>",
                                     "\t\t<Name>Plates &amp; &lt;bars&gt;</Name>",
                                     "\t\t<Description>1/2&quot; thick</Description>",
                                     "\t\t<Version>1</Version>",
                                     "\t</Header>",
                                     "\t<Data>",
                                     "\t\t<Node/>",
                                     "\t\t<Node>",
                                     "\t\t\t<RTOBJClass>",
                                     "\t\t\t\t<Class>VyTreeNode</Class>",
                                     "\t\t\t\t<Schema>2147483649</Schema>",
                                 }) +
                                 "\t\t\t\t<Size>" + node + "</Size>\r\n" +
                                 lines({
                                     "\t\t\t</RTOBJClass>",
                                     "\t\t\t<Name>Parts</Name>",
                                     "\t\t\t<Version>1</Version>",
                                     "\t\t\t<NodeCount>1</NodeCount>",
                                     "\t\t\t<ItemCount>3</ItemCount>",
                                     "\t\t\t<Hidden>Yes</Hidden>",
                                     "\t\t\t<Node/>",
                                     "\t\t\t<Item>",
                                     "\t\t\t\t<RTOBJClass>",
                                     "\t\t\t\t\t<Class>VyTextEntry</Class>",
                                     "\t\t\t\t\t<Schema>2147483649</Schema>",
                                 }) +
                                 "\t\t\t\t\t<Size>" + text + "</Size>\r\n" +
                                 lines({
                                     "\t\t\t\t</RTOBJClass>",
                                     "\t\t\t\t<Name>PL 1/2&quot;</Name>",
                                     "\t\t\t\t<Version>1</Version>",
                                     "\t\t\t\t<Index>7</Index>",
                                     "\t\t\t\t<Hidden>No</Hidden>",
                                     "\t\t\t</Item>",
                                     "\t\t\t<Item>",
                                     "\t\t\t\t<RTOBJClass>",
                                     "\t\t\t\t\t<Class>VyTextEntry</Class>",
                                     "\t\t\t\t\t<Schema>2147483649</Schema>",
                                 }) +
                                 "\t\t\t\t\t<Size>" + text + "</Size>\r\n" +
                                 lines({
                                     "\t\t\t\t</RTOBJClass>",
                                     "\t\t\t\t<Name>Tr&#228;ger</Name>",
                                     "\t\t\t\t<Version>1</Version>",
                                     "\t\t\t\t<Index>0</Index>",
                                     "\t\t\t\t<Hidden>Yes</Hidden>",
                                     "\t\t\t</Item>",
                                     "\t\t\t<Item/>",
                                     "\t\t</Node>",
                                     "\t</Data>",
                                     "</root>",
                                 });
    EXPECT_EQ(readBytes(path), expected);
}

TEST_F(XmlFile, ExportsATreeAsItsDocumentWouldBeWritten) {
    // The tree's export gives the bytes of the document that its nodes make, written whole.
    const auto asDocument = [&](VyDatabase& database, const CString& name) {
        VyXMLFile document;
        document.setRootKey(L"root");
        VyXMLChildEntry* header = document.addChild(L"Header");
        VyXMLChildEntry* data = document.addChild(L"Data");
        header->addData(L"Name", name);
        header->addData(L"Description", L"");
        header->addData(L"Version", CString::formatted(L"%d", database.getFileVersion()));
        for (VyTreeNode* node : database.nodes().all<VyTreeNode>())
            node->xmlOut(data);
        return written(document, L"whole.xml");
    };
    const auto exported = [&](VyDatabase& database) {
        const CString path = sandbox.path(L"exported.xml");
        EXPECT_TRUE(database.xmlOut(path));
        return readBytes(path);
    };
    VyDatabase database;
    database.setName(L"Parts", L"");
    EXPECT_EQ(exported(database), asDocument(database, L"Parts")) << "no node";
    database.insertNode(L"Empty");
    auto* parts = new VyTreeNode(L"Träger <HEA>");
    for (int i = 0; i < 30; ++i) {
        // Every third entry has an empty name. The others carry an umlaut, an ampersand, quotes
        // and a character beyond the 16-bit range, which takes two units where wchar_t has 16
        // bits.
        auto* entry = new VyTextEntry(i % 3 ? CString::formatted(L"Ü-%d & \"%d\" \U0001D11E", i, i) : CString());
        // The product wraps within unsigned arithmetic. For i = 4 it is 4000000000, which read as
        // a signed number is -294967296, the value looked for at the end of the test.
        entry->setIndex(static_cast<unsigned>(i) * 1'000'000'000u);
        parts->insert(entry);
    }
    parts->insert(new VyTreeNode(L"Sub"));
    database.insert(parts);
    auto* nameless = new VyTreeNode(L"");
    nameless->insert(new VyTextEntry(L"only"));
    database.insert(nameless);
    const std::string bytes = exported(database);
    EXPECT_EQ(bytes, asDocument(database, L"Parts"));
    EXPECT_NE(bytes.find("<Index>-294967296</Index>"), std::string::npos) << "an index is written as a signed number";
}

namespace {

/// A node of a class of its own, which the export writes through the whole document.
class OwnNode : public VyTreeNode {
public:
    using VyTreeNode::VyTreeNode;
};

/// A tree that holds the text as its name, a node's name and a leaf's name.
void fillTree(VyDatabase& database, const CString& text, bool ownNodes) {
    database.setName(text, L"described");
    VyTreeNode* node = ownNodes ? new OwnNode(text) : new VyTreeNode(text);
    // The ordinary leaf comes before the one with the given text, so the names in the file read
    // text, text, plain, text. The parser test below relies on this order.
    node->insert(new VyTextEntry(L"plain"));
    node->insert(new VyTextEntry(text));
    database.insert(node);
}

} // namespace

TEST_F(XmlFile, TheTreeExportRefusesATextThatXmlCannotHoldAndKeepsTheOldFile) {
    const CString path = sandbox.path(L"tree.xml");
    // Own nodes take the route through the whole document and plain nodes the direct one. Both
    // must refuse with the same message.
    for (const bool ownNodes : {false, true}) {
        for (const auto& [kind, text] : textsXmlCannotHold()) {
            for (const int place : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << kind << " in place " << place << (ownNodes ? " of own nodes" : ""));
                VyDatabase database;
                database.setName(place == 0 ? text : CString(L"Tree"), L"");
                VyTreeNode* node = ownNodes ? new OwnNode(place == 1 ? text : CString(L"Node"))
                                            : new VyTreeNode(place == 1 ? text : CString(L"Node"));
                node->insert(new VyTextEntry(place == 2 ? text : CString(L"Leaf")));
                database.insert(node);
                // The old content is put back and the messages are cleared before every run, since
                // the checks below expect the bytes "old" and exactly one message.
                writeBytes(path, "old");
                sandbox.messageLines.clear();
                EXPECT_FALSE(database.xmlOut(path));
                EXPECT_EQ(readBytes(path), "old");
                const CString shown = shownInMessage(text);
                // The message names the place of the text. For a leaf it also gives the node that
                // holds it, so the entry can be found in a large tree.
                const CString value = place == 0   ? L"the tree's name " + shown
                                      : place == 1 ? L"the name " + shown + L" of a node"
                                                   : L"the name " + shown + L" of a leaf in node \"Node\"";
                EXPECT_EQ(sandbox.messageLines,
                          std::vector<CString>{L"The file " + path + L" was not written and is as it was: " + value +
                                               L" " + holdingWhatXmlCannotHold(text) + L"."});
                // The one file is tree.xml itself; a temporary file left by the failed export
                // would raise the count.
                EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files).size(), 1u) << "no file is left behind";
            }
        }
    }
}

TEST_F(XmlFile, TheTreeExportWritesLineEndsAsReferencesThatAnXmlParserReadsBack) {
    const CString path = sandbox.path(L"tree.xml");
    // The parser is strict about what XML cannot hold.
    for (const char* refused :
         {"<root>&#1;</root>", "<root>\x01</root>", "<root>&#55296;</root>", "<root>&#65534;</root>"}) {
        // These files must fail to parse, or a successful parse further down would prove little.
        // They cover a control character, as a reference and raw, a lone surrogate and a
        // noncharacter.
        writeBytes(path, Declaration + std::string(refused));
        EXPECT_FALSE(parsedXml(path, L"/root")) << refused;
    }
    for (const bool ownNodes : {false, true}) {
        for (const CString& text : textsXmlHolds()) {
            SCOPED_TRACE(testing::Message()
                         << testing::PrintToString(std::wstring(text.view())) << (ownNodes ? " of own nodes" : ""));
            VyDatabase database;
            fillTree(database, text, ownNodes);
            ASSERT_TRUE(database.xmlOut(path));
            const std::string bytes = readBytes(path);
            // A single raw CR or LF from a text would upset the balance. A raw CR LF pair would
            // not, but a parser turns that into one LF, so the comparison of the names below would
            // catch it.
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'))
                << "every line ends in CR LF and no text holds one";
            // A union of paths yields its nodes in document order: the header's name, the node's
            // name, then the two leaves.
            const auto names = parsedXml(path, L"/root/Header/Name | //Node/Name | //Item/Name");
            ASSERT_TRUE(names) << bytes;
            EXPECT_EQ(*names, (std::vector<std::wstring>{std::wstring(text.view()), std::wstring(text.view()), L"plain",
                                                         std::wstring(text.view())}));
        }
    }
}

TEST_F(XmlFile, ADocumentOrMachineExportThatHoldsACharacterXmlCannotHoldLeavesATextFileThatRefusesToBeWritten) {
    const CString path = sandbox.path(L"document.xml");
    for (const bool machine : {false, true}) {
        for (const auto& [kind, text] : textsXmlCannotHold()) {
            for (const int place : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << kind << " in place " << place << (machine ? " of the machine" : ""));
                VyXMLFile document;
                // The bad text goes in turn into the element name, the attribute value and the
                // element text, while the other two places stay valid. That way the message can
                // only come from the place under test.
                VyXMLChildEntry* part = document.addChild(place == 0 ? L"Part" + text : CString(L"Part"));
                part->addAtrribute(L"name", place == 1 ? text : CString(L"P1"));
                part->addData(L"Grade", place == 2 ? text : CString(L"S235"));
                VyTextFile file;
                // Copying reports nothing here. The text file keeps the refusal and raises it when
                // it is written.
                machine ? document.copyContentToZemanXML(&file) : document.copyContentTo(&file);
                writeBytes(path, "old");
                const CString value =
                    place == 0   ? L"the element name " + shownInMessage(L"Part" + text)
                    : place == 1 ? L"the value " + shownInMessage(text) + L" of attribute \"name\" of element \"Part\""
                                 : L"the text " + shownInMessage(text) + L" of element \"Grade\"";
                try {
                    file.write(path);
                    // Reached only if write returns without an exception, which would mean that
                    // the bad text had been accepted.
                    ADD_FAILURE() << "written";
                } catch (const CFileException& error) {
                    EXPECT_EQ(error.GetErrorMessage(), L"The file " + path + L" was not written and is as it was: " +
                                                           value + L" " + holdingWhatXmlCannotHold(text) + L".");
                }
                EXPECT_EQ(readBytes(path), "old");
                CString copied = L"stale";
                // The refusal outlasts the failed write: copying the content to a string fails as
                // well and empties the target, so the stale text does not survive.
                EXPECT_FALSE(file.copyTo(copied));
                EXPECT_EQ(copied, L"");

                // The same text file takes the next document.
                VyXMLFile next;
                next.addData(L"Part", L"P2");
                // Filling the file from a valid document replaces the refused content and lifts
                // the refusal, so the next write replaces "old".
                next.copyContentTo(&file);
                EXPECT_TRUE(file.write(path));
                EXPECT_NE(readBytes(path).find("<Part>P2</Part>"), std::string::npos);
            }
        }
    }
}

TEST_F(XmlFile, LineEndsInTextsAndAttributesTravelAsReferencesAndReadBackAsTheyWere) {
    // The document leaves markup to its callers, so the texts here hold none.
    for (const CString& text : textsXmlHolds()) {
        // Raw markup characters would break the file or change its structure, because unlike the
        // tree export a document does not escape them.
        if (text.FindOneOf(L"&<>\"") >= 0)
            continue;
        SCOPED_TRACE(testing::PrintToString(std::wstring(text.view())));
        VyXMLFile original;
        VyXMLChildEntry* part = original.addChild(L"Part");
        // The same text goes into an attribute, a text between its tags, and, in Notes, a text on
        // a line of its own. The second entry there is what forces the separate lines.
        part->addAtrribute(L"name", text);
        part->addData(L"Grade", text);
        VyXMLChildEntry* notes = part->addChild(L"Notes");
        notes->addData(text);
        notes->addData(L"second");
        for (const bool machine : {false, true}) {
            VyTextFile file;
            machine ? original.copyContentToZemanXML(&file) : original.copyContentTo(&file);
            const CString path = sandbox.path(machine ? L"machine.xml" : L"document.xml");
            ASSERT_TRUE(file.write(path));
            const std::string bytes = readBytes(path);
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
            const auto parsed = parsedXml(path, L"/root/Part/@name | /root/Part/Grade");
            ASSERT_TRUE(parsed) << bytes;
            // A tab stays as it is, as older files hold it; a parser reads it in an attribute as a blank.
            std::wstring attribute(text.view());
            // XML parsers turn a raw tab in an attribute into a blank, so the expected attribute
            // is adjusted. The element text keeps its tab and is compared unchanged.
            std::ranges::replace(attribute, L'\t', L' ');
            EXPECT_EQ(*parsed, (std::vector<std::wstring>{attribute, std::wstring(text.view())}));
        }

        VyXMLFile document;
        read(document, written(original));
        const VyXMLChildEntry* read = document.getChild(L"Part");
        ASSERT_TRUE(read);
        // The document's own reader does not turn the tab into a blank, so here the attribute must
        // equal the original text exactly.
        EXPECT_EQ(read->getAttributeValue(L"name"), text);
        CString value;
        EXPECT_TRUE(read->getData(L"Grade", value));
        EXPECT_EQ(value, text);
        ASSERT_TRUE(read->getChild(L"Notes"));
        EXPECT_TRUE(read->getChild(L"Notes")->getData(value));
        EXPECT_EQ(value, text) << "a text alone on its line";
    }
}
