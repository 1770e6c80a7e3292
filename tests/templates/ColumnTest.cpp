// The record-table columns of the table classes: names, kinds, widths and order, as a reader of the table finds
// them.

#include "base/VyFieldEntry.h"
#include "platform/core/Encoding.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/templates/TemplateArchives.h"

#include <algorithm>
#include <span>
#include <vector>

using TableColumns = HostTest;

namespace {

// Each kind sets how much of a field the test compares: Text its type alone, Int its type and
// width, Dbl its type, width and decimals.
enum Kind { Text, Int, Dbl };

// One expected column. The tables below are plain lists of these, and a column's position in its
// list is part of what is checked, since fields and expectations are walked side by side.
struct Column {
    // Compared with the field's own name as it stands, so the spelling is part of the expectation.
    // Changing a letter here makes the test fail until the class names its field the same way.
    CString name;
    // Selects the branch of the switch in the test. A new kind needs its own case there, or its
    // columns would be compared by name alone.
    Kind kind;
};

// The own columns of each class, in the order of the table; the end plate's ten part groups follow WhatAssign.
const Column EndplateColumns[] = {
    {L"StiffenerStyle", Text},
    {L"Thick", Dbl},
    {L"Wide", Dbl},
    {L"Height", Dbl},
    {L"TopOffset", Dbl},
    {L"DownOffset", Dbl},
    {L"HorOffset", Dbl},
    {L"VerOffset", Dbl},
    {L"Dm", Dbl},
    {L"HorLeft", Dbl},
    {L"HorMid", Dbl},
    {L"HorRight", Dbl},
    {L"VerTop", Dbl},
    {L"VerMid", Dbl},
    {L"VerDown", Dbl},
    {L"Play", Dbl},
    {L"Af", Dbl},
    {L"As", Dbl},
    {L"PlOffHor", Dbl},
    {L"PlOffVer", Dbl},
    {L"PLateGap", Dbl},
    {L"ConnType", Int},
    {L"TopEdge", Int},
    {L"AnzHor", Int},
    {L"AnzVer", Int},
    {L"Group", Int},
    {L"NoBolts", Int},
    {L"WithStiff", Int},
    {L"DoublePlate", Int},
    {L"GroupBolt", Int},
    {L"GroupWeld", Int},
    {L"FillerPlate", Int},
    {L"THFlWide", Dbl},
    {L"THFlThick", Dbl},
    {L"THWebThick", Dbl},
    {L"THTopHeight", Dbl},
    {L"THLength", Dbl},
    {L"THCutlength", Dbl},
    {L"DownHaunch", Int},
    {L"TopHaunch", Int},
    {L"THSupStuff", Int},
    {L"THCopedShape", Int},
    {L"THConnSiff", Int},
    {L"Asym", Int},
    {L"HoleLayout", Int},
    {L"HoleDist0", Dbl},
    {L"HoleDist1", Dbl},
    {L"HoleDist2", Dbl},
    {L"HoleDist3", Dbl},
    {L"HoleDist4", Dbl},
    {L"HoleDist5", Dbl},
    {L"HoleDist6", Dbl},
    {L"HoleDist7", Dbl},
    {L"HoleDist8", Dbl},
    {L"HoleDist9", Dbl},
    {L"RotateUcs", Int},
    {L"UseSlopeFlange", Int},
    {L"KeepeQual", Int},
    {L"PlateAsPoly", Int},
    {L"Plate2Wide", Dbl},
    {L"Plate2Thick", Dbl},
    {L"Plate2Length", Dbl},
    {L"Plate2TOff", Dbl},
    {L"Plate2DOff", Dbl},
    {L"BoltStyle", Text},
    {L"WeldStyle", Text},
    {L"WeldAs", Int},
    {L"WeldAf", Int},
    {L"FPAuto", Int},
    {L"FPAsPoly", Int},
    {L"FLThick", Dbl},
    {L"FPWide", Dbl},
    {L"FPLength", Dbl},
    {L"TopPlate", Int},
    {L"TPPOly", Int},
    {L"TPAsBeam", Int},
    {L"TPThick", Dbl},
    {L"TPEdge", Dbl},
    {L"TPOffset", Dbl},
    {L"WPPoly", Int},
    {L"WPLeft", Int},
    {L"WPRight", Int},
    {L"WPThick", Dbl},
    {L"WPWide", Dbl},
    {L"WPLength", Dbl},
    {L"WPHoleCount", Int},
    {L"WPHoleDm", Dbl},
    {L"WPSpacing", Dbl},
    {L"WPHorOffset", Dbl},
    {L"WPVerOffset", Dbl},
    {L"InnerStif", Int},
    {L"ColumStif", Int},
    {L"InnerStStyle", Text},
    {L"InnerStCount", Int},
    {L"InnerStFront", Dbl},
    {L"InnerStBack", Dbl},
    {L"ColStifStyle", Text},
    {L"ColStifOffset", Dbl},
    {L"HSStifStyle", Text},
    {L"HCStifStyle", Text},
    {L"WhatAssign", Int},
    {L"WhatHaunch", Int},
    {L"HaunchFacet", Dbl},
    {L"THRectPlate", Int},
    {L"THParPlate", Int},
    {L"THFacet1", Dbl},
    {L"THFacet2", Dbl},
    {L"DHSupStif", Int},
    {L"DHCopeShape", Int},
    {L"DHConStif", Int},
    {L"DHRectPlate", Int},
    {L"DHParPlate", Int},
    {L"DHFlWide", Dbl},
    {L"DHFlThick", Dbl},
    {L"DHWebThick", Dbl},
    {L"DHTopHeight", Dbl},
    {L"DHlength", Dbl},
    {L"DHCutLength", Dbl},
    {L"DHFacet1", Dbl},
    {L"DHfacet2", Dbl},
    {L"THAsPoly", Int},
    {L"DHAsPoly", Int},
    {L"THCupAdPoly", Int},
    {L"THCupAdWide", Dbl},
    {L"THCutAdLength", Dbl},
    {L"THCupAdThick", Dbl},
    {L"DHCupAdPoly", Int},
    {L"DHCupAdWide", Dbl},
    {L"DHCupAdLength", Dbl},
    {L"DHCupAffThick", Dbl},
    {L"THShapeType", Int},
    {L"THShapeCatalog", Text},
    {L"THShapeKey", Text},
    {L"DHShapeType", Int},
    {L"DHShapeCatalog", Text},
    {L"DHShapeKey", Text},
    {L"SecTopLeft", Int},
    {L"SecTopRight", Int},
    {L"SecDownLeft", Int},
    {L"SecDownRight", Int},
    {L"InnerSlotLength", Dbl},
    {L"OuterSlotLength", Dbl},
    {L"InnerRotateSlot", Int},
    {L"OuterRotateSlot", Int},
};
// Forty-three own columns, read along the rows from left to right: CreateGroup follows Articel.
// With the three base columns in front, CopeTemplate is checked at index 3 and RotateSlot at index
// 45.
const Column SchearplateColumns[] = {
    {L"CopeTemplate", Text}, {L"Articel", Text},      {L"CreateGroup", Int},
    {L"GroupWithBolt", Int}, {L"Cope", Int},          {L"WeldConnect", Int},
    {L"Straight", Int},      {L"CutPlate", Int},      {L"AnzShapeDir", Int},
    {L"AnzCrossDir", Int},   {L"PlatePosition", Int}, {L"DowenEdge", Int},
    {L"FromEdge", Int},      {L"PlateThick", Dbl},    {L"Dm", Dbl},
    {L"Play", Dbl},          {L"Gap", Dbl},           {L"VerticalOffset", Dbl},
    {L"SideGap", Dbl},       {L"CrossOuter", Dbl},    {L"CrossBetween", Dbl},
    {L"ConOuter", Dbl},      {L"ConInner", Dbl},      {L"ConBetween", Dbl},
    {L"ConnectAs", Dbl},     {L"Hkn", Dbl},           {L"Hknz", Dbl},
    {L"EdgeToBolt", Int},    {L"ConSlotAxis", Dbl},   {L"WeldSupport", Int},
    {L"SupportAs", Dbl},     {L"CreatePolay", Int},   {L"GroupDutch", Int},
    {L"DisplaClass", Int},   {L"AreaClass", Int},     {L"FamilyClass", Int},
    {L"Description", Int},   {L"Material", Int},      {L"DetailStyle", Text},
    {L"BoltStyle", Text},    {L"WeldStyle", Text},    {L"Layer", Text},
    {L"RotateSlot", Int},
};
// Runs from Catalog at index 3 to RotateSlotCon at index 59 once the base columns stand in front.
// The order is not by topic: W4 comes well after W3, behind AnzCrossShortDir. Sorting or
// regrouping the list would break the comparison.
const Column WebangleColumns[] = {
    {L"Catalog", Text},
    {L"Key", Text},
    {L"CopeTemplate", Text},
    {L"Articel", Text},
    {L"Group", Int},
    {L"GroupDutrch", Int},
    {L"GroupBolts", Int},
    {L"Cope", Int},
    {L"Weld", Int},
    {L"FromEdge", Int},
    {L"DownEdge", Int},
    {L"EdgeToBolt", Int},
    {L"AnglePosition", Int},
    {L"AnzShapeDir", Int},
    {L"AnzCrossDir", Int},
    {L"Dm", Dbl},
    {L"Play", Dbl},
    {L"GapBetween", Dbl},
    {L"VerticalOffset", Dbl},
    {L"E1", Dbl},
    {L"E2", Dbl},
    {L"W1", Dbl},
    {L"W2", Dbl},
    {L"W3", Dbl},
    {L"ConnectAs", Dbl},
    {L"Hkn", Dbl},
    {L"HZKn", Dbl},
    {L"HoleOffset", Dbl},
    {L"AnzCrossShortDir", Int},
    {L"W4", Dbl},
    {L"PlateThick", Dbl},
    {L"ShortLeg", Dbl},
    {L"LonhLeg", Dbl},
    {L"UsePlate", Int},
    {L"ConnectSlotAxis", Dbl},
    {L"SupportSlotAxis", Dbl},
    {L"WeldSupport", Int},
    {L"TurnAngle", Int},
    {L"WebAngleGap", Dbl},
    {L"WebAngleSideOffset", Dbl},
    {L"CrossPitchAbsolut", Int},
    {L"PlateRadius", Dbl},
    {L"DisplayClass", Int},
    {L"AreaClass", Int},
    {L"FamilyClass", Int},
    {L"Description", Int},
    {L"Material", Int},
    {L"DetailStyle", Text},
    {L"BoltStyle", Text},
    {L"WeldStyle", Text},
    {L"Layer", Text},
    {L"SafetyFlag", Int},
    {L"SupportAs", Dbl},
    {L"ConnectionCutGap", Dbl},
    {L"BoltStyle2", Text},
    {L"RotateSlot", Int},
    {L"RotateSlotCon", Int},
};
// Holds three numbered sets of eight columns, Display to Articel, written out with their digits,
// where the end plate's sets are generated. TopPlatelap and SidePlatelap follow the last set and
// are checked at indexes 66 and 67.
const Column LascheColumns[] = {
    {L"Group", Int},     {L"GroupBolt", Int},  {L"WeldSingle", Int}, {L"WeldTop", Int},     {L"WeldSide", Int},
    {L"WeldDiag", Int},  {L"TopPlate", Int},   {L"DownPlate", Int},  {L"TopInnPlate", Int}, {L"DownInnPlate", Int},
    {L"LeftPlate", Int}, {L"RightPlate", Int}, {L"Gap", Dbl},        {L"Dm", Dbl},          {L"Play", Dbl},
    {L"TXIOffset", Dbl}, {L"TXDist", Dbl},     {L"TXOOffset", Dbl},  {L"TXCount", Int},     {L"TYDist", Dbl},
    {L"TYCDist", Dbl},   {L"TYOOffset", Dbl},  {L"TYCount", Int},    {L"TopThick", Dbl},    {L"TopOffset", Dbl},
    {L"TopAs", Dbl},     {L"SXIOffset", Dbl},  {L"SXDist", Dbl},     {L"SXOOffset", Dbl},   {L"SXCount", Int},
    {L"SYDist", Dbl},    {L"SYOOffset", Dbl},  {L"SYCount", Int},    {L"SideThick", Dbl},   {L"SideOffset", Dbl},
    {L"SideAs", Dbl},    {L"BoltStyle", Text}, {L"WVerStyle", Text}, {L"WHorStyle", Text},  {L"Display0", Int},
    {L"Area0", Int},     {L"Family0", Int},    {L"Desc0", Int},      {L"Mat0", Int},        {L"DetStyl0", Text},
    {L"Layer0", Text},   {L"Articel0", Text},  {L"Display1", Int},   {L"Area1", Int},       {L"Family1", Int},
    {L"Desc1", Int},     {L"Mat1", Int},       {L"DetStyl1", Text},  {L"Layer1", Text},     {L"Articel1", Text},
    {L"Display2", Int},  {L"Area2", Int},      {L"Family2", Int},    {L"Desc2", Int},       {L"Mat2", Int},
    {L"DetStyl2", Text}, {L"Layer2", Text},    {L"Articel2", Text},  {L"TopPlatelap", Dbl}, {L"SidePlatelap", Dbl},
};
// The two numbered sets stand in the middle here, between WeldAf and BoltFilePath, so the dowel
// and slot columns come after them. The last column, OuterRotateSlot, is checked at index 56.
const Column BasePlateColumns[] = {
    {L"Wide", Dbl},
    {L"Length", Dbl},
    {L"Thick", Dbl},
    {L"Filling", Dbl},
    {L"CreatePoly", Int},
    {L"InShapeDir", Int},
    {L"ShortenShape", Int},
    {L"Group", Int},
    {L"InHoleWide", Dbl},
    {L"InHoleLength", Dbl},
    {L"InHoleDm", Dbl},
    {L"OutHoleWide", Dbl},
    {L"OutHoleLength", Dbl},
    {L"OutHoleDm", Dbl},
    {L"OutHoleWCount", Int},
    {L"OutHoleLCount", Int},
    {L"Bolts", Int},
    {L"BoltsOutside", Int},
    {L"BoltName", Text},
    {L"Load", Dbl},
    {L"DBDiam", Int},
    {L"ConGrade", Int},
    {L"WeldStyle", Text},
    {L"As", Dbl},
    {L"Af", Dbl},
    {L"WeldAs", Int},
    {L"WeldAf", Int},
    {L"Display0", Int},
    {L"Area0", Int},
    {L"Family0", Int},
    {L"Descrip0", Int},
    {L"Mat0", Int},
    {L"DetStyle0", Text},
    {L"Layer0", Text},
    {L"Articel0", Text},
    {L"Display1", Int},
    {L"Area1", Int},
    {L"Family1", Int},
    {L"Descrip1", Int},
    {L"Mat1", Int},
    {L"DetStyle1", Text},
    {L"Layer1", Text},
    {L"Articel1", Text},
    {L"BoltFilePath", Text},
    {L"UseDowel", Int},
    {L"DowelDm", Dbl},
    {L"DowelGripLength", Dbl},
    {L"DowelDrillDm", Dbl},
    {L"DowelDrillLength", Dbl},
    {L"DowelKeyLength", Dbl},
    {L"InnerSlotLength", Dbl},
    {L"OuterSlotLength", Dbl},
    {L"InnerRotateSlot", Int},
    {L"OuterRotateSlot", Int},
};

// Puts the three columns common to the table classes ahead of the own ones, so own column n is
// checked at index n + 3. The span lets arrays of different lengths be passed without a separate
// count.
std::vector<Column> withBase(std::span<const Column> own) {
    // VERSION has to stay second: the test expects width 3 for the integer at index 1 and width 5
    // for an integer anywhere else.
    std::vector<Column> columns{{L"PATH", Text}, {L"VERSION", Int}, {L"NAME", Text}};
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

// Builds the end plate's list by generating its part columns and placing them inside the written
// ones. Three base columns, 144 own ones and ten parts of eight make 227 in total.
std::vector<Column> endplateColumns() {
    // The columns of a single part, without their number. Their order here becomes the order
    // within each part, and the kind is carried over unchanged.
    const Column group[] = {{L"DispClass", Int}, {L"AreaClass", Int}, {L"FamClass", Int}, {L"Desc", Int},
                            {L"Mat", Int},       {L"DetStyl", Text},  {L"Layer", Text},   {L"Artic", Text}};
    std::vector<Column> parts;
    // The part is the outer loop, so the eight columns of one part stay together: DispClass0 to
    // Artic0, then DispClass1. With the loops swapped, DispClass0 would be followed by DispClass1
    // and the order would no longer match.
    for (int part = 0; part < 10; ++part)
        for (const Column& column : group)
            parts.push_back({CString::formatted(L"%s%d", column.name.GetString(), part), column.kind});
    std::vector<Column> columns = withBase(EndplateColumns);
    // Looked up by name, so the parts keep their place when columns are added in front. WhatAssign
    // must stay in the table: without a match the result is the end, and one past the end is no
    // position to insert at.
    const auto after = std::ranges::find_if(columns, [](const Column& c) { return c.name == L"WhatAssign"; });
    // WhatAssign is found at index 103, so the parts take indexes 104 to 183 and WhatHaunch moves
    // to 184. The insertion may move the vector's storage, which leaves the iterator unusable from
    // here on.
    columns.insert(after + 1, parts.begin(), parts.end());
    return columns;
}

struct ClassColumns {
    // Serves three purposes in the test: the key for finding the runtime class, the class name
    // handed to the transfer and the label in the messages. It must therefore be the exact name
    // the class is registered under.
    const char* className;
    std::vector<Column> columns;
};

// Decides which classes the test covers; a table class that is not entered here is not compared at
// all.
std::vector<ClassColumns> allClasses() {
    return {{"Vy_EndplateTemplate", endplateColumns()},
            {"Vy_SchearplateTemplate", withBase(SchearplateColumns)},
            {"Vy_WebangleTemplate", withBase(WebangleColumns)},
            {"Vy_LascheTemplate", withBase(LascheColumns)},
            {"Vy_BasePlateTemplate", withBase(BasePlateColumns)}};
}

} // namespace

// Creates an object of each class by name, saves it through a transfer as a record table, then
// walks the transfer's fields in step with the expected columns.
TEST_F(TableColumns, EachTableClassDeclaresItsColumnsInTheOrderOfTheTable) {
    for (const ClassColumns& expected : allClasses()) {
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(expected.className);
        // An unknown name gives null, which the next statement would dereference. The assertion
        // leaves the whole test, so the classes after this one are then not checked either.
        ASSERT_TRUE(runtimeClass) << expected.className;
        // The cast is not checked at run time, so each listed name must belong to a class derived
        // from Vy_TemplateEntry. Declared ahead of the leaf and the transfer, the object is
        // destroyed after them, and the pointer given to the leaf stays valid while they live.
        std::unique_ptr<Vy_TemplateEntry> entry(static_cast<Vy_TemplateEntry*>(runtimeClass->CreateObject()));
        Vy_TreeTemplateEntry leaf(entry.get());
        Vy_TreeMenuTransfer transfer(decodeText(expected.className), &leaf);
        // One template is saved under a path first, then the whole set in the form of a record
        // table. The fields are looked at only when both steps have succeeded.
        ASSERT_TRUE(transfer.saveTemplate(L"Columns/One"));
        ASSERT_TRUE(transfer.saveAllTemplates(RecordTable));

        size_t index = 0;
        // The walk ends at the first null. The index moves in the same step as the field, so after
        // the loop it equals the number of fields seen.
        for (const VyFieldEntry* field = transfer.getFirstField(); field;
             field = VyFieldEntry::cast(field->getNextElement()), ++index) {
            // Has to be an assertion and to stand before the access below: an expectation would
            // carry on and read past the end of the expected columns.
            ASSERT_LT(index, expected.columns.size()) << expected.className << ": more columns than the table";
            const Column& column = expected.columns[index];
            // Only an expectation, so the walk goes on after a mismatch. A column missing in the
            // middle shows as a run of wrong names from its index onwards.
            EXPECT_EQ(field->getName(), column.name) << expected.className << " column " << index;
            switch (column.kind) {
            // The width of a text column is left open here.
            case Text: EXPECT_EQ(field->type, FieldText) << expected.className << " " << index; break;
            case Int:
                EXPECT_EQ(field->type, FieldInteger) << expected.className << " " << index;
                // Index 1 is VERSION, the one integer column with three places instead of five.
                EXPECT_EQ(field->width, index == 1 ? 3 : 5) << expected.className << " " << index;
                break;
            case Dbl:
                EXPECT_EQ(field->type, FieldDouble) << expected.className << " " << index;
                EXPECT_EQ(field->width, 10) << expected.className << " " << index;
                EXPECT_EQ(field->decimals, 3) << expected.className << " " << index;
                break;
            }
        }
        // Catches the opposite of the assertion in the loop. If the end plate handed out 226
        // fields and lacked only the last, each comparison inside the loop would pass and only
        // this count against 227 would fail.
        EXPECT_EQ(index, expected.columns.size()) << expected.className;
    }
}
