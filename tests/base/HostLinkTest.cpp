/*
 * Checks that VyHostLink forwards each operation to the application module with its arguments in
 * order, and answers harmless defaults when the module or one of its functions is absent. One
 * table, calls(), drives both cases: each row runs an operation and holds the expected answer with
 * and without the module, plus the journal line the module keeps of the call. The fixture loads
 * the module and reads that journal. The link is created after the module is loaded, and it goes
 * out of scope before the module is freed. Templates and property editing have tests of their own,
 * as they take several steps.
 */
#include "base/VyHostLink.h"
#include "platform/files/Paths.h"
#include "tests/support/HostTest.h"

#include <functional>

using namespace RizuriDA;

// Objects that the link only hands through; the application module never looks inside.
class RizuriDA::DocumentFileData {};
class RizuriDA::VySectionOutput {};

namespace {

using Ids = WBArray<VyCALDbObjectId>;
// Plain numbers cast to the enumerations; they come back in the journal as 1 and 2.
constexpr auto TemplateKind = static_cast<VyTemplateType>(1);
constexpr auto Shape = static_cast<Nalu::ShapeType>(2);

// One operation of the link with what it must answer in either state. To add an operation, add a
// row here and raise the number of bound functions expected below.
struct Call {
    const char* operation;
    std::function<std::wstring(VyHostLink&)> call; ///< Answers the result as text.
    std::wstring bound;
    std::wstring unbound;
    std::wstring journal; ///< How the module saw the call.
};

// The overloads turn results into text by their static type. A bool becomes "true" and an int "1",
// so the expected strings also pin which of the two an operation returns.
std::wstring text(const CString& value) {
    return value.GetString();
}

std::wstring text(bool value) {
    return value ? L"true" : L"false";
}

std::wstring text(int value) {
    return std::to_wstring(value);
}

// Stands for the result of void operations. The lambdas join it to the call with a comma, so that
// they still return a text.
std::wstring nothing() {
    return L"-";
}

// The components run from 1 to 9 without repeating, so a swapped point, vector or matrix shows in
// the journal. A matrix is journalled by its translation only, hence M(7 8 9), and M(0 0 0) for a
// default one.
const VyCALGePoint3d P(1, 2, 3);
const VyCALGeVector3d V(4, 5, 6);
const VyCALGeMatrix3d M = VyCALGeMatrix3d::translation(VyCALGeVector3d(7, 8, 9));
const VyCALDbObjectId Id(11);

std::vector<Call> calls() {
    // Static, so that the lambdas can name them without a capture and they still exist when the
    // rows run, after this function has returned. The journal records them just as "object".
    static DocumentFileData document;
    static VySectionOutput section;
    return {
        {"performShapeAutoShort", [](VyHostLink& l) { return l.performShapeAutoShort(nullptr, 1, 2, 3, 4), nothing(); },
         L"-", L"-", L"detPerformShapeAutoShort(null, 1, 2, 3, 4)"},
        {"initActualDrawing", [](VyHostLink& l) { return l.initActualDrawing(true), nothing(); }, L"-", L"-",
         L"detInitActualDrawing(true)"},
        {"prepareShorten", [](VyHostLink& l) { return text(l.prepareShorten(Id, 1.5, 2.5)); }, L"true", L"false",
         L"detPrepareShorten(#11, 1.5, 2.5)"},
        {"openPreviewWindow", [](VyHostLink& l) { return text(l.openPreviewWindow(document)); }, L"true", L"false",
         L"detOpenPreviewWindow(object)"},
        {"openModelWindow", [](VyHostLink& l) { return text(l.openModelWindow(document)); }, L"true", L"false",
         L"detOpenModelWindow(object)"},
        {"editHoleStyleTemplate", [](VyHostLink& l) { return text(l.editHoleStyleTemplate(L"Slot")); }, L"true",
         L"false", L"detEditHoleStyleTemplate(\"Slot\")"},
        {"GetUnfilteredShapeLoaderCount", [](VyHostLink& l) { return text(l.GetUnfilteredShapeLoaderCount()); }, L"3",
         L"0", L"detGetUnfilteredShapeLoaderCount()"},
        {"GetUnfilteredShapeLoaderFile",
         [](VyHostLink& l) {
             // Starts filled to show two things: the journal proves that the old text reaches the
             // module, and the unbound answer "0 was" proves that the link leaves the text alone
             // when it has no function to call.
             CString file = L"was";
             const std::wstring answer = text(l.GetUnfilteredShapeLoaderFile(2, file));
             return answer + L" " + text(file);
         },
         L"1 RHS.sdb", L"0 was", L"detGetUnfilteredShapeLoaderFile(2, \"was\")"},
        {"GetUnfilteredShapeLoaderClassName",
         [](VyHostLink& l) {
             CString name;
             const std::wstring answer = text(l.GetUnfilteredShapeLoaderClassName(0, name));
             return answer + L" " + text(name);
         },
         L"1 VyShapeLoaderI", L"0 ", L"detGetUnfilteredShapeLoaderClassName(0, \"\")"},
        {"GetFilteredKeyArray",
         [](VyHostLink& l) {
             // The journal is taken on entry, so it shows 0 texts although the call answers 2 and
             // delivers L.sdb as its first key.
             CStringArray keys;
             const std::wstring answer = text(l.GetFilteredKeyArray(1, keys, true));
             return answer + L" " + (keys.IsEmpty() ? L"" : text(keys[0]));
         },
         L"2 L.sdb", L"0 ", L"detGetFilteredKeyArray(1, [0 texts], true)"},
        {"GetCurrentViewPortTableRecord",
         [](VyHostLink& l) { return l.GetCurrentViewPortTableRecord(nullptr), nothing(); }, L"-", L"-",
         L"detGetCurrentViewPortTableRecord(null)"},
        {"setPreviewUcs", [](VyHostLink& l) { return l.setPreviewUcs(M, false), nothing(); }, L"-", L"-",
         L"detSetPreViewUcs(M(7 8 9), false)"},
        {"GetFilteredShapeLoaderCount", [](VyHostLink& l) { return text(l.GetFilteredShapeLoaderCount()); }, L"2", L"0",
         L"detGetFilteredShapeLoaderCount()"},
        {"GetFilteredShapeLoaderFile",
         [](VyHostLink& l) {
             CString file;
             const std::wstring answer = text(l.GetFilteredShapeLoaderFile(1, file));
             return answer + L" " + text(file);
         },
         L"1 L.sdb", L"0 ", L"detGetFilteredShapeLoaderFile(1, \"\")"},
        {"GetFilteredShapeLoaderClassName",
         [](VyHostLink& l) {
             // Index 2 is one past the end, as the module reports two filtered loaders. It answers
             // 0 and leaves the name empty, so here the bound and unbound answers agree and the
             // journal alone tells them apart.
             CString name;
             const std::wstring answer = text(l.GetFilteredShapeLoaderClassName(2, name));
             return answer + L" " + text(name);
         },
         L"0 ", L"0 ", L"detGetFilteredShapeLoaderClassName(2, \"\")"},
        {"GetFilteredShapeLoaderGeometrieClass",
         [](VyHostLink& l) { return text(l.GetFilteredShapeLoaderGeometrieClass(1)); }, L"2", L"0",
         L"detGetFilteredShapeLoaderGeometrieClass(1)"},
        {"GetBoltStyleCount", [](VyHostLink& l) { return text(l.GetBoltStyleCount()); }, L"2", L"0",
         L"detGetBoltStyleCount()"},
        {"GetBoltStyleName",
         [](VyHostLink& l) {
             CString name;
             const std::wstring answer = text(l.GetBoltStyleName(1, name));
             return answer + L" " + text(name);
         },
         L"1 M20 10.9", L"0 ", L"detGetBoltStyleName(1, \"\")"},
        {"GetUserShapeClassCount", [](VyHostLink& l) { return text(l.GetUserShapeClassCount(Shape)); }, L"2", L"0",
         L"detGetUserShapeClassCount(2)"},
        {"GetUserShapeClassName",
         [](VyHostLink& l) {
             CString name;
             const std::wstring answer = text(l.GetUserShapeClassName(Shape, 1, name));
             return answer + L" " + text(name);
         },
         L"1 Welded", L"0 ", L"detGetUserShapeClassName(2, 1, \"\")"},
        {"GetUserShapeCount", [](VyHostLink& l) { return text(l.GetUserShapeCount(Shape, L"cold rolled")); }, L"3",
         L"0", L"detGetUserShapeCount(2, \"cold rolled\")"},
        {"GetUserShapeName",
         [](VyHostLink& l) {
             // Index 2 is the last of the three shapes that GetUserShapeCount reports for the
             // class.
             CString name;
             const std::wstring answer = text(l.GetUserShapeName(Shape, L"Cold rolled", 2, name));
             return answer + L" " + text(name);
         },
         L"1 Z 140", L"0 ", L"detGetUserShapeName(2, \"Cold rolled\", 2, \"\")"},
        {"GetShapeLoaderGeometrieClass", [](VyHostLink& l) { return text(l.GetShapeLoaderGeometrieClass(2)); }, L"3",
         L"0", L"detGetShapeLoaderGeometrieClass(2)"},
        {"requestLocator",
         [](VyHostLink& l) {
             // Both vectors are in and out. The module answers 0 and sets x.x and y.y to 2, giving
             // "0 22". Without it the answer is 3 and the vectors keep their starting values,
             // giving "3 10".
             VyCALGeVector3d x(1, 1, 1), y;
             const std::wstring answer = text(static_cast<int>(l.requestLocator(L"Base", P, x, y, 2, true)));
             return answer + L" " + text(int(x.x)) + text(int(y.y));
         },
         L"0 22", L"3 10", L"detRequestLocator(\"Base\", (1 2 3), <1 1 1>, <0 0 0>, 2, true)"},
        {"createGroup",
         [](VyHostLink& l) {
             Ids ids{VyCALDbObjectId(1), VyCALDbObjectId(2)};
             return text(l.createGroup(Id, ids));
         },
         L"true", L"false", L"detCreateGroup(#11, [#1 #2])"},
        {"drawManualCutSymbol",
         [](VyHostLink& l) {
             // Default points and vectors stand between the filled ones so that exchanged
             // neighbours differ in the journal, which writes points in round and vectors in angle
             // brackets.
             VyCALDbObjectId symbol(3);
             Ids created;
             l.drawManualCutSymbol(P, VyCALGePoint3d(), V, VyCALGeVector3d(), V, V, L"A", L"Cut", 2.5, true, P, symbol,
                                   created);
             return nothing();
         },
         L"-", L"-",
         L"detDrawManualCutSymbol((1 2 3), (0 0 0), <4 5 6>, <0 0 0>, <4 5 6>, <4 5 6>, \"A\", \"Cut\", 2.5, true, "
         L"(1 2 3), #3, [])"},
        {"createCut",
         [](VyHostLink& l) {
             // The three flags alternate and the two numbers differ, so an exchange of neighbours
             // among them would change the journal.
             Ids ids{Id};
             l.createCut(Id, static_cast<Nalu::ShapeView>(4), ids, true, false, true, 1, 2, section, nullptr);
             return nothing();
         },
         L"-", L"-", L"detCreateCut(#11, 4, [#11], true, false, true, 1, 2, object, null)"},
        {"insertSigns",
         [](VyHostLink& l) {
             // The first array holds an id and the second is empty, so swapping them would show.
             Ids a{Id}, b, c;
             VyGeoAnalyzer* analyzer = nullptr;
             return text(l.insertSigns(a, b, 1, 2, L"c", L"d", c, M, V, VyCALGeMatrix3d(), analyzer));
         },
         L"true", L"false", L"fncPtrInsertSigns([#11], [], 1, 2, \"c\", \"d\", [], M(7 8 9), <4 5 6>, M(0 0 0), null)"},
        {"positionEntities",
         [](VyHostLink& l) {
             Ids a, b, c{Id};
             CStringArray texts{L"x"};
             VyGeoAnalyzer* analyzer = nullptr;
             return text(l.positionEntities(a, texts, b, L"a", L"b", false, 5, 6, 7, c, M, analyzer));
         },
         L"true", L"false",
         L"fncPtrPositionEntities([], [1 texts], [], \"a\", \"b\", false, 5, 6, 7, [#11], M(7 8 9), null)"},
        {"getPosflagDistributeTemplateNames",
         [](VyHostLink& l) {
             // The text joins the bool and the number of names: "true2" means success with two
             // names, "false0" a refusal with an untouched empty array.
             CStringArray names;
             const std::wstring answer = text(l.getPosflagDistributeTemplateNames(names));
             return answer + text(names.GetSize());
         },
         L"true2", L"false0", L"fncPtrGetPosflagDistributeTemplateNames([0 texts])"},
        {"getSignflagDistributeTemplateNames",
         [](VyHostLink& l) {
             CStringArray names;
             const std::wstring answer = text(l.getSignflagDistributeTemplateNames(names));
             return answer + text(names.GetSize());
         },
         L"true3", L"false0", L"fncPtrGetSignflagDistributeTemplateNames([0 texts])"},
        {"getHatchTemplateNames",
         [](VyHostLink& l) {
             CStringArray names;
             const std::wstring answer = text(l.getHatchTemplateNames(names));
             return answer + text(names.GetSize());
         },
         L"true2", L"false0", L"fncPtrGetHatchTemplateNames([0 texts])"},
        {"getHatchPatternNames",
         [](VyHostLink& l) {
             // The files array starts with one entry. It holds two after the module's answer and
             // keeps its one when nothing is bound, hence "true2" against "false1".
             CStringArray names, files{L"old"};
             const std::wstring answer = text(l.getHatchPatternNames(names, files));
             return answer + text(files.GetSize());
         },
         L"true2", L"false1", L"fncPtrGetHatchPatternNames([0 texts], [1 texts])"},
        {"createDetCenterContainmentList",
         [](VyHostLink& l) {
             Ids ids{Id};
             // A default id is journalled as #0, which shows that the id to be filled is handed
             // over before anything is created.
             VyCALDbObjectId created;
             return text(l.createDetCenterContainmentList(ids, P, 1, 2, L"Style", nullptr, created));
         },
         L"true", L"false", L"fncPtrCreateDetCenterContainmentList([#11], (1 2 3), 1, 2, \"Style\", null, #0)"},
        {"createDetCenterPartList",
         [](VyHostLink& l) {
             // With an empty id list the module itself answers false, the same as the unbound
             // link. Only the journal line shows that the call arrived.
             Ids ids;
             VyCALDbObjectId created;
             return text(l.createDetCenterPartList(ids, P, 1, 2, L"S", static_cast<Nalu::DwgPartListType>(3), true,
                                                   true, false, L"Title", created));
         },
         L"false", L"false",
         L"fncPtrCreateDetCenterPartList([], (1 2 3), 1, 2, \"S\", 3, true, true, false, \"Title\", #0)"},
        {"buildPartlist", [](VyHostLink& l) { return l.buildPartlist(nullptr, true), nothing(); }, L"-", L"-",
         L"fncPtrBuildPartList(null, true)"},
        {"editPosflagDistributeOptions", [](VyHostLink& l) { return text(l.editPosflagDistributeOptions(L"P")); },
         L"true", L"false", L"fncPtrEditPosflagDistributeOptions(\"P\")"},
        {"editSignflagDistributeOptions", [](VyHostLink& l) { return text(l.editSignflagDistributeOptions(L"")); },
         L"false", L"false", L"fncPtrEditSignflagDistributeOptions(\"\")"},
        {"loadWeldstyleBlock", [](VyHostLink& l) { return l.loadWeldstyleBlock(1, L"W"), nothing(); }, L"-", L"-",
         L"fncPtrDetCenterLoadWeldStyleBlock(1, \"W\")"},
        {"loadPosFlagBlock", [](VyHostLink& l) { return l.loadPosFlagBlock(2, L"P"), nothing(); }, L"-", L"-",
         L"fncPtrDetCenterLoadPosFlagBlock(2, \"P\")"},
        {"loadElevationFlagBlock", [](VyHostLink& l) { return l.loadElevationFlagBlock(L"E"), nothing(); }, L"-", L"-",
         L"fncPtrDetCenterLoadElevationFlagBlock(\"E\")"},
        {"loadHoleDisplayBlock", [](VyHostLink& l) { return l.loadHoleDisplayBlock(L"H"), nothing(); }, L"-", L"-",
         L"fncPtrDetCenterLoadHoleDisplayBlock(\"H\")"},
        {"editLink", [](VyHostLink& l) { return text(l.editLink(Id, 2, static_cast<Nalu::LogicalLink>(5), nullptr)); },
         L"true", L"false", L"fncPtrExecuteLinkEdit(#11, 2, 5, null)"},
        {"setAnchor", [](VyHostLink& l) { return text(l.setAnchor()); }, L"true", L"false", L"fncPtrSetAnchor()"},
        {"updateDocument", [](VyHostLink& l) { return text(static_cast<int>(l.updateDocument(42))); }, L"0", L"3",
         L"fncPtrUpdateDocument(42)"},
        {"upgradeWBDatabase", [](VyHostLink& l) { return text(l.upgradeWBDatabase(VyWorkingDatabase())); }, L"true",
         L"false", L"fncPtrUpgradeWBDatabase(object)"},
    };
}

/// Loads the application module for the test's duration.
class HostLink : public HostTest {
public:
    // Has to run before the VyHostLink is constructed, otherwise the link finds no module to bind
    // to. It returns void because ASSERT_TRUE leaves the function with a plain return.
    void load() {
        m_module = LoadLibraryW(ApplicationModuleName);
        ASSERT_TRUE(m_module);
        // GetProcAddress delivers a generic function pointer, so it is cast to the real signature:
        // no arguments, and a wide text as the result.
        m_lastCall =
            reinterpret_cast<const wchar_t* (*)()>(reinterpret_cast<void*>(GetProcAddress(m_module, "trabexLastCall")));
        ASSERT_TRUE(m_lastCall);
    }
    // Frees the module so that the next test starts without it; the test for the absent module
    // asserts just that. The links are locals of the test bodies and are therefore gone before
    // this runs. Tests that did not call load() have nothing to free.
    ~HostLink() override {
        if (m_module)
            FreeLibrary(m_module);
    }
    // Valid only after load(), which sets the pointer. The text is copied, so a later call into
    // the module cannot change what a test holds.
    std::wstring lastCall() const { return m_lastCall(); }

private:
    HMODULE m_module = nullptr;
    const wchar_t* (*m_lastCall)() = nullptr;
};

} // namespace

TEST_F(HostLink, AnswersEmptyWithoutTheApplicationModule) {
    // A module left loaded by another test would be bound by the link and make every unbound
    // expectation below meaningless.
    ASSERT_EQ(GetModuleHandleW(ApplicationModuleName), nullptr);
    VyHostLink link;
    EXPECT_EQ(link.boundFunctions(), 0);
    for (const Call& call : calls())
        EXPECT_EQ(call.call(link), call.unbound) << call.operation;

    EXPECT_FALSE(link.getTemplateNames(TemplateKind));
    // Starting over on an empty list clears the name, whereas running past the end of a filled
    // list, as tested further down, leaves the last name standing.
    CString name = L"kept";
    EXPECT_FALSE(link.getNextTemplateName(name, 1));
    EXPECT_EQ(name, L"");
    // Given one record beforehand, so that the count of 0 proves that a failed request empties the
    // caller's data instead of leaving old fields in it.
    VyTemplateData data;
    data.selectRecord(data.newRecord());
    EXPECT_FALSE(link.getTemplateData(TemplateKind, L"Standard", data));
    EXPECT_EQ(data.count(), 0u);
    Ids ids{Id};
    // There is no result to compare; the call just has to return without a module.
    link.editProperties(ids);
}

TEST_F(HostLink, PassesEveryArgumentInOrderToTheApplicationModule) {
    load();
    VyHostLink link;
    // The 46 rows of calls() plus the functions behind getTemplateNames, getTemplateData and
    // editProperties.
    EXPECT_EQ(link.boundFunctions(), 49);
    for (const Call& call : calls()) {
        EXPECT_EQ(call.call(link), call.bound) << call.operation;
        // Read directly after the call, since the module keeps only the most recent one.
        EXPECT_EQ(lastCall(), call.journal) << call.operation;
    }
}

TEST_F(HostLink, LeavesUnboundOnlyWhatTheModuleLacks) {
    // A second module in a subfolder that exports just two of the functions. It is loaded by its
    // full path, and the link then finds it among the loaded modules.
    const HMODULE partial = LoadLibraryW(joinPath(folderOf(modulePath(nullptr)), L"partial\\Trabex.dll"));
    ASSERT_TRUE(partial);
    {
        // The inner block ends the link's life before FreeLibrary takes away the functions it
        // points to.
        VyHostLink link;
        EXPECT_EQ(link.boundFunctions(), 2);
        CString name;
        EXPECT_EQ(link.GetBoltStyleName(0, name), 1);
        EXPECT_EQ(name, L"M24 HV");
        EXPECT_EQ(link.GetBoltStyleCount(), 1);
        // The module is present but lacks this function, so the answer is the same 0 as without
        // any module. Binding is thus decided function by function.
        EXPECT_EQ(link.GetFilteredShapeLoaderCount(), 0);
        EXPECT_FALSE(link.getTemplateNames(TemplateKind));
    }
    FreeLibrary(partial);
}

TEST_F(HostLink, KeepsTheTemplateNamesAndDataThatTheModuleDelivers) {
    load();
    VyHostLink link;
    ASSERT_TRUE(link.getTemplateNames(TemplateKind));
    EXPECT_EQ(lastCall(), L"detGetTemplateNames(1, object)");
    std::vector<CString> names;
    CString name;
    // A restart of 1 takes the first name and 0 the following one. The loop therefore asks with 1
    // once and with 0 from then on.
    for (bool more = link.getNextTemplateName(name, 1); more; more = link.getNextTemplateName(name, 0))
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<CString>{L"Standard", L"Heavy"}));
    EXPECT_FALSE(link.getNextTemplateName(name, 0));
    EXPECT_EQ(name, L"Heavy");
    // A refused kind also drops the names kept from the request before, so even a restart finds
    // nothing.
    EXPECT_FALSE(link.getTemplateNames(static_cast<VyTemplateType>(7)));
    EXPECT_FALSE(link.getNextTemplateName(name, 1));

    // Without a data argument the result stays in the link, where the overload that takes only a
    // field name looks it up. The template name goes to the module as written, in lower case.
    ASSERT_TRUE(link.getTemplateData(TemplateKind, L"standard"));
    EXPECT_EQ(lastCall(), L"detGetTemplateData(1, \"standard\", object)");
    ASSERT_TRUE(link.getTemplateData(L"plates"));
    // Fields are found in any case and carry their name in capitals.
    EXPECT_EQ(link.getTemplateData(L"PLATES")->intValue, 2);
    EXPECT_EQ(link.getTemplateData(L"Plates")->getName(), L"PLATES");
    EXPECT_EQ(link.getTemplateData(L"missing"), nullptr);

    VyTemplateData data;
    // This overload fills the caller's own data instead of the link's.
    ASSERT_TRUE(link.getTemplateData(TemplateKind, L"Standard", data));
    double value = 0;
    bool converted = false;
    // The flag tells whether the stored number is marked as converted: set for THICKNESS, not for
    // GAP.
    ASSERT_TRUE(data.getField(L"thickness", value, converted));
    EXPECT_EQ(value, 12.5);
    EXPECT_TRUE(converted);
    ASSERT_TRUE(data.getField(L"GAP", value, converted));
    EXPECT_FALSE(converted);
    // Heavy is in the list of names, yet the module delivers no data for it. The fields of
    // Standard must not survive that.
    EXPECT_FALSE(link.getTemplateData(TemplateKind, L"Heavy", data));
    EXPECT_EQ(data.count(), 0u);
}

TEST_F(HostLink, HandsOverOldIdsThatOutliveTheCall) {
    load();
    VyHostLink link;
    Ids none;
    link.editProperties(none);
    // An empty selection does not reach the module: the journal is still as blank as after
    // loading.
    EXPECT_EQ(lastCall(), L"");
    Ids ids{VyCALDbObjectId(5), VyCALDbObjectId(6), VyCALDbObjectId(7)};
    link.editProperties(ids);
    // The module receives the ids in their order together with their number.
    EXPECT_EQ(lastCall(), L"detEditProperties(\"5 6 7\", 3)");
}

TEST(TemplateData, KeepsFieldsInTheCurrentRecord) {
    VyTemplateData data;
    // Creating a record returns its index but does not select it, so reading and writing fields
    // gives null until selectRecord succeeds. Index 2 is out of range after two records and
    // selects nothing.
    EXPECT_EQ(data.newRecord(), 0);
    EXPECT_EQ(data.newRecord(), 1);
    EXPECT_EQ(data.getFirstField(), nullptr);
    EXPECT_EQ(data.setField(L"count", 3), nullptr);
    EXPECT_EQ(data.selectRecord(2), nullptr);
    EXPECT_EQ(data.setField(L"count", 3), nullptr);

    ASSERT_TRUE(data.selectRecord(1));
    VyFieldEntry* count = data.setField(L"count", 3);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->getName(), L"COUNT");
    // Writing an existing name in any case updates the same entry, so a pointer obtained earlier
    // stays good.
    EXPECT_EQ(data.setField(L"COUNT", 4), count);
    // The text is stored but the type stays that of the first write, and the number 4 is kept, as
    // the two reads below confirm.
    EXPECT_EQ(data.setField(L"Count", CString(L"four")), count);
    EXPECT_EQ(count->type, FieldInteger);
    EXPECT_EQ(count->text, L"four");
    int integer = 0;
    long longer = 0;
    EXPECT_EQ(data.getField(L"cOUNT", integer), count);
    EXPECT_EQ(integer, 4);
    EXPECT_EQ(data.getField(L"COUNT", longer), count);
    EXPECT_EQ(longer, 4);

    data.setField(L"Label", CString(L"HEA"));
    // A text field read as a number gives 0. A missing field gives a null pointer and -1 for an
    // integer, but 0 and an unset flag for a double.
    data.getField(L"label", integer);
    EXPECT_EQ(integer, 0);
    double value = 1;
    bool converted = true;
    EXPECT_EQ(data.getField(L"missing", value, converted), nullptr);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(converted);
    EXPECT_EQ(data.getField(L"missing", integer), nullptr);
    EXPECT_EQ(integer, -1);
    CString label;
    data.getField(L"LABEL", label);
    EXPECT_EQ(label, L"HEA");
    EXPECT_EQ(data.setField(L"len", 2.5, false)->type, FieldDouble);
    EXPECT_EQ(data.setField(L"LEN", 3.5, true)->type, FieldDouble);

    // All fields above went into record 1, so record 0 is empty, and once it is selected "count"
    // is no longer found.
    EXPECT_EQ(data.selectRecord(0)->getElements(), 0);
    EXPECT_EQ(data.getField(L"count", integer), nullptr);
    data.clear();
    EXPECT_EQ(data.count(), 0u);
    EXPECT_EQ(data.getFirstField(), nullptr);
}
