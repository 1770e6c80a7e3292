/*
 * Exercises three tree-based formats: the database, the DBF table and XML. Writers fill a
 * structure with mixed kinds of content and save it; readers load it into a new object and visit
 * what they find, adding up text lengths so that the values are really used. XML takes one step
 * more, as the document passes its content to and from a text file that does the actual reading
 * and writing.
 */
#include "base/VyDatabase.h"
#include "base/VyDbfFile.h"
#include "base/VyFieldEntry.h"
#include "base/VyTextEntry.h"
#include "base/VyTextFile.h"
#include "base/VyXMLFile.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeTree(const CString& path) {
    VyDatabase database;
    database.setName(L"Parts", L"Hall 3");
    database.insert(new VyFieldEntry(L"NAME", CString(L"HEA 200")), CString(L"Beams"));
    database.insert(new VyFieldEntry(L"COUNT", 4), CString(L"Beams"));
    database.insert(new VyFieldEntry(L"LENGTH", 1250.5, true), CString(L"Beams"));
    // The unsigned literal and the code mark this value as a date, unlike the plain integer used
    // for COUNT.
    database.insert(new VyFieldEntry(L"DATE", 20260101u, DateCode), CString(L"Beams"));
    database.insert(new VyTextEntry(L"note"), CString(L"Notes"));
    database.insert(new VyTextEntry(L"second"), CString(L"Notes"));
    database.write(path);
}

bool readTree(const CString& path) {
    VyDatabase database;
    if (!database.read(path))
        return false;
    size_t characters = 0;
    VyTreeLeaf* leaf = nullptr;
    // Passing true starts the walk and false continues it from the leaf found last, so leaf must
    // not be changed in between.
    for (bool more = database.nextIteratingLeaf(leaf, true); more; more = database.nextIteratingLeaf(leaf, false))
        characters += leaf->getPath(L'/').GetLength();
    return characters > 0 || database.getNumNodes() >= 0;
}

void writeTable(const CString& path) {
    VyDbfFile table;
    table.addField(DbfCharacter, L"NAME", 8, 0);
    table.addField(DbfNumeric, L"COUNT", 4, 0);
    table.addField(DbfCharacter, L"MATERIAL", 5, 0);
    // Offsets and record length depend on the complete field list, so they are computed after the
    // last addField and before records are added. The three fields take 8 + 4 + 5 = 17 characters.
    table.calculateOffsets();
    table.calculateRecordLength();
    for (const char* name : {"HEA 200", "IPE 300"}) {
        VyDbfRecord* record = table.addRecord();
        record->setValue(DbfCharacter, L"NAME", name);
        record->setValue(DbfCharacter, L"MATERIAL", "S235");
    }
    // One record is marked invalid, so that the file holds both kinds.
    table.getRecord(1)->setValid(false);
    table.write(path);
}

bool readTable(const CString& path) {
    VyDbfFile table;
    try {
        if (!table.read(path))
            return false;
    } catch (const CException&) {
        // A refusal may come as an exception as well as a false result, and both mean the same
        // here.
        return false;
    }
    // A DBF field states its length in one byte, so 255 characters and the terminator are the most
    // that is needed.
    char text[256];
    size_t characters = 0;
    for (unsigned record = 0; record < table.getRecordCount(); ++record) {
        for (unsigned field = 0; field < table.getFieldCount(); ++field) {
            // The text is measured only after a successful call, since the buffer is otherwise
            // unset or still holds the previous field.
            if (table.getValue(record, field, text))
                characters += strlen(text);
        }
    }
    // A table without records is accepted, but one with records must give at least one character.
    return characters > 0 || table.getRecordCount() == 0;
}

void writeDocument(const CString& path) {
    VyXMLFile document;
    document.setFormatURL(L"urn:trabex:map");
    VyXMLChildEntry* section = document.addChild(L"Section");
    section->addAtrribute(L"name", L"HEA 200");
    section->addData(L"Grade", L"S235 für Träger");
    VyXMLChildEntry* notes = section->addChild(L"Notes");
    notes->addData(L"first");
    notes->addData(L"second");
    notes->addChild(L"Empty");
    VyTextFile file;
    document.copyContentTo(&file);
    file.write(path);
}

// Adds up an element's name length, attribute count and data, then calls itself for the child
// elements, so the recursion goes as deep as the document is nested. For the Notes element written
// above, names and data give 5 + 5 + 6 + 5 = 21.
size_t measure(const VyXMLChildEntry* element) {
    size_t size = element->getName().GetLength() + element->getAttributes();
    for (const VyXMLDataEntry* entry : element->leaves().all<VyXMLDataEntry>())
        size += entry->getData().GetLength() + entry->getAttributeName().GetLength();
    for (const VyXMLChildEntry* child : element->nodes().all<VyXMLChildEntry>())
        size += measure(child);
    return size;
}

bool readDocument(const CString& path) {
    VyTextFile file;
    VyXMLFile document;
    // The text file has to be read before the document can take its content, and either step may
    // refuse.
    if (!file.read(path) || !document.copyContentFrom(&file))
        return false;
    size_t size = 0;
    for (const VyXMLChildEntry* element : document.elements().nodes().all<VyXMLChildEntry>())
        size += measure(element);
    return size > 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Tree, DamagedFile,
                         testing::Values(FileReader{"TreeDatabase", L"parts.vdb", writeTree, readTree,
                                                    ThoroughMutations},
                                         FileReader{"DbfTable", L"parts.dbf", writeTable, readTable, ThoroughMutations},
                                         FileReader{"XmlDocument", L"map.xml", writeDocument, readDocument}),
                         readerName);
