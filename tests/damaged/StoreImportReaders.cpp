// What the template stores read besides their own archives: old template files, record tables and the drawing's
// records, and the text that comes back from the external editor.

#include "host/drawing/VyRevision.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/OldTemplateFiles.h"
#include "host/services/UnicodeFiles.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/damaged/DamagedFile.h"
#include "tests/store/RoofTemplate.h"

#include <cstring>

namespace {

/// Roofs whose old records hold the panel count and the slope.
class OldRoof : public Vy_RoofTemplate {
    DECLARE_SERIAL(OldRoof)
public:
    // Tells the store which old file belongs to this class and how long the data after each name
    // is. The length is 4 + 8 = 12 bytes, the two values without padding between them.
    void getOldFile(CString& key, CString& oldFileName, unsigned& size) override {
        key = L"ROOF";
        oldFileName = L"roofs.sts";
        size = sizeof(int32_t) + sizeof(double);
    }
    // The slope starts at offset 4, which need not be aligned for a double, so both values are
    // copied bytewise instead of being read through a cast pointer. The order and widths must
    // match getOldFile and writeOldFile. A panel count of zero or less refuses the record.
    bool getOldData(const uint8_t* bytes) override {
        std::memcpy(&panels, bytes, sizeof(int32_t));
        std::memcpy(&slope, bytes + sizeof(int32_t), sizeof(double));
        return panels > 0;
    }
};
IMPLEMENT_SERIAL(OldRoof, Vy_RoofTemplate, VERSIONABLE_SCHEMA | 3)

struct Roof {
    Vy_RoofTemplate entry;
    // The leaf is given the address of its sibling, so entry stays declared first: it is then
    // constructed before the leaf and destroyed after it.
    Vy_TreeTemplateEntry leaf{&entry};
};

/// Reads every value of the roofs, so that a damaged one would show.
double useAll(const Vy_RoofTemplate& roof) {
    return roof.slope + roof.panels + roof.cover.GetLength() + roof.name.GetLength();
}

// Writes two records back to back, with no header. Each is a name of fixed width followed by the
// 12 bytes that OldRoof reads, so the first record's data starts at sizeof padded.
void writeOldFile(const CString& path) {
    std::string bytes;
    for (const auto& [name, panels, slope] : {std::tuple{L"Hut", 3, 12.5}, {L"Barn", 6, 30.0}}) {
        wchar_t padded[OldTemplateNameLength] = {};
        // Copying one character less than the array holds keeps the last zero as terminator, and
        // the zeroed rest gives the same bytes on each run.
        std::wcsncpy(padded, name, OldTemplateNameLength - 1);
        bytes.append(reinterpret_cast<const char*>(padded), sizeof padded);
        bytes += Bytes().i32(panels).f64(slope).str();
    }
    writeBytes(path, bytes);
}

// Needs no path, because the list is asked for the bare name roofs.sts, the same name that OldRoof
// reports and the suite registers.
bool readOldFile(const CString&) {
    Vy_MenuTemplate list;
    if (!list.setFromOldData(RUNTIME_CLASS(OldRoof), L"roofs.sts", false))
        return false;
    double sum = 0;
    for (const Vy_TemplateEntry* entry = list.getFirstEntry(); entry;
         entry = Vy_TemplateEntry::cast_c(entry->getNextElement()))
        sum += useAll(*dynamicDowncast<Vy_RoofTemplate>(const_cast<Vy_TemplateEntry*>(entry)));
    // A slope that is not a number makes the sum one too, and the comparison is then false.
    return sum > 0;
}

void writeEditorText(const CString& path) {
    // The euro sign lies outside Latin-1, so the text cannot be kept in that encoding.
    WriteUnicodeStringToFile(path, L"Wall \u00C4 3\r\n\u20AC 12,5\r\n");
}

bool readEditorText(const CString& path) {
    CString text;
    return ReadUnicodeStringFromFile(path, text) && text.GetLength() >= 0;
}

// The transfer saves whatever roof.entry holds at the moment of the call. Changing the entry
// between the two saves therefore gives two different templates in two folders: the slope becomes
// 5 for Flat, while the cover stays the same.
void writeTreeTable(const CString&) {
    Roof roof;
    Vy_TreeMenuTransfer transfer(L"Roof", &roof.leaf);
    roof.entry.cover = L"Sandwich \u00C4";
    transfer.saveCurrentEntryAs(L"Halls/North", L"Steep", true);
    roof.entry.slope = 5;
    transfer.saveCurrentEntryAs(L"Sheds", L"Flat", true);
    transfer.saveAllTemplates(RecordTable);
}

bool readTreeTable(const CString&) {
    Roof roof;
    Vy_TreeMenuTransfer transfer(L"Roof", &roof.leaf);
    if (!transfer.loadAllTemplates(RecordTable))
        return false;
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    for (const CString& name : names) {
        // A successful call fills roof.entry through the leaf given to the transfer. Names that
        // cannot be set are passed over, since a damaged table may still list them.
        if (transfer.setCurrentEntryFrom(name))
            useAll(roof.entry);
    }
    return transfer.getCount() > 0;
}

void writeFlatTable(const CString&) {
    Vy_RoofTemplate roof;
    Vy_MenuTransfer transfer(L"Flat", &roof);
    transfer.saveCurrentEntryAs(L"Steep", true);
    roof.slope = 5;
    roof.cover = L"Sandwich \u00C4";
    transfer.saveCurrentEntryAs(L"Flat", true);
    transfer.saveAllTemplates(RecordTable);
}

bool readFlatTable(const CString& path) {
    Vy_RoofTemplate roof;
    Vy_MenuTransfer transfer(L"Flat", &roof);
    // Takes the table's path directly, whereas readTreeTable lets the transfer find its file from
    // the name Roof.
    if (!transfer.loadDBaseTemplateData(path))
        return false;
    // These are the two names writeFlatTable saved. Losing one of them is accepted as long as the
    // transfer still counts an entry.
    for (const wchar_t* name : {L"Steep", L"Flat"}) {
        if (transfer.setCurrentEntryFrom(name))
            useAll(roof);
    }
    return transfer.getCount() > 0;
}

/// The drawing keeps a template as a record whose bytes are the entry's own archive: those bytes are the file here.
void writeDrawingRecord(const CString& path) {
    Vy_RoofTemplate roof;
    roof.setName(L"Ridge", L"");
    roof.cover = L"Sandwich \u00C4";
    CMemFile memory;
    CArchive archive(&memory, CArchive::store);
    roof.Serialize(archive);
    // The archive buffers what is written, so it has to be closed before the memory file's bytes
    // are taken.
    archive.Close();
    writeBytes(path, {reinterpret_cast<const char*>(memory.bytes().data()), memory.bytes().size()});
}

bool readDrawingRecord(const CString& path) {
    // Start from a new drawing, so that the lookup below meets the record entered here and not one
    // from an earlier call.
    RizuriDA::newDrawing();
    const std::string bytes = readBytes(path);
    RizuriDA::Vy_DataRecord record(RizuriDA::Vy_DataRecord::TemplateRecord);
    record.setInt16(0, 1);
    record.setString(0, L"Ridge");
    record.setString(1, L"");
    // This path is the one setCurrentEntryFrom asks for below, so the two have to change together.
    record.setString(2, L"Halls/Ridge");
    // The name and path fields are set intact, and the file's bytes go in as the raw part, so
    // damage reaches the entry's archive alone.
    record.setRawBytes(bytes.data(), bytes.size());
    uint64_t id = 0;
    RizuriDA::VyRevision::getTemplateDataEntryId(id, record, L"Roof", true);
    Roof roof;
    Vy_TreeMenuTransfer transfer(L"Roof", &roof.leaf);
    transfer.enableSourceMode(false, true, true, false);
    // The drawing has to be the current source before the entry is looked up, and the short
    // circuit keeps that order.
    if (!transfer.setCurrentSource(DrawingTemplates) || !transfer.setCurrentEntryFrom(L"Halls/Ridge"))
        return false;
    return useAll(roof.entry) > 0;
}

} // namespace

// The file names are tied to the code above: Roof.dbf and Flat.dbf repeat the names given to the
// transfers, and roofs.sts the one OldRoof reports.
INSTANTIATE_TEST_SUITE_P(
    TemplateImports, DamagedFile,
    testing::Values(FileReader{"OldTemplateFile", L"WB_TEMPLATEPATH\\roofs.sts", writeOldFile, readOldFile},
                    FileReader{"EditorText", L"temp.txt", writeEditorText, readEditorText},
                    FileReader{"TreeRecordTableImport", L"WB_TEMPLATEPATH\\Roof.dbf", writeTreeTable, readTreeTable},
                    FileReader{"FlatRecordTableImport", L"WB_TEMPLATEPATH\\Flat.dbf", writeFlatTable, readFlatTable},
                    FileReader{"DrawingTemplate", L"record.bin", writeDrawingRecord, readDrawingRecord}),
    readerName);
