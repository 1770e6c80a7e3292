/*
 * Measures the tree, XML, text and dBase classes of base on generated data. writeDocument and
 * readDocument carry the XML benchmarks, with SystemDocument as the yardstick for time and memory
 * and joinLines for a file that has nearly everything on one line. The tree and dbf benchmarks
 * build, store and reload data of growing size. The two export benchmarks write one flat tree of
 * RecordField leaves and set the time for this against reading the same file back.
 */
#include "base/VyDatabase.h"
#include "base/VyDbfFile.h"
#include "base/VyFieldEntry.h"
#include "base/VyTextFile.h"
#include "base/VyXMLFile.h"
#include "bench/Benchmark.h"
#include "platform/core/Encoding.h"

#include <cstring>

#include <ole2.h>

#include <msxml2.h>

namespace {

constexpr int Elements = 150'000;
constexpr int ChildrenPerPart = 9; ///< With the part itself, ten elements a part.

/// A document of `elements` elements: parts with an attribute and nine texts each.
void writeDocument(const CString& path, int elements) {
    VyXMLFile document;
    document.setRootKey(L"Parts");
    // 150,000 elements make 15,000 parts with 135,000 texts. The root is not counted.
    for (int part = 0; part < elements / (ChildrenPerPart + 1); ++part) {
        VyXMLChildEntry* element = document.addChild(L"Part");
        element->addAtrribute(L"id", CString::formatted(L"P%d", part));
        for (int child = 0; child < ChildrenPerPart; ++child)
            element->addData(CString::formatted(L"Field%d", child), CString::formatted(L"Value %d", part + child));
    }
    VyTextFile file;
    document.copyContentTo(&file);
    require(file.write(path), "the document was written");
}

/// The same document with all its elements on one line.
void joinLines(const CString& path) {
    VyTextFile file;
    require(file.read(path), "the document was read");
    CString joined;
    for (int line = 1; line < file.getLines(); ++line)
        joined += CString(file.getLineAt(line)).Trim();
    VyTextFile one;
    one.writeLine(file.getLineAt(0));
    one.writeLine(joined);
    require(one.write(path), "the line was written");
}

int countParts(const VyXMLFile& document) {
    // A document without a root counts as 0 parts, so the caller's check fails instead of a null
    // pointer being followed.
    const VyXMLChildEntry* root = VyXMLChildEntry::cast(document.elements().getFirstNode());
    return root ? root->getNumNodes() : 0;
}

std::unique_ptr<VyXMLFile> readDocument(const CString& path) {
    auto document = std::make_unique<VyXMLFile>();
    // The text file is gone when the function returns, so xml.memory sees the document alone.
    // Reading the file and parsing it both belong to the time, as they do for the DOM's load.
    VyTextFile file;
    require(file.read(path), "the document was read");
    require(document->copyContentFrom(&file), "the document was accepted");
    return document;
}

/// The system's XML DOM.
class SystemDocument {
public:
    SystemDocument() {
        // COM must be initialised on the thread before the DOM object can be created.
        CoInitialize(nullptr);
        CLSID id;
        require(SUCCEEDED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &id)), "the system has an XML DOM");
        require(SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                           reinterpret_cast<void**>(&m_document))),
                "the XML DOM starts");
        // Without this, load could return while parsing still goes on, and both the time and the
        // count of parts would be too small.
        m_document->put_async(VARIANT_FALSE);
    }
    ~SystemDocument() { m_document->Release(); }
    // The object holds one reference to the DOM. A copy would release the same reference a second
    // time.
    SystemDocument(const SystemDocument&) = delete;
    SystemDocument& operator=(const SystemDocument&) = delete;

    void load(const CString& path) {
        VARIANT source;
        VariantInit(&source);
        source.vt = VT_BSTR;
        // The variant owns the string from here on, and VariantClear frees it because vt says
        // VT_BSTR.
        source.bstrVal = SysAllocString(path);
        VARIANT_BOOL loaded = VARIANT_FALSE;
        m_document->load(source, &loaded);
        VariantClear(&source);
        require(loaded == VARIANT_TRUE, "the XML DOM loaded the document");
    }
    long parts() {
        // Needs a loaded document, as there is no root element before that. Both getters hand out
        // a reference of their own, which must be released here. By default the DOM drops blanks
        // between elements, so the length counts the parts alone.
        IXMLDOMElement* root = nullptr;
        m_document->get_documentElement(&root);
        IXMLDOMNodeList* children = nullptr;
        root->get_childNodes(&children);
        long count = 0;
        children->get_length(&count);
        children->Release();
        root->Release();
        return count;
    }

private:
    IXMLDOMDocument* m_document = nullptr;
};

const Benchmark xmlRead("xml.read", 1, [](Sandbox& sandbox) {
    const CString path = sandbox.path(L"parts.xml");
    writeDocument(path, Elements);
    return compare(
        [&](Stopwatch& stopwatch) {
            std::unique_ptr<VyXMLFile> document;
            stopwatch.time([&] { document = readDocument(path); });
            require(countParts(*document) == Elements / 10, "every part was read");
        },
        [&](Stopwatch& stopwatch) {
            SystemDocument document;
            // Creating the DOM object stays outside the timed span, and only loading is measured.
            stopwatch.time([&] { document.load(path); });
            require(document.parts() == Elements / 10, "the DOM read every part");
        });
});

const Benchmark xmlMemory("xml.memory", 1, [](Sandbox& sandbox) {
    const CString path = sandbox.path(L"parts.xml");
    writeDocument(path, Elements);
    Measurement measurement{0, 0, "MB"};
    {
        // Loading once beforehand lets the DOM make its one-time allocations now, so that they do
        // not count in the difference taken below.
        SystemDocument warm;
        warm.load(path);
    }
    {
        const double before = heapBytes();
        // The document must still be alive when the heap is measured again in the next line. The
        // end of the block frees it before the next measurement starts.
        const std::unique_ptr<VyXMLFile> document = readDocument(path);
        measurement.ours = (heapBytes() - before) / 1e6;
        require(countParts(*document) == Elements / 10, "every part was read");
    }
    {
        const double before = heapBytes();
        // The DOM object is created after the first reading, so its own memory counts along with
        // the document's.
        SystemDocument document;
        document.load(path);
        measurement.reference = (heapBytes() - before) / 1e6;
        require(document.parts() == Elements / 10, "the DOM read every part");
    }
    return measurement;
});

const Benchmark xmlOneLine("xml.oneline.growth", 20, [](Sandbox& sandbox) {
    const CString large = sandbox.path(L"large.xml");
    const CString small = sandbox.path(L"small.xml");
    writeDocument(large, Elements);
    writeDocument(small, Elements / 10);
    joinLines(large);
    joinLines(small);
    return growth(Elements, [&](Stopwatch& stopwatch, int size) {
        std::unique_ptr<VyXMLFile> document;
        // Whatever size is not Elements gets the small file, which has 15,000 elements. The check
        // below thus holds for the full size, with 15,000 parts, and for a tenth of it, with
        // 1,500.
        stopwatch.time([&] { document = readDocument(size == Elements ? large : small); });
        require(countParts(*document) == size / 10, "every part was read");
    });
});

const Benchmark treeGrowth("tree.growth", 20, [](Sandbox& sandbox) {
    constexpr int Nodes = 100;
    return growth(1000, [&](Stopwatch& stopwatch, int fields) {
        VyDatabase database;
        stopwatch.time("insert", [&] {
            for (int node = 0; node < Nodes; ++node) {
                // The names run from Node 100 down to Node 1, so sorting has to turn the order
                // round.
                const CString name = CString::formatted(L"Node %d", Nodes - node);
                // 7919 shares no factor with 1,000, so each field name comes up once but out of
                // order: F0, F919, F838 and so on.
                for (int field = 0; field < fields; ++field)
                    database.insert(new VyFieldEntry(CString::formatted(L"F%d", (field * 7919) % fields), field), name);
            }
        });
        stopwatch.time("sort", [&] { database.sortNodes(SortIncreasing, 0); });
        const CString path = sandbox.path(CString::formatted(L"tree%d.vdb", fields));
        stopwatch.time("store", [&] { require(database.write(path), "the tree was written"); });
        VyDatabase loaded;
        stopwatch.time("load", [&] { require(loaded.read(path), "the tree was read"); });
        require(loaded.getNumNodes() == Nodes && loaded.getFirstNode()->getNumLeaves() == fields, "all came back");
        // Sorting took place before the tree was written, so this also shows that the file keeps
        // the order.
        require(loaded.getFirstNode()->getName() == L"Node 1", "the nodes were sorted");
        require(loaded.getFirstNode()->getFirstLeaf()->getName() == L"F0", "the fields were sorted");
    });
});

const Benchmark dbfGrowth("dbf.growth", 20, [](Sandbox& sandbox) {
    constexpr int Fields = 10;
    return growth(100'000, [&](Stopwatch& stopwatch, int records) {
        const CString path = sandbox.path(CString::formatted(L"table%d.dbf", records));
        stopwatch.time("write", [&] {
            VyDbfFile table;
            std::vector<VyDbfField*> fields;
            for (int field = 0; field < Fields; ++field)
                fields.push_back(table.addField(DbfCharacter, CString::formatted(L"FIELD%d", field), 12, 0));
            // Offsets and record length follow from the fields, so they are worked out after the
            // last addField and before the first record.
            table.calculateOffsets();
            table.calculateRecordLength();
            char text[16];
            for (int record = 0; record < records; ++record) {
                VyDbfRecord* row = table.addRecord();
                for (int field = 0; field < Fields; ++field) {
                    // The longest value, R99999F9, has 8 characters and fits both the buffer and
                    // the field width of 12.
                    std::snprintf(text, sizeof text, "R%dF%d", record, field);
                    row->setValue(fields[field], text);
                }
            }
            require(table.write(path), "the table was written");
        });
        VyDbfFile table;
        size_t characters = 0;
        stopwatch.time("read", [&] {
            require(table.read(path), "the table was read");
            // getValue is not told the buffer's size, so there must be room for the 12 characters
            // of a field and the closing zero.
            char text[16];
            for (unsigned record = 0; record < table.getRecordCount(); ++record) {
                for (unsigned field = 0; field < Fields; ++field) {
                    if (table.getValue(record, field, text))
                        characters += std::strlen(text);
                }
            }
        });
        require(table.getRecordCount() == static_cast<unsigned>(records), "every record came back");
        // Values come back filled up to the field width, so even R0F0 counts 12 characters.
        // 100,000 records of 10 fields give 12,000,000.
        require(characters == static_cast<size_t>(records) * Fields * 12, "every value came back");
    });
});

constexpr int ExportedLeaves = 100'000;

/// A field leaf that exports itself as one record of its name and a text.
class RecordField : public VyFieldEntry {
public:
    using VyFieldEntry::VyFieldEntry;

    // Declares the columns that dBaseOut fills by the same names. If the first cannot be added,
    // the second is not tried and the result is false.
    bool dBaseSet(VyDbfFile* table) override {
        return table->addField(DbfCharacter, NameColumn, 12, 0) && table->addField(DbfCharacter, TextColumn, 16, 0);
    }
    bool dBaseOut(VyDbfFile* table) override {
        VyDbfRecord* record = table->addRecord();
        // The encoded name is a temporary that lives to the end of this statement, long enough for
        // setValue to read it. F99999, the longest name, fits the width of 12.
        return record->setValue(DbfCharacter, NameColumn, encodeText(getName()).c_str()) &&
               record->setValue(DbfCharacter, TextColumn, "some text");
    }

private:
    static inline const CString NameColumn = L"NAME";
    static inline const CString TextColumn = L"TEXT";
};

/// One node of `leaves` record fields.
void fillFlatTree(VyDatabase& database, int leaves) {
    for (int leaf = 0; leaf < leaves; ++leaf)
        database.insert(new RecordField(CString::formatted(L"F%d", leaf), CString::formatted(L"Text %d", leaf)),
                        L"Fields");
}

const Benchmark xmlExport("xml.export", 1, [](Sandbox& sandbox) {
    VyDatabase database;
    fillFlatTree(database, ExportedLeaves);
    const CString path = sandbox.path(L"tree.xml");
    return compare(
        [&](Stopwatch& stopwatch) {
            // Removing the file first makes each run create it anew instead of replacing an older
            // one.
            DeleteFileW(path);
            stopwatch.time([&] { require(database.xmlOut(path), "the tree was exported"); });
        },
        [&](Stopwatch& stopwatch) {
            // The file is normally there from the first lambda. If not, it is exported here,
            // outside the timed span, so this side does not depend on the other having run.
            if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
                require(database.xmlOut(path), "the tree was exported");
            std::unique_ptr<VyXMLFile> document;
            stopwatch.time([&] { document = readDocument(path); });
            // Goes from the root to its first child, then to the element after that and to the
            // first node in there. A missing step leaves null for the rest, and the check then
            // fails without following it.
            const VyXMLChildEntry* root = VyXMLChildEntry::cast(document->elements().getFirstNode());
            const VyXMLChildEntry* header = root ? VyXMLChildEntry::cast(root->getFirstNode()) : nullptr;
            const VyXMLChildEntry* data = header ? VyXMLChildEntry::cast(header->getNextElement()) : nullptr;
            const VyXMLChildEntry* node = data ? VyXMLChildEntry::cast(data->getFirstNode()) : nullptr;
            // The node's class, name, version, counts and hidden flag come before its items.
            require(node && node->getNumNodes() == ExportedLeaves + 6, "every leaf was read back");
        });
});

const Benchmark dbfExport("dbf.export", 4, [](Sandbox& sandbox) {
    VyDatabase database;
    fillFlatTree(database, ExportedLeaves);
    const CString path = sandbox.path(L"tree.dbf");
    return compare(
        [&](Stopwatch& stopwatch) {
            DeleteFileW(path);
            stopwatch.time([&] { require(database.dBaseOut(path), "the tree was exported"); });
        },
        [&](Stopwatch& stopwatch) {
            if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
                require(database.dBaseOut(path), "the tree was exported");
            // The table is declared outside the timed lambda, so its records can be counted
            // afterwards and freeing them is not timed.
            VyDbfFile table;
            stopwatch.time([&] { require(table.read(path), "the table was read"); });
            // Each leaf adds exactly one record in dBaseOut, so the number of records equals the
            // number of leaves.
            require(table.getRecordCount() == static_cast<unsigned>(ExportedLeaves), "every record was read back");
        });
});

} // namespace
