/*
 * Builds a record table with three typed columns through the record-file calls and reads each
 * field back as text and as a number. The calls share a current file: the writer selects it by
 * number, and both functions then fetch its description with getActDat(-1). The fields must be
 * described before the record length is computed and the file created. Opening and closing bracket
 * the record access in both functions.
 */
#include "host/records/VeRar.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeRecordTable(const CString& path) {
    D_SetAkt(D_dispatch_filenumber());
    D_allocateEmptyPartlistFile(D_dispatch_filenumber(), path, 3);
    D_datei_info* table = getActDat(-1);
    const D_feld_info fields[] = {
        {"PATH", 'A', {}, 12, 0, 0, {}}, {"COUNT", 'N', {}, 4, 0, 0, {}}, {"LENGTH", 'N', {}, 9, 2, 0, {}}};
    std::copy(std::begin(fields), std::end(fields), table->fields);
    table->fieldCount = 3;
    D_berechne_satz_lange();
    D_create_file(1);
    D_beginne_datei(path, false, false);
    // Record 3 holds "Default/AAA", 3 and 7.5. The buffer is cleared first so that no value
    // carries over from the record before.
    for (int record = 1; record <= 3; ++record) {
        D_clear_data();
        D_store_svalue(0, L"Default/" + CString(L'A', record));
        D_store_lvalue(1, record);
        D_store_fvalue(2, record * 2.5);
        D_lock_file_write();
        D_append_record();
        D_clear_file_write();
    }
    D_beende_datei(path);
}

bool readRecordTable(const CString& path) {
    if (D_beginne_datei(path, false, false) != 0)
        return false;
    const D_datei_info* table = getActDat(-1);
    // Records count from 1 and fields from 0.
    for (uint32_t record = 1; record <= table->recordCount; ++record) {
        D_read_record(static_cast<int>(record));
        for (uint32_t field = 0; field < table->fieldCount; ++field) {
            CString text;
            double number;
            D_get_svalue(static_cast<int>(field), text);
            D_get_fvalue(static_cast<int>(field), number);
        }
    }
    return D_beende_datei(path) == 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Host, DamagedFile,
                         testing::Values(FileReader{"RecordTable", L"table.dbf", writeRecordTable, readRecordTable,
                                                    ThoroughMutations}),
                         readerName);
