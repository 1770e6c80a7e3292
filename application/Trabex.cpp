// The application module as far as the library sees it: the functions that it offers by name. Each one writes down how
// it was called; those that answer something answer from the module's own small catalogues.

#include "application/Catalogues.h"
#include "application/Journal.h"

#include <array>
#include <optional>

using namespace RizuriDA;
using trabex::record;
using trabex::ShapeLoader;
using trabex::shapeLoaders;
using Ids = WBArray<VyCALDbObjectId>;

// Declares an exported function with the type that the link expects of it, so that the definition must match.
#define TRABEX_FUNCTION(operation, exported) extern "C" __declspec(dllexport) VyHostLink::operation##Function exported;

namespace {

// The first class is the one that has shapes: detGetUserShapeCount and detGetUserShapeName compare
// with entry 0, so reordering this list changes their answers.
constexpr std::array<const wchar_t*, 2> userShapeClasses{L"Cold rolled", L"Welded"};
constexpr std::array<const wchar_t*, 3> userShapes{L"C 100", L"C 120", L"Z 140"};
// Both names are listed, but detGetTemplateData has data for entry 0 alone.
constexpr std::array<const wchar_t*, 2> templateNames{L"Standard", L"Heavy"};

// Finds a loader by its position among the filtered ones. The index is counted down on filtered
// loaders only, because && skips the decrement for the others. With the built-in list, index 1
// passes HEA and stops at L, while index 2 finds nothing, as RHS is unfiltered. A negative index
// moves away from 0 and finds nothing either. The loader is copied out, since the list ends with
// the call.
std::optional<ShapeLoader> filteredLoader(int index) {
    for (const ShapeLoader& loader : shapeLoaders()) {
        if (loader.filtered && index-- == 0)
            return loader;
    }
    return std::nullopt;
}

// Adds each flag as 0 or 1. It tests the same flag as filteredLoader, so the valid indices there
// run from 0 to this count minus 1; the built-in list gives 2.
int filteredCount() {
    int count = 0;
    for (const ShapeLoader& loader : shapeLoaders())
        count += loader.filtered;
    return count;
}

/// 1 with the item in `text`, or 0 for an index outside the catalogue.
template <size_t Size>
int pick(const std::array<const wchar_t*, Size>& catalogue, int index, CString& text) {
    // The size is cast to int to keep the comparison signed. On failure the caller's text stays as
    // it was.
    if (index < 0 || index >= static_cast<int>(Size))
        return 0;
    text = catalogue[index];
    return 1;
}

// Replaces the contents, so that names from an earlier call do not remain in an array that the
// caller uses again.
void fill(CStringArray& texts, std::initializer_list<const wchar_t*> items) {
    texts.RemoveAll();
    for (const wchar_t* item : items)
        texts.Add(item);
}

} // namespace

// The shape is recorded as "object" or "null" and is not dereferenced, so a null shape is
// accepted.
TRABEX_FUNCTION(performShapeAutoShort, detPerformShapeAutoShort)
void detPerformShapeAutoShort(Vy_Shape* shape, double a, double b, double c, int mode) {
    record(L"detPerformShapeAutoShort", shape, a, b, c, mode);
}

TRABEX_FUNCTION(initActualDrawing, detInitActualDrawing)
void detInitActualDrawing(bool enable) {
    record(L"detInitActualDrawing", enable);
}

// Needs a valid id and a strictly below b. Equal values give false: 5 and 5 fail where 5 and 6
// pass.
TRABEX_FUNCTION(prepareShorten, detPrepareShorten)
bool detPrepareShorten(const VyCALDbObjectId& id, double a, double b) {
    record(L"detPrepareShorten", id, a, b);
    return id.isValid() && a < b;
}

// Answers for template type 1 alone and refuses a null list. The names are added at the tail, so
// entries that the caller already has in the list stay, unlike with the array functions that go
// through fill.
TRABEX_FUNCTION(getTemplateNames, detGetTemplateNames)
bool detGetTemplateNames(VyTemplateType type, CStringList* names) {
    record(L"detGetTemplateNames", type, names);
    if (static_cast<int>(type) != 1 || !names)
        return false;
    for (const wchar_t* name : templateNames)
        names->AddTail(name);
    return true;
}

// Fills one new record for the template "Standard", compared without regard to case. "Heavy" gives
// false although detGetTemplateNames lists it. The checks come before the first write, so a
// refused call leaves data unchanged.
TRABEX_FUNCTION(getTemplateData, detGetTemplateData)
bool detGetTemplateData(VyTemplateType type, CString name, VyTemplateData* data) {
    record(L"detGetTemplateData", type, name, data);
    if (static_cast<int>(type) != 1 || !data || name.CompareNoCase(templateNames[0]) != 0)
        return false;
    // The new record is made and selected before the fields are set, as setField is not told which
    // record it writes to.
    data->selectRecord(data->newRecord());
    // Stores the name as the caller spelled it, so "STANDARD" stays in capitals.
    data->setField(L"Name", name);
    data->setField(L"Plates", 2);
    data->setField(L"Thickness", 12.5, true);
    data->setField(L"Gap", 0.5, false);
    return true;
}

TRABEX_FUNCTION(openPreviewWindow, detOpenPreviewWindow)
bool detOpenPreviewWindow(const DocumentFileData& data) {
    // The address is passed because describe has no overload for the structure. A reference has an
    // address, so the journal reads "object" here.
    record(L"detOpenPreviewWindow", &data);
    return true;
}

TRABEX_FUNCTION(openModelWindow, detOpenModelWindow)
bool detOpenModelWindow(const DocumentFileData& data) {
    record(L"detOpenModelWindow", &data);
    return true;
}

// The name alone decides the result: an empty one gives false.
TRABEX_FUNCTION(editHoleStyleTemplate, detEditHoleStyleTemplate)
bool detEditHoleStyleTemplate(CString name) {
    record(L"detEditHoleStyleTemplate", name);
    return !name.IsEmpty();
}

// Counts the whole list, with the filtered loaders included. The built-in list gives 3 here and 2
// in detGetFilteredShapeLoaderCount.
TRABEX_FUNCTION(GetUnfilteredShapeLoaderCount, detGetUnfilteredShapeLoaderCount)
int detGetUnfilteredShapeLoaderCount() {
    record(L"detGetUnfilteredShapeLoaderCount");
    return static_cast<int>(shapeLoaders().size());
}

// The index runs over the whole list, so it is not interchangeable with an index for the filtered
// functions. Returns 1 with the file set, or 0 with it left alone.
TRABEX_FUNCTION(GetUnfilteredShapeLoaderFile, detGetUnfilteredShapeLoaderFile)
int detGetUnfilteredShapeLoaderFile(int index, CString& file) {
    // Recording comes before the assignment, so the journal shows the text that the caller passed
    // in and not the answer. Refused calls are recorded too.
    record(L"detGetUnfilteredShapeLoaderFile", index, file);
    // The list is read once and kept, so that the range check and the access see the same entries.
    // Two calls to shapeLoaders could differ if the file changed between them.
    const std::vector<ShapeLoader> loaders = shapeLoaders();
    if (index < 0 || index >= static_cast<int>(loaders.size()))
        return 0;
    file = loaders[index].file;
    return 1;
}

// Follows the same index and return rules as detGetUnfilteredShapeLoaderFile, so one index gives
// the file and the class name of one loader.
TRABEX_FUNCTION(GetUnfilteredShapeLoaderClassName, detGetUnfilteredShapeLoaderClassName)
int detGetUnfilteredShapeLoaderClassName(int index, CString& className) {
    record(L"detGetUnfilteredShapeLoaderClassName", index, className);
    const std::vector<ShapeLoader> loaders = shapeLoaders();
    if (index < 0 || index >= static_cast<int>(loaders.size()))
        return 0;
    className = loaders[index].className;
    return 1;
}

// Returns the number of keys put into the array, or 0 with the array untouched when the index
// names no filtered loader. A loader that is found gives at least 1, because the fallback adds two
// texts. The flag is recorded and has no influence on the keys.
TRABEX_FUNCTION(GetFilteredKeyArray, detGetFilteredKeyArray)
int detGetFilteredKeyArray(int index, CStringArray& keys, bool flag) {
    record(L"detGetFilteredKeyArray", index, keys, flag);
    const std::optional<ShapeLoader> loader = filteredLoader(index);
    if (!loader)
        return 0;
    const std::vector<CString> catalogued = trabex::catalogueKeys(*loader);
    // Without catalogue keys the loader's own file and class name stand in for them. Index 0 of
    // the built-in list then gives "HEA.sdb" and "VyShapeLoaderI", and the result is 2.
    if (catalogued.empty()) {
        fill(keys, {loader->file, loader->className});
    } else {
        keys.RemoveAll();
        for (const CString& key : catalogued)
            keys.Add(key);
    }
    return keys.GetSize();
}

TRABEX_FUNCTION(GetCurrentViewPortTableRecord, detGetCurrentViewPortTableRecord)
void detGetCurrentViewPortTableRecord(VyCALDbViewTableRecord* viewRecord) {
    record(L"detGetCurrentViewPortTableRecord", viewRecord);
}

// The journal shows the translation of the matrix alone, so two systems that differ by a rotation
// look alike there.
TRABEX_FUNCTION(setPreviewUcs, detSetPreViewUcs)
void detSetPreViewUcs(VyCALGeMatrix3d ucs, bool flag) {
    record(L"detSetPreViewUcs", ucs, flag);
}

TRABEX_FUNCTION(GetFilteredShapeLoaderCount, detGetFilteredShapeLoaderCount)
int detGetFilteredShapeLoaderCount() {
    record(L"detGetFilteredShapeLoaderCount");
    return filteredCount();
}

// The index counts filtered loaders. The result is the bool as an int, 1 when found and 0 when
// not, and in the latter case file keeps its text.
TRABEX_FUNCTION(GetFilteredShapeLoaderFile, detGetFilteredShapeLoaderFile)
int detGetFilteredShapeLoaderFile(int index, CString& file) {
    record(L"detGetFilteredShapeLoaderFile", index, file);
    const std::optional<ShapeLoader> loader = filteredLoader(index);
    if (loader)
        file = loader->file;
    return loader.has_value();
}

// Uses the same index as detGetFilteredShapeLoaderFile and likewise leaves className alone when
// nothing is found.
TRABEX_FUNCTION(GetFilteredShapeLoaderClassName, detGetFilteredShapeLoaderClassName)
int detGetFilteredShapeLoaderClassName(int index, CString& className) {
    record(L"detGetFilteredShapeLoaderClassName", index, className);
    const std::optional<ShapeLoader> loader = filteredLoader(index);
    if (loader)
        className = loader->className;
    return loader.has_value();
}

// A result of 0 need not mean a bad index: a catalogue record whose third field is 0 or no number
// gives 0 as well. Check the index against detGetFilteredShapeLoaderCount to tell the two apart.
TRABEX_FUNCTION(GetFilteredShapeLoaderGeometrieClass, detGetFilteredShapeLoaderGeometrieClass)
int detGetFilteredShapeLoaderGeometrieClass(int index) {
    record(L"detGetFilteredShapeLoaderGeometrieClass", index);
    const std::optional<ShapeLoader> loader = filteredLoader(index);
    return loader ? loader->geometryClass : 0;
}

// Reads the catalogue anew, as detGetBoltStyleName does; valid indices there are 0 to this count
// minus 1.
TRABEX_FUNCTION(GetBoltStyleCount, detGetBoltStyleCount)
int detGetBoltStyleCount() {
    record(L"detGetBoltStyleCount");
    return static_cast<int>(trabex::boltStyles().size());
}

TRABEX_FUNCTION(GetBoltStyleName, detGetBoltStyleName)
int detGetBoltStyleName(int index, CString& name) {
    record(L"detGetBoltStyleName", index, name);
    // Kept in a local list so that the check and the access below use one reading of the
    // catalogue.
    const std::vector<CString> styles = trabex::boltStyles();
    if (index < 0 || index >= static_cast<int>(styles.size()))
        return 0;
    name = styles[index];
    return 1;
}

// The type is recorded but does not select anything: the same two classes are offered for each
// shape type.
TRABEX_FUNCTION(GetUserShapeClassCount, detGetUserShapeClassCount)
int detGetUserShapeClassCount(Nalu::ShapeType type) {
    record(L"detGetUserShapeClassCount", type);
    return static_cast<int>(userShapeClasses.size());
}

TRABEX_FUNCTION(GetUserShapeClassName, detGetUserShapeClassName)
int detGetUserShapeClassName(Nalu::ShapeType type, int index, CString& name) {
    record(L"detGetUserShapeClassName", type, index, name);
    return pick(userShapeClasses, index, name);
}

// The first class, compared without regard to case, has three shapes. "Welded" and unknown names
// give 0, so a caller that loops up to the count asks for no names.
TRABEX_FUNCTION(GetUserShapeCount, detGetUserShapeCount)
int detGetUserShapeCount(Nalu::ShapeType type, CString className) {
    record(L"detGetUserShapeCount", type, className);
    return className.CompareNoCase(userShapeClasses[0]) == 0 ? static_cast<int>(userShapes.size()) : 0;
}

// The class is checked before the index. Index 2 in "cold rolled" gives "Z 140", whereas index 3
// or another class gives 0 and leaves name alone.
TRABEX_FUNCTION(GetUserShapeName, detGetUserShapeName)
int detGetUserShapeName(Nalu::ShapeType type, CString className, int index, CString& name) {
    record(L"detGetUserShapeName", type, className, index, name);
    return className.CompareNoCase(userShapeClasses[0]) == 0 ? pick(userShapes, index, name) : 0;
}

// Takes an index into the whole list. Index 2 of the built-in entries gives 3 for RHS, where the
// filtered counterpart gives 0. A bad index gives 0 too.
TRABEX_FUNCTION(GetShapeLoaderGeometrieClass, detGetShapeLoaderGeometrieClass)
int detGetShapeLoaderGeometrieClass(int index) {
    record(L"detGetShapeLoaderGeometrieClass", index);
    const std::vector<ShapeLoader> loaders = shapeLoaders();
    return index >= 0 && index < static_cast<int>(loaders.size()) ? loaders[index].geometryClass : 0;
}

// Answers without asking anyone: the axes are set along X and Y with size as their length, so 10
// gives (10, 0, 0) and (0, 10, 0). A size of 0 gives zero vectors, and a negative one turns both
// around. The base point is recorded but does not affect the axes.
TRABEX_FUNCTION(requestLocator, detRequestLocator)
VyCAL::ErrorStatus detRequestLocator(const wchar_t* prompt, VyCALGePoint3d base, VyCALGeVector3d& xAxis,
                                     VyCALGeVector3d& yAxis, double size, bool flag) {
    // Must precede the assignments, or the journal would show the answer in place of the axes that
    // were passed in. A null prompt is recorded as null.
    record(L"detRequestLocator", prompt, base, xAxis, yAxis, size, flag);
    xAxis = VyCALGeVector3d(size, 0, 0);
    yAxis = VyCALGeVector3d(0, size, 0);
    return VyCAL::eOk;
}

// Needs a valid owner and at least one member; the validity of the members themselves is not
// checked.
TRABEX_FUNCTION(createGroup, detCreateGroup)
bool detCreateGroup(const VyCALDbObjectId& owner, Ids& members) {
    record(L"detCreateGroup", owner, members);
    return owner.isValid() && !members.isEmpty();
}

TRABEX_FUNCTION(editProperties, detEditProperties)
void detEditProperties(long* ids, int count) {
    // The ids arrive as a bare array with a separate count, so they are written out here. The
    // values 4 and 9 are recorded as detEditProperties("4 9", 2). With a count of 0 or less the
    // array is not read, and the list is empty.
    std::wstring list;
    for (int i = 0; i < count; ++i)
        list += (i ? L" " : L"") + std::to_wstring(ids[i]);
    record(L"detEditProperties", list.c_str(), count);
}

// Points are written in round brackets and vectors in angle brackets, so the record shows where
// the points end and the vectors begin. Keep the arguments in the order of the parameters, since
// the journal is read by position.
TRABEX_FUNCTION(drawManualCutSymbol, detDrawManualCutSymbol)
void detDrawManualCutSymbol(VyCALGePoint3d start, VyCALGePoint3d end, VyCALGeVector3d v1, VyCALGeVector3d v2,
                            VyCALGeVector3d v3, VyCALGeVector3d v4, CString label, CString style, double size,
                            bool flag, VyCALGePoint3d position, VyCALDbObjectId& symbol, Ids& created) {
    record(L"detDrawManualCutSymbol", start, end, v1, v2, v3, v4, label, style, size, flag, position, symbol, created);
}

TRABEX_FUNCTION(createCut, detCreateCut)
void detCreateCut(const VyCALDbObjectId& id, Nalu::ShapeView view, Ids& ids, bool a, bool b, bool c, double d, double e,
                  VySectionOutput& output, Vy_Geo* geo) {
    // The output is a reference and is passed by its address, which reads "object"; geo is a
    // pointer and may read "null".
    record(L"detCreateCut", id, view, ids, a, b, c, d, e, &output, geo);
}

// The result does not depend on the arguments. The analyzer pointer is recorded as it came in,
// which shows whether the caller started with null.
TRABEX_FUNCTION(insertSigns, fncPtrInsertSigns)
bool fncPtrInsertSigns(Ids& first, Ids& second, double a, double b, CString c, CString d, Ids& created,
                       VyCALGeMatrix3d m1, VyCALGeVector3d v, VyCALGeMatrix3d m2, VyGeoAnalyzer*& analyzer) {
    record(L"fncPtrInsertSigns", first, second, a, b, c, d, created, m1, v, m2, analyzer);
    return true;
}

TRABEX_FUNCTION(positionEntities, fncPtrPositionEntities)
bool fncPtrPositionEntities(Ids& ids, CStringArray& texts, Ids& others, CString a, CString b, bool flag, int mode,
                            double c, double d, Ids& created, VyCALGeMatrix3d m, VyGeoAnalyzer*& analyzer) {
    // The texts are recorded by their number, such as "[2 texts]", while the id lists are written
    // out in full.
    record(L"fncPtrPositionEntities", ids, texts, others, a, b, flag, mode, c, d, created, m, analyzer);
    return true;
}

// Replaces whatever the array held with two names. The result is true without any condition.
TRABEX_FUNCTION(getPosflagDistributeTemplateNames, fncPtrGetPosflagDistributeTemplateNames)
bool fncPtrGetPosflagDistributeTemplateNames(CStringArray& names) {
    record(L"fncPtrGetPosflagDistributeTemplateNames", names);
    fill(names, {L"Along beam", L"Stacked"});
    return true;
}

TRABEX_FUNCTION(getSignflagDistributeTemplateNames, fncPtrGetSignflagDistributeTemplateNames)
bool fncPtrGetSignflagDistributeTemplateNames(CStringArray& names) {
    record(L"fncPtrGetSignflagDistributeTemplateNames", names);
    fill(names, {L"Above", L"Below", L"Beside"});
    return true;
}

TRABEX_FUNCTION(getHatchTemplateNames, fncPtrGetHatchTemplateNames)
bool fncPtrGetHatchTemplateNames(CStringArray& names) {
    record(L"fncPtrGetHatchTemplateNames", names);
    fill(names, {L"Concrete", L"Steel"});
    return true;
}

// The two arrays run in parallel: the file at an index belongs to the pattern at the same index.
// Both patterns name the same file, which is therefore repeated so that the lengths stay equal.
TRABEX_FUNCTION(getHatchPatternNames, fncPtrGetHatchPatternNames)
bool fncPtrGetHatchPatternNames(CStringArray& names, CStringArray& files) {
    record(L"fncPtrGetHatchPatternNames", names, files);
    fill(names, {L"ANSI31", L"AR-CONC"});
    fill(files, {L"acad.pat", L"acad.pat"});
    return true;
}

// Succeeds when there is at least one id. The group may be null, which the journal shows, and does
// not affect the result.
TRABEX_FUNCTION(createDetCenterContainmentList, fncPtrCreateDetCenterContainmentList)
bool fncPtrCreateDetCenterContainmentList(Ids& ids, VyCALGePoint3d position, int mode, double size, CString style,
                                          Vy_Group* group, VyCALDbObjectId& created) {
    record(L"fncPtrCreateDetCenterContainmentList", ids, position, mode, size, style, group, created);
    return !ids.isEmpty();
}

// As with the containment list, the result depends on ids alone; an empty title or style is
// accepted.
TRABEX_FUNCTION(createDetCenterPartList, fncPtrCreateDetCenterPartList)
bool fncPtrCreateDetCenterPartList(Ids& ids, VyCALGePoint3d position, int mode, double size, CString style,
                                   Nalu::DwgPartListType type, bool a, bool b, bool c, CString title,
                                   VyCALDbObjectId& created) {
    record(L"fncPtrCreateDetCenterPartList", ids, position, mode, size, style, type, a, b, c, title, created);
    return !ids.isEmpty();
}

TRABEX_FUNCTION(buildPartlist, fncPtrBuildPartList)
void fncPtrBuildPartList(Vy_DwgPartList* list, bool flag) {
    record(L"fncPtrBuildPartList", list, flag);
}

// Refuses an empty name; any other is accepted without a check against the names that
// fncPtrGetPosflagDistributeTemplateNames offers.
TRABEX_FUNCTION(editPosflagDistributeOptions, fncPtrEditPosflagDistributeOptions)
bool fncPtrEditPosflagDistributeOptions(CString name) {
    record(L"fncPtrEditPosflagDistributeOptions", name);
    return !name.IsEmpty();
}

TRABEX_FUNCTION(editSignflagDistributeOptions, fncPtrEditSignflagDistributeOptions)
bool fncPtrEditSignflagDistributeOptions(CString name) {
    record(L"fncPtrEditSignflagDistributeOptions", name);
    return !name.IsEmpty();
}

TRABEX_FUNCTION(loadWeldstyleBlock, fncPtrDetCenterLoadWeldStyleBlock)
void fncPtrDetCenterLoadWeldStyleBlock(int kind, const CString& blockName) {
    record(L"fncPtrDetCenterLoadWeldStyleBlock", kind, blockName);
}

TRABEX_FUNCTION(loadPosFlagBlock, fncPtrDetCenterLoadPosFlagBlock)
void fncPtrDetCenterLoadPosFlagBlock(int kind, const CString& blockName) {
    record(L"fncPtrDetCenterLoadPosFlagBlock", kind, blockName);
}

TRABEX_FUNCTION(loadElevationFlagBlock, fncPtrDetCenterLoadElevationFlagBlock)
void fncPtrDetCenterLoadElevationFlagBlock(const CString& blockName) {
    record(L"fncPtrDetCenterLoadElevationFlagBlock", blockName);
}

TRABEX_FUNCTION(loadHoleDisplayBlock, fncPtrDetCenterLoadHoleDisplayBlock)
void fncPtrDetCenterLoadHoleDisplayBlock(const CString& blockName) {
    record(L"fncPtrDetCenterLoadHoleDisplayBlock", blockName);
}

// The validity of the id alone decides the result. A null link is accepted and recorded as null.
TRABEX_FUNCTION(editLink, fncPtrExecuteLinkEdit)
bool fncPtrExecuteLinkEdit(const VyCALDbObjectId& id, int mode, Nalu::LogicalLink kind, const Vy_LogicalLink* link) {
    record(L"fncPtrExecuteLinkEdit", id, mode, kind, link);
    return id.isValid();
}

TRABEX_FUNCTION(setAnchor, fncPtrSetAnchor)
bool fncPtrSetAnchor() {
    record(L"fncPtrSetAnchor");
    return true;
}

// Takes zero as no document and answers eInvalidInput for it; other values are accepted unchecked.
TRABEX_FUNCTION(updateDocument, fncPtrUpdateDocument)
VyCAL::ErrorStatus fncPtrUpdateDocument(const uint64_t& document) {
    // The cast selects the unsigned long long overload by its exact type. Where uint64_t is
    // another type, the choice between the number overloads would be ambiguous.
    record(L"fncPtrUpdateDocument", static_cast<unsigned long long>(document));
    return document ? VyCAL::eOk : VyCAL::eInvalidInput;
}

// Tests the pointer for null and does not look into the model.
TRABEX_FUNCTION(upgradeWBDatabase, fncPtrUpgradeWBDatabase)
bool fncPtrUpgradeWBDatabase(Halvorn::ZepPlatform::ZepModelRef* model) {
    record(L"fncPtrUpgradeWBDatabase", model);
    return model != nullptr;
}
