// Filling the exchange map from what the application knows: its shape catalogues, its shape folders, its materials
// and those of the assembly catalogue, and its bolt styles. Each pass shows the progress meter.

#include "base/VyHostLink.h"
#include "exchange/AssemblyResolver.h"
#include "exchange/ExchangeInsertionIndex.h"
#include "exchange/ExchangeNames.h"
#include "exchange/VyExchangeMap.h"
#include "host/catalogues/Vy_AdoMdb.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/ProgressMeter.h"
#include "host/services/TextParts.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "host/services/Wb_ConfigurationManager.h"

using namespace exchange;
using namespace RizuriDA;

namespace {

/// The geometry class of flat sections, whose catalogues may be limited to the default flat files.
constexpr int FlatGeometryClass = 12;
/// Sections of assembled catalogues are known by their keys, not by a database.
constexpr const wchar_t* AssembledTablePrefix = L"TVQ_";

/// The meter of one pass: shown at the start, hidden at the end.
class ProgressPass {
public:
    // Title and count go to the host's meter, so one pass has to end before the next begins. The
    // braces and if blocks in update see to that.
    ProgressPass(const CString& title, int count) { progressMeterInit(title, 0, count, 0, 1); }
    // Runs on every way out of the scope, so no pass has to hide the meter itself.
    ~ProgressPass() { progressMeterReset(); }
    // A copy's destructor would hide the meter while the pass is still running.
    ProgressPass(const ProgressPass&) = delete;
    ProgressPass& operator=(const ProgressPass&) = delete;
    void step() { progressMeterPos(-1); }
};

/// Names that are separator lines of the application's tables.
bool isSeparator(const CString& name) {
    // The marks count anywhere in the name, so "--- Steel ---" is dropped as well as a bare line
    // of dashes.
    return name.Find(L"---") >= 0 || name.Find(L"==") >= 0;
}

// Whether update reads a catalogue at all. Other geometry classes always pass. Flat sections pass
// when neither default file is set, otherwise only when the file is one of the two. With "A.Flat"
// as the default flat file and no wide flat file, "a.flat" passes and "B.Flat" is left out.
bool usesCatalogue(int geometryClass, const CString& file) {
    if (geometryClass != FlatGeometryClass)
        return true;
    const CString flat = _VyGlobal->getDefaultFlatFile();
    const CString wideFlat = _VyGlobal->getDefaultWideFlatFile();
    if (flat.IsEmpty() && wideFlat.IsEmpty())
        return true;
    // Each setting is tested for being empty first, so that an unset one can't match a catalogue
    // without a file name.
    return (!flat.IsEmpty() && equalNoCase(file, flat)) || (!wideFlat.IsEmpty() && equalNoCase(file, wideFlat));
}

// Names go into hash tables that compare exactly, so blanks around a field would make a different
// name of it.
CString trimmedField(const Vy_AdoMdb& reader, int field) {
    CString value;
    reader.getField(field, value);
    return value.Trim();
}

// One row of the shape folder passes. A row has either a text id or a fixed title; the title may
// be null only when titleText isn't 0.
struct ShapeFolderPass {
    // The configuration variable whose directory list the pass walks.
    const wchar_t* variable;
    int titleText; ///< 0: the title is `title`.
    const wchar_t* title;
    // The type given to each entry made from a file of these folders.
    const wchar_t* type;
};

constexpr ShapeFolderPass shapeFolderPasses[] = {
    {WB_USERSHAPES, 0, L"Custom Section", L"Custom Section"},
    {WB_WELDSHAPES, TextId::ExchangeUpdateWeldShapes, nullptr, L"Weld Section"},
    {WB_COMBISHAPES, TextId::ExchangeUpdateCompositeShapes, nullptr, L"Composite Section"},
    {WB_ROOFWALLPANELS, 0, L"Roof/Wall Section", L"Roof/Wall"},
};

} // namespace

// All passes hand their names to addNewEntry, which replaces an equal entry, so partner names
// added to that entry earlier are lost. Without a reset, entries that no pass meets stay in the
// tree.
void VyExchangeMap::update(bool reset, bool noMaterials, bool noBolts, bool, bool) {
    if (reset) {
        m_database->clear();
        m_database->setName(TreeName, {});
    }
    VyHostLink link;
    // Made after the reset, so that it starts from the tree the passes will fill, and kept until
    // the function returns, so that it serves all of them.
    const InsertionIndex index(*this);

    // Standard sections of the filtered catalogues.
    {
        const int catalogues = link.GetFilteredShapeLoaderCount();
        ProgressPass progress(resourceFileDllString(TextId::ExchangeUpdateSections), catalogues);
        const bool metric = getBaseDimensionSystem() == 0;
        // The meter steps in the loop header, so a catalogue skipped by continue is counted too.
        for (int i = 0; i < catalogues; ++i, progress.step()) {
            CString file;
            CString className;
            link.GetFilteredShapeLoaderFile(i, file);
            link.GetFilteredShapeLoaderClassName(i, className);
            if (!usesCatalogue(link.GetFilteredShapeLoaderGeometrieClass(i), file))
                continue;
            // The file name joins database and table with a dot: "Steel.Beams" means the table
            // "Beams" in "Steel.mdb".
            const CString database = getLeftFrom(file, L".");
            const CString table = getRightFrom(file, L".");
            // The 4 is the length of AssembledTablePrefix; change both together.
            if (table.Left(4) == AssembledTablePrefix) {
                CStringArray keys;
                link.GetFilteredKeyArray(i, keys, true);
                for (const CString& key : keys) {
                    // A key is all there is to know here, so it serves as metric and imperial name
                    // and as both partner names.
                    if (VyExchangeMapEntry* entry = addNewEntry(className, key, key, StandardSectionType, key, key))
                        entry->setFile(file);
                }
                continue;
            }
            const CString path = _WbConfigurationManager->GetFilebyName(WB_SHAPESDATABASES, database + L".mdb");
            Vy_AdoMdb reader;
            // A database that isn't found or doesn't open costs only its own catalogue; the
            // remaining ones are still read.
            if (path.IsEmpty() || !reader.open(path, table, 1, false))
                continue;
            for (int record = 0; record < reader.getRecordCount(); ++record) {
                if (!reader.readRecord(record))
                    continue;
                CString exchangeName;
                CString importName;
                // In other update modes both names stay empty, and addNewEntry then gives the
                // entry no partner.
                if (m_updateMode == 1) {
                    // The base system picks the columns: with metric, field 4 is the exchange name
                    // and field 5 the import name; with imperial they change places.
                    exchangeName = trimmedField(reader, metric ? 4 : 5);
                    importName = trimmedField(reader, metric ? 5 : 4);
                }
                // Fields 0 and 1 are the metric and the imperial name. A record with an empty
                // field 0 yields null and is left out.
                if (VyExchangeMapEntry* entry = addNewEntry(className, trimmedField(reader, 0), trimmedField(reader, 1),
                                                            StandardSectionType, exchangeName, importName))
                    entry->setFile(file);
            }
            reader.close();
        }
    }

    // Shape files in the folders of user, weld, composite and roof and wall shapes.
    for (const ShapeFolderPass& pass : shapeFolderPasses) {
        const CStringArray folders = _WbConfigurationManager->GetDirectoryListEx(pass.variable);
        ProgressPass progress(pass.titleText ? resourceFileDllString(pass.titleText) : CString(pass.title),
                              folders.GetSize());
        for (const CString& folder : folders) {
            // The last part of the path names the node: "D:\Shapes\Frames" gives "Frames". Without
            // a backslash ReverseFind answers -1 and the whole text is taken. Folders that end
            // alike share one node.
            const CString node = folder.Mid(folder.ReverseFind(L'\\') + 1);
            WIN32_FIND_DATAW found;
            const HANDLE search = FindFirstFileW(folder + L"\\*.wbp", &found);
            // A folder that is missing or has no matching file gives no handle; there is nothing
            // to read or close then.
            if (search != INVALID_HANDLE_VALUE) {
                do {
                    // In a do loop, continue goes on to the condition, so the next file is still
                    // fetched.
                    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                        continue;
                    CString name = found.cFileName;
                    name.Replace(L".wbp", L"");
                    const CString partner = m_updateMode == 1 ? name : CString();
                    if (VyExchangeMapEntry* entry = addNewEntry(node, name, name, pass.type, partner, partner))
                        entry->setFile(node);
                } while (FindNextFileW(search, &found));
                FindClose(search);
            }
            progress.step();
        }
    }

    if (!noMaterials) {
        {
            const int count = materialCount();
            ProgressPass progress(MaterialNode, count);
            for (int i = 0; i < count; ++i, progress.step()) {
                CString name = materialName(materialIndex(i));
                name.Trim();
                name.Remove(L'"');
                if (!name.IsEmpty() && !isSeparator(name))
                    addNewEntry(MaterialNode, name, name, MaterialType, name, name);
            }
        }
        if (isTVQAvailable(false)) {
            // GetModuleHandleW only finds a module that is loaded already and adds no reference,
            // so nothing is freed here. Without the module or its function the list stays null and
            // the pass adds nothing.
            const HMODULE resolver = GetModuleHandleW(AssemblyResolverModuleName);
            auto* materials = resolver ? reinterpret_cast<GetTVQMaterialsFunction*>(reinterpret_cast<void*>(
                                             GetProcAddress(resolver, AssemblyResolverMaterialsFunction)))
                                       : nullptr;
            const wchar_t* list = nullptr;
            if (materials)
                materials(_WbConfigurationManager->GetString(WB_TVQ_VERSION), &list);
            const CString names = list ? CString(list) : CString();
            // A list of one or two characters counts as empty.
            if (names.GetLength() > 2) {
                // Tokenize moves the position on and sets it to -1 when no name is left. That last
                // call returns an empty text, which the check below drops.
                for (int position = 0; position >= 0;) {
                    const CString name = names.Tokenize(L",", position);
                    if (!name.IsEmpty())
                        addNewEntry(MaterialNode, name, name, MaterialType, name, name);
                }
            }
        }
    }

    if (!noBolts) {
        const int count = link.GetBoltStyleCount();
        ProgressPass progress(BoltNode, count);
        for (int i = 0; i < count; ++i, progress.step()) {
            CString name;
            link.GetBoltStyleName(i, name);
            if (!name.IsEmpty() && !isSeparator(name))
                addNewEntry(BoltNode, name, name, BoltType, name, name);
        }
    }
}
