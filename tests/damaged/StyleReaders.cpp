/*
 * Checks style files of six kinds, and the list file that names weld styles, against damage. A
 * shared template makes the writer and reader for a style class, and a small function per class
 * fills in values before writing. The style list goes another way: its file is found through a
 * configuration setting, so writer and reader both set that before they touch the list. The
 * readers accept a file when it loads and yields a checksum or at least one listed name.
 */
#include "host/services/Wb_ConfigurationManager.h"
#include "host/styles/Vy_BoltStyle.h"
#include "host/styles/Vy_HoleDisplayStyle.h"
#include "host/styles/Vy_KoteflagStyle.h"
#include "host/styles/Vy_PosflagStyle.h"
#include "host/styles/Vy_UniversalStyle.h"
#include "host/styles/Vy_WeldStyle.h"
#include "styles/Vy_ObjectStyleList.h"
#include "tests/damaged/DamagedFile.h"

using namespace RizuriDA;

namespace {

/// A row for a kind of style: the writer gets a style with something in every part of its file.
template <class Style>
FileReader styleReader(const char* name, const wchar_t* file, void (*fill)(Style&)) {
    // The writer captures the fill function by value, so the returned row stays usable after this
    // call ends. Reading uses a new style, so nothing from the writer can stand in for a value
    // missing from the file.
    return {name, file,
            [fill](const CString& path) {
                Style style;
                style.setName(L"Sample");
                fill(style);
                style.writeToFile(path);
            },
            [](const CString& path) {
                Style style;
                return style.readFromFile(path) && style.getStyleCRC() != 0;
            }};
}

void fillHoles(Vy_HoleDisplayStyle& style) {
    Vy_HoleDisplayStyleRecord record;
    record.setMinDm(1);
    record.setMaxDm(20);
    record.setVisNormalDisplayBlock(L"HOLE");
    style.appendVerticalRecord(&record);
    style.appendParallelRecord(&record);
}

void fillValues(Vy_UniversalStyle& style) {
    // The CString is spelled out because a bare wide literal converts to bool by a standard
    // conversion, which ranks above a conversion to a class. The literals 7, 2.5 and true likewise
    // pick the overload by their type.
    style.setAt(0, CString(L"text"));
    style.setAt(1, 7);
    style.setAt(0, 2.5);
    style.setAt(2, true);
}

void fillPosflag(Vy_PosflagStyle& style) {
    style.addUserEedSinglePart(true, L"Coating");
    style.addUserEedGroup(false, L"Supplier");
}

void writeList(const CString& path) {
    // write2File takes no path, so the setting must point to the test's file before the list is
    // used.
    _WbConfigurationManager->SetString(WB_WELDSTYLESLISTFILE, path);
    Vy_ObjectStyleList list(Nalu::WeldStyleList);
    list.append(L"Fillet");
    list.append(L"Butt [V]");
    list.write2File();
}

bool readList(const CString& path) {
    _WbConfigurationManager->SetString(WB_WELDSTYLESLISTFILE, path);
    Vy_ObjectStyleList list(Nalu::WeldStyleList);
    list.readFromFile();
    return list.Count() > 0;
}

} // namespace

// The style class is named explicitly because a lambda gives no deduction for the function pointer
// parameter. Once the class is fixed, a lambda without captures converts to that pointer.
INSTANTIATE_TEST_SUITE_P(Styles, DamagedFile,
                         testing::Values(styleReader<Vy_BoltStyle>("BoltStyle", L"M16.BSY",
                                                                   [](Vy_BoltStyle& style) { style.setInbus(true); }),
                                         styleReader<Vy_HoleDisplayStyle>("HoleDisplayStyle", L"Holes.HSY", fillHoles),
                                         styleReader<Vy_UniversalStyle>("UniversalStyle", L"Stair.USY", fillValues),
                                         styleReader<Vy_KoteflagStyle>("ElevationFlagStyle", L"Top.KSY",
                                                                       [](Vy_KoteflagStyle& style) {
                                                                           style.setNote1(L"TOS");
                                                                       }),
                                         styleReader<Vy_PosflagStyle>("PositionFlagStyle", L"Main.PSY", fillPosflag),
                                         styleReader<Vy_WeldStyle>("WeldStyle", L"Fillet.WSY",
                                                                   [](Vy_WeldStyle& style) { style.setPrice(2.5); }),
                                         FileReader{"StyleList", L"welds.bls", writeList, readList}),
                         readerName);
