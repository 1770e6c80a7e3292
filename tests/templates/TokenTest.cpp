// Folders that the application configures travel as a token, so that templates move between installations.

#include "host/services/ConfigurationVariables.h"
#include "host/services/TemplateSettings.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "templates/connections/Vy_BasePlateTemplate.h"
#include "templates/nc/Vy_NcDataTemplate.h"
#include "templates/tools/Vy_WeldTemplate.h"
#include "templates/wizards/VyDetEngineTemplate.h"
#include "templates/wizards/VyDetailWizardSettings.h"
#include "templates/wizards/VyInsertWizardSettings.h"
#include "tests/templates/TemplateArchives.h"

using DefaultPaths = HostTest;

namespace {

const wchar_t* const Keys[] = {WB_DOWELSDATABASE,       WB_NCPATH,
                               WB_WELDFLAGUSER,         WB_DETAILPATH,
                               WB_DRAWINGSCALETEMPLATE, WB_DRAWINGFRAMEDEFINITION,
                               WB_MARKNUMBERDEFINITION, WB_DRAWINGTRANSLATION};

/// Gives every key a folder of its own name below `root`.
void configure(const CString& root) {
    // `Mid(3)` drops the "WB_" of the key, so WB_NCPATH below D:\Beta becomes D:\Beta\NCPATH, the
    // form that the tests spell out.
    for (const wchar_t* key : Keys)
        _WbConfigurationManager->SetString(key, root + L"\\" + CString(key).Mid(3));
}

// The folder as the configuration gives it now; the result changes with each call of `configure`.
CString folder(const wchar_t* key) {
    return _WbConfigurationManager->GetDirectory(key, 0, true);
}

bool holdsToken(const std::string& bytes) {
    // The first four bytes of a stored text are its marker and its length. They are left out
    // because the token is mostly the start of a longer text with another length.
    const std::string token = Bytes().text(L"_DEFAULTPATH_").str().substr(4);
    return bytes.find(token) != std::string::npos;
}

} // namespace

// Stores seven templates under one set of folders, changes the configuration and loads the same
// bytes again. A path below a configured folder must follow the change, and a path elsewhere must
// stay.
TEST_F(DefaultPaths, TemplatesMoveBetweenTwoInstallations) {
    configure(L"C:\\Alpha");
    Vy_BasePlateTemplate base;
    // Written in another case than the configured folder: the match ignores case.
    base.BoltFilePath = L"c:\\alpha\\DOWELSDATABASE\\Bolts.db";
    Vy_NcDataTemplate nc;
    // Two closing backslashes and another case still count as the configured folder itself.
    nc.outputFolder = L"C:\\alpha\\ncpath\\\\";
    Vy_WeldTemplate weld;
    weld.WeldFlagFolder = L"C:\\Alpha\\WELDFLAGUSER\\";
    Vy_WeldTemplate otherWeld;
    // This template swaps the folder for the token just when it matches as a whole. A folder below
    // it is stored as it is, which makes it the exception with index 3 in the loop.
    otherWeld.WeldFlagFolder = L"C:\\Alpha\\WELDFLAGUSER\\Sub\\";
    VyDetailWizardSettings wizard;
    wizard.detailFolder = L"C:\\ALPHA\\DetailPath\\Sub";
    wizard.scaleTemplateFolder = L"C:\\Alpha\\DRAWINGSCALETEMPLATE";
    wizard.frameDefinitionFolder = L"E:\\Other";
    VyDetEngineTemplate engine;
    engine.translationFolder = L"c:\\alpha\\drawingtranslation\\Words";
    VyInsertWizardSettings insert;
    insert.markNumberFolder = L"C:\\Alpha\\MARKNUMBERDEFINITION\\Marks";

    // Must happen while the first configuration holds, since storing compares the paths with the
    // current folders. The positions in this array are the indices used below.
    const std::string stored[] = {storedBytes(base),   storedBytes(nc),     storedBytes(weld),  storedBytes(otherWeld),
                                  storedBytes(wizard), storedBytes(engine), storedBytes(insert)};
    for (size_t i = 0; i < std::size(stored); ++i)
        EXPECT_EQ(holdsToken(stored[i]), i != 3) << i;
    // After a store the objects hold real folders again; the lower-case form keeps them in lower case.
    EXPECT_EQ(base.BoltFilePath, L"C:\\Alpha\\DOWELSDATABASE\\Bolts.db");
    // The match is replaced by the configured folder, so its spelling wins over "alpha\ncpath".
    EXPECT_EQ(nc.outputFolder, folder(WB_NCPATH));
    EXPECT_EQ(otherWeld.WeldFlagFolder, L"C:\\Alpha\\WELDFLAGUSER\\Sub") << "closing backslashes go";
    // The detail folder uses the lower-case form, while the scale folder on the next line keeps
    // its case: both forms occur in one class.
    EXPECT_EQ(wizard.detailFolder, L"c:\\alpha\\detailpath\\sub");
    EXPECT_EQ(wizard.scaleTemplateFolder, L"C:\\Alpha\\DRAWINGSCALETEMPLATE");
    EXPECT_EQ(wizard.frameDefinitionFolder, L"e:\\other");

    // From here on the bytes stand in another installation: tokens turn into folders below
    // D:\Beta.
    configure(L"D:\\Beta");
    EXPECT_EQ(loadAs<Vy_BasePlateTemplate>(stored[0])->BoltFilePath, L"D:\\Beta\\DOWELSDATABASE\\Bolts.db");
    EXPECT_EQ(loadAs<Vy_NcDataTemplate>(stored[1])->outputFolder, L"D:\\Beta\\NCPATH");
    EXPECT_EQ(loadAs<Vy_WeldTemplate>(stored[2])->WeldFlagFolder, L"D:\\Beta\\WELDFLAGUSER");
    // Stored without a token, so it still names the first installation.
    EXPECT_EQ(loadAs<Vy_WeldTemplate>(stored[3])->WeldFlagFolder, L"C:\\Alpha\\WELDFLAGUSER\\Sub");
    const auto movedWizard = loadAs<VyDetailWizardSettings>(stored[4]);
    EXPECT_EQ(movedWizard->detailFolder, L"d:\\beta\\detailpath\\sub");
    EXPECT_EQ(movedWizard->scaleTemplateFolder, L"D:\\Beta\\DRAWINGSCALETEMPLATE");
    EXPECT_EQ(movedWizard->frameDefinitionFolder, L"e:\\other");
    // The configured part takes its case from the configuration, and just the rest behind it was
    // lowered: "Words" came back as "words".
    EXPECT_EQ(loadAs<VyDetEngineTemplate>(stored[5])->translationFolder, L"D:\\Beta\\DRAWINGTRANSLATION\\words");
    EXPECT_EQ(loadAs<VyInsertWizardSettings>(stored[6])->markNumberFolder, L"D:\\Beta\\MARKNUMBERDEFINITION\\marks");

    // New templates hold the configured folders, the wizards' detail folder in the case of their form.
    EXPECT_EQ(Vy_WeldTemplate().WeldFlagFolder, L"D:\\Beta\\WELDFLAGUSER");
    EXPECT_EQ(Vy_BasePlateTemplate().BoltFilePath, L"D:\\Beta\\DOWELSDATABASE");
    EXPECT_EQ(VyDetailWizardSettings().detailFolder, L"d:\\beta\\detailpath");
    EXPECT_EQ(VyInsertWizardSettings().detailFolder, L"D:\\Beta\\DETAILPATH");
}

TEST_F(DefaultPaths, ForcedDefaultsStoreTheBareToken) {
    configure(L"C:\\Alpha");
    // Has to be on before the objects are stored, since it acts at that moment.
    setForceTemplateDefaults(true);
    Vy_BasePlateTemplate base;
    base.BoltFilePath = L"E:\\Elsewhere\\bolts.db";
    Vy_WeldTemplate weld;
    weld.WeldFlagFolder = L"E:\\Elsewhere";
    // Storing has a side effect that the test needs: it puts the configured folder into
    // `BoltFilePath`, and the file name is gone.
    const auto storedBase = ownBytes(base);
    // Skips the four bytes in front of the folder. The 30 bytes compared are 4 for marker and
    // length and 26 for the 13 characters of the token.
    EXPECT_EQ(ownBytes(weld).substr(4, 30), Bytes().text(L"_DEFAULTPATH_").str());
    EXPECT_EQ(base.BoltFilePath, folder(WB_DOWELSDATABASE));
    EXPECT_EQ(weld.WeldFlagFolder, folder(WB_WELDFLAGUSER));
    // Searches for the token with its length in front, so a token followed by a file name would
    // not match.
    EXPECT_NE(storedBase.find(Bytes().text(L"_DEFAULTPATH_").str()), std::string::npos);
    // The lower-case form does not ask.
    VyDetailWizardSettings wizard;
    wizard.markNumberFolder = L"E:\\Elsewhere";
    // Looks at the bytes from the lowered path onwards, because folders stored earlier may hold
    // tokens. If the path were not found, `substr` would throw, so the line also proves that it
    // was stored.
    EXPECT_FALSE(holdsToken(ownBytes(wizard).substr(ownBytes(wizard).find(Bytes().text(L"e:\\elsewhere").str()))));
}

TEST_F(DefaultPaths, AnEmptyFolderStandsForNothing) {
    // An empty text is the beginning of every path. Without a special case the template's path
    // would count as lying below this folder and get a token.
    _WbConfigurationManager->SetString(WB_DOWELSDATABASE, L"");
    Vy_BasePlateTemplate base;
    base.BoltFilePath = L"C:\\Dowels\\bolts.db";
    EXPECT_FALSE(holdsToken(storedBytes(base)));
    EXPECT_EQ(roundTrip(base)->BoltFilePath, L"C:\\Dowels\\bolts.db");
}

TEST_F(DefaultPaths, AFailedLoadLeavesNoTokenBehind) {
    configure(L"C:\\Alpha");
    Vy_WeldTemplate weld;
    VyDetailWizardSettings wizard;
    // The casts give both pointers one type, which the braced list needs.
    for (Vy_TemplateEntry* entry : {static_cast<Vy_TemplateEntry*>(&weld), static_cast<Vy_TemplateEntry*>(&wizard)}) {
        std::string bytes = ownBytes(*entry);
        // Two empty texts replace the base part that `ownBytes` cut off, and half of the own part
        // is missing. The load gets through the base, starts on the fields and runs out of bytes.
        bytes = Bytes().text(L"").text(L"").str() + bytes.substr(0, bytes.size() / 2);
        CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        CArchive archive(&file, CArchive::load);
        EXPECT_THROW(entry->Serialize(archive), CArchiveException);
    }
    // The members must hold real folders even though the load was broken off by an exception.
    EXPECT_EQ(weld.WeldFlagFolder, folder(WB_WELDFLAGUSER));
    EXPECT_EQ(wizard.detailFolder, L"c:\\alpha\\detailpath");
}
