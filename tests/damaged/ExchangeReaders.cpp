/*
 * Runs the exchange map in its three file forms, and a shape catalogue, through the DamagedFile
 * test. The map rows share one writer and one reader, made by mapReader for a given form, so all
 * three store the same entries. After loading, each reader goes on to look up or walk through the
 * data, because damage may show only then.
 */
#include "exchange/VyExchangeMap.h"
#include "host/catalogues/Vy_AdoMdb.h"
#include "tests/damaged/DamagedFile.h"

namespace {

/// A map with something in every part of each form: two catalogues, a mirrored entry, a material, several partners
/// with types and organizations, and names that need escaping.
void fillMap(VyExchangeMap& map) {
    VyExchangeMapEntry* beam = map.addNewEntry(L"HEA", L"HEA 200", L"W8x28", L"Standard Section", L"HE200A", L"IPB");
    beam->append(L"L <4> & 1/2\"", L"Tekla", L"Größe");
    beam->setFile(L"Euro.HEA");
    map.addMirroredEntry(beam);
    map.addNewEntry(L"Material", L"S235JR", L"A36", L"Material", L"S235JR", {});
}

// Both lambdas capture the form by value, since they run long after this function has returned,
// and so write and load with the same one.
FileReader mapReader(const char* name, const wchar_t* file, int form) {
    return {name, file,
            [form](const CString& path) {
                VyExchangeMap map;
                fillMap(map);
                map.save(path, L"Sample", form);
            },
            [form](const CString& path) {
                VyExchangeMap map;
                if (!map.load(path, form))
                    return false;
                // Rebuilding and mapping a section that the sample contains make the loaded
                // entries do some work; the mapped names themselves are not checked.
                map.rebuild();
                bool cancel = false;
                CString partner, file;
                map.mapToOutput(ExchangeSection, L"HEA 200", partner, file, cancel, false);
                // A map that loads but has no nodes is reported as not accepted.
                return map.getDatabase()->getNumNodes() > 0;
            },
            ThoroughMutations};
}

void writeCatalogue(const CString& path) {
    CFile file;
    file.Open(path, CFile::modeCreate | CFile::modeWrite);
    // The rows differ in length on purpose: HEA 100 has three fields, HEA 200 has four with the
    // second empty, and IPE 80 has only its name.
    const std::string text =
        "; sections\r\n[HEA]\r\nHEA 100\tHEA 100\t96\r\nHEA 200\t\t190\tHE200A\r\n[IPE]\r\nIPE 80\r\n";
    file.Write(text.data(), text.size());
}

bool readCatalogue(const CString& path) {
    RizuriDA::Vy_AdoMdb reader;
    if (!reader.open(path, L"HEA", 1, false))
        return false;
    CString value;
    // Both loops end only when the reader answers false, so a damaged file that kept them going
    // would show up as a hang. Fetching the value is all the inner loop has to do.
    for (int record = 0; reader.readRecord(record); ++record) {
        for (int field = 0; reader.getField(field, value); ++field) {
        }
    }
    return reader.getRecordCount() > 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Exchange, DamagedFile,
                         testing::Values(mapReader("ExchangeMapArchive", L"map.exm", ExchangeArchiveFile),
                                         mapReader("ExchangeMapTable", L"map.dbf", ExchangeDBaseFile),
                                         mapReader("ExchangeMapXml", L"map.xml", ExchangeXmlFile),
                                         FileReader{"ShapeCatalogue", L"Euro.mdb", writeCatalogue, readCatalogue,
                                                    ThoroughMutations}),
                         readerName);
