/*
 * Tests two formats: the description file of a detail block and an archive holding two settings
 * objects. The block goes through its own read and write, with a number and a text among its
 * fields. The settings go through CArchive, where the objects must be read in the order they were
 * written. A file the reader cannot use ends in false, whether it is reported by a result or by an
 * archive exception.
 */
#include "templates/blocks/VyDetailBlockInfo.h"
#include "templates/tools/Vy_TextFlagTemplate.h"
#include "templates/wizards/VyDetailWizardSettings.h"
#include "tests/damaged/DamagedFile.h"

namespace {

void writeBlock(const CString& path) {
    VyDetailBlockInfo block;
    block.blockName = L"Stair 2";
    block.storePath = L"/Blocks/Stair2.zep";
    block.documents[1].setFileName(L"C:\\Drawings\\S2.zep");
    VyFieldEntry weight(L"Weight", 12.5, false);
    block.setField(&weight);
    VyFieldEntry note(L"Note", L"galvanised");
    block.setField(&note);
    block.write(path);
}

bool readBlock(const CString& path) {
    VyDetailBlockInfo block;
    return block.read(path) && block.getPartLevel() >= 0;
}

/// Settings with lists of links and lines, as the store reads them from its archives.
void writeSettings(const CString& path) {
    VyDetailWizardSettings wizard;
    Vy_TextFlagTemplate flag;
    for (const wchar_t* line : {L"Mark", L"Length"}) {
        auto data = std::make_unique<RizuriDA::Vy_TextFlagData>();
        data->text = line;
        // The list takes over the line's data, so data is empty afterwards and a new object is
        // made for the next line.
        flag.DataList.append(std::move(data));
    }
    CFile file;
    file.Open(path, CFile::modeWrite | CFile::modeCreate);
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(&wizard);
    archive.WriteObject(&flag);
    // Closing flushes the archive into the file, which must still be open at that point.
    archive.Close();
}

bool readSettings(const CString& path) {
    CFile file;
    try {
        if (!file.Open(path, CFile::modeRead))
            return false;
        CArchive archive(&file, CArchive::load);
        // The wizard settings were written first, so they have to be read first.
        const auto wizard = archive.readNewObject<VyDetailWizardSettings>();
        const auto flag = archive.readNewObject<Vy_TextFlagTemplate>();
        return wizard->linkList23.getElements() >= 0 && flag->DataList.getElements() >= 0;
    } catch (const CArchiveException&) {
        // Archive exceptions alone count as a refusal. Anything else thrown leaves this function
        // and reaches the test.
        return false;
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Templates, DamagedFile,
                         testing::Values(FileReader{"DetailBlock", L"stair2.dbi", writeBlock, readBlock,
                                                    ThoroughMutations},
                                         FileReader{"SettingsArchive", L"settings.bin", writeSettings, readSettings}),
                         readerName);
