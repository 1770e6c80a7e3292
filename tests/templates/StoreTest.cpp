// The settings templates in the template store: its pools, its record tables and the drawing.

#include "base/VyFieldEntry.h"
#include "platform/core/Encoding.h"
#include "templates/connections/Vy_BasePlateTemplate.h"
#include "templates/connections/Vy_DirectWeldedTemplate.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "templates/connections/Vy_LascheTemplate.h"
#include "templates/connections/Vy_SchearplateTemplate.h"
#include "templates/connections/Vy_WebangleTemplate.h"
#include "templates/nc/Vy_NcDataTemplate.h"
#include "templates/store/Vy_TreeMenuTemplate.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "templates/wizards/VyDetailWizardSettings.h"
#include "tests/templates/TemplateArchives.h"

#include <functional>

using namespace RizuriDA;
using SettingsInTheStore = HostTest;

namespace {

/// The caller's side of a transfer: its own template in a leaf.
template <class Class>
struct Settings {
    // Declared before `leaf`, which takes its address, so the template is built first and
    // destroyed last. Swapping the two members would leave the leaf for a moment pointing at a
    // dead template.
    Class entry;
    Vy_TreeTemplateEntry leaf{&entry};
};

// One row per template class. The test calls `fill` on the object it saves and `check` on a
// different object of the same class after reading the table, so the two functions must agree on
// every value.
struct TableCase {
    const char* kind;
    int columns; ///< With PATH, VERSION and NAME.
    std::function<void(Vy_TemplateEntry&, const CString& text)> fill;
    /// Whether a template read back from the table holds what `fill` gave to the fields that have columns, and
    /// the defaults of the others.
    std::function<bool(const Vy_TemplateEntry&, const CString& text)> check;
};

// Gives access to the same object, not to a copy, so what `fill` writes lands in the prototype
// that the transfer saves. The result of the cast is dereferenced at once, so the entry must
// really be a `Class`.
template <class Class>
Class& as(Vy_TemplateEntry& entry) {
    return *dynamicDowncast<Class>(&entry);
}
template <class Class>
const Class& as(const Vy_TemplateEntry& entry) {
    // The const is cast away just for the call to the downcast; the reference returned is const
    // again.
    return *dynamicDowncast<Class>(const_cast<Vy_TemplateEntry*>(&entry));
}

// Each `fill` ends with, or consists of, a field that has no column, set to a value other than its
// default. The matching `check` expects the default there, which shows that the table carries no
// more than its columns. The doubles 12.5 and 4.25 are exact in binary, so comparing with == is
// sound.
const TableCase TableCases[] = {
    {"Vy_EndplateTemplate", 227,
     [](Vy_TemplateEntry& entry, const CString& text) {
         auto& plate = as<Vy_EndplateTemplate>(entry);
         plate.Thick = 12.5;
         plate.BoltStyle = text;
         plate.Artic[9] = L"Rib";
         plate.Mat[3] = 7;
         plate.OuterRotateSlot = 1;
         // Has no column: 42 goes in here, and the check wants 0 back.
         plate.ExtraInt2 = 42;
     },
     [](const Vy_TemplateEntry& entry, const CString& text) {
         const auto& plate = as<Vy_EndplateTemplate>(entry);
         return plate.Thick == 12.5 && plate.BoltStyle == text && plate.Artic[9] == L"Rib" && plate.Mat[3] == 7 &&
                plate.OuterRotateSlot == 1 && plate.ExtraInt2 == 0;
     }},
    {"Vy_SchearplateTemplate", 46,
     [](Vy_TemplateEntry& entry, const CString& text) {
         auto& plate = as<Vy_SchearplateTemplate>(entry);
         plate.CopeTemplate = text;
         plate.SideGap = 4.25;
         plate.RotateSlot = 1;
         plate.Option9 = 5;
     },
     [](const Vy_TemplateEntry& entry, const CString& text) {
         const auto& plate = as<Vy_SchearplateTemplate>(entry);
         return plate.CopeTemplate == text && plate.SideGap == 4.25 && plate.RotateSlot == 1 && plate.Option9 == 0;
     }},
    {"Vy_WebangleTemplate", 60,
     [](Vy_TemplateEntry& entry, const CString& text) {
         auto& angle = as<Vy_WebangleTemplate>(entry);
         angle.BoltStyle2 = text;
         angle.RotateSlot = 1;
         // Set apart from `RotateSlot` on purpose: with 1 and 0 the check fails if the two columns
         // are swapped.
         angle.RotateSlotCon = 0;
         // Has no column: 20 is lost on the way, and the check finds the default 16.
         angle.Dm2 = 20;
     },
     [](const Vy_TemplateEntry& entry, const CString& text) {
         const auto& angle = as<Vy_WebangleTemplate>(entry);
         return angle.BoltStyle2 == text && angle.RotateSlot == 1 && angle.RotateSlotCon == 0 && angle.Dm2 == 16;
     }},
    {"Vy_LascheTemplate", 68,
     [](Vy_TemplateEntry& entry, const CString& text) {
         auto& splice = as<Vy_LascheTemplate>(entry);
         splice.Layer[2] = text;
         // A negative number, so that a column dropping the sign fails the check.
         splice.Display[1] = -7;
         splice.SidePlatelap = 99;
         splice.Option6B = 3;
     },
     [](const Vy_TemplateEntry& entry, const CString& text) {
         const auto& splice = as<Vy_LascheTemplate>(entry);
         return splice.Layer[2] == text && splice.Display[1] == -7 && splice.SidePlatelap == 99 && splice.Option6B == 0;
     }},
    {"Vy_BasePlateTemplate", 57,
     [](Vy_TemplateEntry& entry, const CString& text) {
         auto& base = as<Vy_BasePlateTemplate>(entry);
         base.WeldStyle = text;
         // Larger than one byte can hold, so a value cut to 8 bits would come back as 44.
         base.Descrip[1] = 300;
         base.OuterRotateSlot = 1;
         // Has no column: the 5 gives way to the default 20.
         base.LengthG = 5;
     },
     [](const Vy_TemplateEntry& entry, const CString& text) {
         const auto& base = as<Vy_BasePlateTemplate>(entry);
         return base.WeldStyle == text && base.Descrip[1] == 300 && base.OuterRotateSlot == 1 && base.LengthG == 20;
     }},
    {"Vy_DirectWeldedTemplate", 3,
     [](Vy_TemplateEntry& entry, const CString& text) { as<Vy_DirectWeldedTemplate>(entry).Text1 = text; },
     [](const Vy_TemplateEntry& entry, const CString&) { return as<Vy_DirectWeldedTemplate>(entry).Text1.IsEmpty(); }},
};

// Finds the class through the MFC runtime registry and hands the new object to the caller. A name
// that is not registered gives an empty pointer. The static cast is unchecked, so the name must
// belong to a class derived from Vy_TemplateEntry.
std::unique_ptr<Vy_TemplateEntry> createByName(const char* className) {
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(className);
    return std::unique_ptr<Vy_TemplateEntry>(runtimeClass ? static_cast<Vy_TemplateEntry*>(runtimeClass->CreateObject())
                                                          : nullptr);
}

// Follows the chain of siblings from the first field until the cast yields null; a transfer
// without fields counts as 0.
int countFields(const Vy_TreeMenuTransfer& transfer) {
    int count = 0;
    for (VyFieldEntry* field = transfer.getFirstField(); field; field = VyFieldEntry::cast(field->getNextElement()))
        ++count;
    return count;
}

} // namespace

// Saves two templates of a class, writes them to a record table, then reads the table through a
// second transfer and loads each template by its path.
TEST_F(SettingsInTheStore, TheTableClassesSurviveARecordTable) {
    for (const TableCase& c : TableCases) {
        // Both transfers below get the same name, which is how the second one finds the table of
        // the first.
        const CString kind = decodeText(c.kind);
        {
            // This prototype, its leaf and its transfer end with the block. The reading half
            // therefore starts with default values, and a filled field can't be left over from the
            // writing half.
            auto prototype = createByName(c.kind);
            Vy_TreeTemplateEntry leaf(prototype.get());
            Vy_TreeMenuTransfer transfer(kind, &leaf);
            // The column is as wide as the longest trimmed text of the pool, and holds that text.
            c.fill(*prototype, L"  abc  ");
            // Saves the prototype as `fill` has just left it. The blanks around the text are
            // dropped on the way through the table: the check further down asks for "abc".
            ASSERT_TRUE(transfer.saveTemplate(L"Tables/Short"));
            c.fill(*prototype, L"abcdefg");
            // The second text has seven characters against the three of the first, so it sets the
            // width of the column.
            ASSERT_TRUE(transfer.saveTemplate(L"Tables/Long"));
            ASSERT_TRUE(transfer.saveAllTemplates(RecordTable));
            EXPECT_EQ(countFields(transfer), c.columns) << c.kind;
            // Three columns are just PATH, VERSION and NAME. Such a class, here
            // Vy_DirectWeldedTemplate, has no column for the text of `fill`, so no width is looked
            // for.
            if (c.columns > 3) {
                // Ends up as the last text column of width 7, not as the widest of all; the test
                // needs to know just that there is one.
                const VyFieldEntry* widest = nullptr;
                for (VyFieldEntry* field = transfer.getFirstField(); field;
                     field = VyFieldEntry::cast(field->getNextElement()))
                    if (field->type == FieldText && field->width == 7)
                        widest = field;
                EXPECT_TRUE(widest) << c.kind << ": a text column of width 7";
            }
        }
        // A new object with its defaults, which is what makes the checks of the fields without a
        // column meaningful.
        auto prototype = createByName(c.kind);
        Vy_TreeTemplateEntry leaf(prototype.get());
        Vy_TreeMenuTransfer transfer(kind, &leaf);
        // Has to come before the two selections, which look up the paths that the table brings in.
        ASSERT_TRUE(transfer.loadAllTemplates(RecordTable)) << c.kind;
        ASSERT_TRUE(transfer.setCurrentEntryFrom(L"Tables/Short")) << c.kind;
        // Selecting a path copies that template into the object behind the leaf, so the check
        // looks at the prototype.
        EXPECT_TRUE(c.check(*prototype, L"abc")) << c.kind;
        // The same prototype is filled a second time: the longer text must replace the "abc" of
        // the first selection.
        ASSERT_TRUE(transfer.setCurrentEntryFrom(L"Tables/Long")) << c.kind;
        EXPECT_TRUE(c.check(*prototype, L"abcdefg")) << c.kind;
    }
}

TEST_F(SettingsInTheStore, AShorterTableLeavesTheFieldsItLacks) {
    Settings<Vy_DirectWeldedTemplate> welded;
    Vy_TreeMenuTransfer weldedTransfer(L"Welded", &welded.leaf);
    // Puts the template into the tree that `getTemplate` hands to the writer below; without it the
    // table would have no record for this path.
    ASSERT_TRUE(weldedTransfer.saveTemplate(L"Few/Columns"));
    const CString table = sandbox.path(L"few.dbf");
    // A directly welded connection has no columns beyond the three fixed ones, which makes this a
    // table without any endplate field.
    ASSERT_TRUE(weldedTransfer.writeTemplatesToDBase(weldedTransfer.getTemplate(), table));

    Settings<Vy_EndplateTemplate> plate;
    // The template in the leaf decides the class of what is read: the records were written from
    // welded templates and come back as endplates.
    Vy_TreeMenuTransfer plateTransfer(L"Plate", &plate.leaf);
    // Takes the records, apart from the transfer's own templates.
    Vy_TreeMenuTemplate read;
    ASSERT_TRUE(plateTransfer.readTemplatesFromDBase(&read, table));
    const auto* leaf = Vy_TreeTemplateEntry::cast(read.getEntry(L"Few/Columns", true));
    ASSERT_TRUE(leaf);
    const auto* entry = dynamicDowncast<Vy_EndplateTemplate>(const_cast<Vy_TemplateEntry*>(leaf->getTemplateEntry()));
    ASSERT_TRUE(entry);
    // These fields have no column in the table, so they keep what the endplate's constructor gave
    // them. The layer is compared with a new template instead of a literal.
    EXPECT_EQ(entry->Thick, 10);
    EXPECT_EQ(entry->Layer[0], Vy_EndplateTemplate().Layer[0]);
    EXPECT_EQ(entry->AnzHor, 2);
}

TEST_F(SettingsInTheStore, WizardSettingsGoIntoTheDrawingAndComeBackWhole) {
    // With a scale other than 1, a length scaled in one direction alone would show: the 45 below
    // has to come back as 45.
    useDrawing(2);
    Settings<VyDetailWizardSettings> wizard;
    wizard.entry.setName(L"Site", L"for the site");
    wizard.entry.lengthD2 = 45;
    wizard.entry.textsJ[3] = L"last";
    wizard.entry.optionsC[5] = 9;
    auto own = std::make_unique<VyStyleLinkEntry>(L"Mine", L"Style");
    own->addMain(5);
    own->addSub(6);
    // The list takes over the link, and `own` is empty from here on.
    wizard.entry.linkList16.append(std::move(own));
    Vy_TreeMenuTransfer transfer(L"DetailWizard", &wizard.leaf);
    ASSERT_TRUE(transfer.saveTemplate(L"Jobs/Site"));
    transfer.enableSourceMode(true, false, true, false);
    // The path must already be saved, as the line above the switch of modes does.
    ASSERT_TRUE(transfer.recordTemplate(L"Jobs/Site", L""));

    // A second object with defaults, so the values found below can't stem from the first one.
    Settings<VyDetailWizardSettings> other;
    Vy_TreeMenuTransfer reader(L"DetailWizard", &other.leaf);
    reader.enableSourceMode(false, true, false, false);
    ASSERT_TRUE(reader.setCurrentEntryFrom(L"Jobs/Site"));
    EXPECT_EQ(other.entry.version, 0xFFFFFFFFu) << "the drawing's copy, read without an object header";
    EXPECT_EQ(other.entry.lengthD2, 45);
    // The eight default links and the one added above: nothing is lost and no default is doubled.
    EXPECT_EQ(other.entry.linkList16.getElements(), 9);
    // The version is known to differ, so it is made equal first. The byte comparison then covers
    // everything else that is stored.
    other.entry.version = wizard.entry.version;
    EXPECT_EQ(storedBytes(other.entry), storedBytes(wizard.entry));

    // Other settings stay out of the drawing.
    Settings<Vy_NcDataTemplate> nc;
    Vy_TreeMenuTransfer ncTransfer(L"Nc", &nc.leaf);
    // Saving to the store works for this class too, so the refusal below belongs to the recording
    // alone.
    ASSERT_TRUE(ncTransfer.saveTemplate(L"Jobs/Site"));
    ncTransfer.enableSourceMode(true, false, false, false);
    EXPECT_FALSE(ncTransfer.recordTemplate(L"Jobs/Site", L""));
}
