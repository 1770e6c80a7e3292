// Every settings class, created by its name as an archive creates it, moves between drawings of different scales.

#include "platform/core/Encoding.h"
#include "templates/connections/Vy_AnalysisTemplate.h"
#include "templates/connections/Vy_BasePlateTemplate.h"
#include "templates/connections/Vy_CopeTemplate.h"
#include "templates/connections/Vy_DirectWeldedTemplate.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "templates/connections/Vy_HaunchTemplate.h"
#include "templates/connections/Vy_LascheTemplate.h"
#include "templates/connections/Vy_PurlinTemplate.h"
#include "templates/connections/Vy_RipsTemplate.h"
#include "templates/connections/Vy_SchearplateTemplate.h"
#include "templates/connections/Vy_WebangleTemplate.h"
#include "templates/nc/Vy_NcDataTemplate.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "templates/tools/VyUserDimensioningTemplate.h"
#include "templates/tools/Vy_PartComparerTemplate.h"
#include "templates/tools/Vy_TextFlagTemplate.h"
#include "templates/tools/Vy_UnwindTemplate.h"
#include "templates/tools/Vy_WeldTemplate.h"
#include "templates/wizards/VyDetEngineTemplate.h"
#include "templates/wizards/VyDetailWizardSettings.h"
#include "templates/wizards/VyInsertWizardSettings.h"
#include "tests/templates/TemplateArchives.h"

#include <functional>

using SettingsScale = HostTest;

namespace {

using Member = std::function<double*(Vy_TemplateEntry&)>;

// Turns a pointer to a member into a function that finds that member in an entry known by its base
// class. The class given here has to be the one named in the same row, since the downcast result
// is used directly.
template <class Class>
Member member(double Class::*field) {
    return [field](Vy_TemplateEntry& entry) { return &(dynamicDowncast<Class>(&entry)->*field); };
}

// An empty function marks a missing member, and the tests ask for it before calling. A row without
// either member still has its stored bytes compared.
struct ScaleCase {
    const char* className;
    Member scaled;   ///< A length in drawing units, or none.
    Member unscaled; ///< A double stored as it is, or none.
};

// A pointer to a member cannot name an array element or a field of a nested structure, so the rows
// that need one bring a function of their own.
const ScaleCase Cases[] = {
    {"Vy_EndplateTemplate", member(&Vy_EndplateTemplate::Thick), member(&Vy_EndplateTemplate::ExtraNumber)},
    {"Vy_HaunchTemplate", member(&Vy_HaunchTemplate::HaunchLength2), member(&Vy_HaunchTemplate::HaunchValue)},
    {"Vy_DirectWeldedTemplate", member(&Vy_DirectWeldedTemplate::Length3), nullptr},
    {"Vy_LascheTemplate", member(&Vy_LascheTemplate::Play), nullptr},
    {"Vy_SchearplateTemplate", nullptr, member(&Vy_SchearplateTemplate::PlateThick)},
    {"Vy_WebangleTemplate", nullptr, member(&Vy_WebangleTemplate::LonhLeg)},
    {"Vy_CopeTemplate", member(&Vy_CopeTemplate::SetALength5), member(&Vy_CopeTemplate::SetAValue)},
    {"Vy_BasePlateTemplate", member(&Vy_BasePlateTemplate::Thick), member(&Vy_BasePlateTemplate::Load)},
    {"Vy_AnalysisTemplate", member(&Vy_AnalysisTemplate::LengthA), nullptr},
    {"Vy_PurlinTemplate",
     [](Vy_TemplateEntry& entry) { return &dynamicDowncast<Vy_PurlinTemplate>(&entry)->CaseLength12[2]; }, nullptr},
    {"Vy_RipsTemplate", member(&Vy_RipsTemplate::LengthJ), nullptr},
    {"Vy_WeldTemplate", nullptr, member(&Vy_WeldTemplate::Value5)},
    {"Vy_TextFlagTemplate", nullptr, member(&Vy_TextFlagTemplate::Value1)},
    {"Vy_UnwindTemplate", nullptr, nullptr},
    {"VyUserDimensioningTemplate", nullptr, member(&VyUserDimensioningTemplate::Value1)},
    {"Vy_PartComparerTemplate", nullptr,
     [](Vy_TemplateEntry& entry) { return &dynamicDowncast<Vy_PartComparerTemplate>(&entry)->Data.Value4; }},
    {"Vy_NcDataTemplate", member(&Vy_NcDataTemplate::textHeight), member(&Vy_NcDataTemplate::maxHoleDiameter)},
    {"VyDetailWizardSettings", member(&VyDetailWizardSettings::lengthD3), nullptr},
    {"VyDetEngineTemplate", member(&VyDetEngineTemplate::engineLength5), nullptr},
    {"VyRevisionCenterTemplate", nullptr, nullptr},
    {"VyInsertWizardSettings", member(&VyInsertWizardSettings::insertLength2), nullptr},
    {"VyInsertWizardMainSettings", nullptr, nullptr},
    {"VyInsertWizardBatchSettings", nullptr, nullptr},
};

} // namespace

TEST_F(SettingsScale, ScaledLengthsFollowTheDrawingAndNothingElseDoes) {
    for (const ScaleCase& c : Cases) {
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(c.className);
        // Ends the test for a name that is not registered, before the class is used to create an
        // object.
        ASSERT_TRUE(runtimeClass) << c.className;
        std::unique_ptr<Vy_TemplateEntry> entry(static_cast<Vy_TemplateEntry*>(runtimeClass->CreateObject()));
        entry->setName(L"Moved", L"between drawings");
        if (c.scaled)
            *c.scaled(*entry) = 12;
        if (c.unscaled)
            *c.unscaled(*entry) = 7.25;

        // The length of 12 belongs to a drawing of scale 2 because that scale holds while it is
        // stored. Read at scale 8 it must grow by 8 / 2 = 4, to 48.
        useDrawing(2);
        const std::string stored = storedBytes(*entry);
        // Scales of powers of two keep every double exact.
        useDrawing(8);
        const auto loaded = loadAll(stored);
        // Has to hold before the member functions below cast the loaded object to the class of the
        // row.
        ASSERT_STREQ(loaded->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(loaded->name, L"Moved");
        if (c.scaled) {
            EXPECT_EQ(*c.scaled(*loaded), 48) << c.className;
        }
        if (c.unscaled) {
            // Had the scale been applied here by mistake, 7.25 would have become 29.
            EXPECT_EQ(*c.unscaled(*loaded), 7.25) << c.className;
        }
        // Stored again in the new drawing, every value comes out as it went in: whatever changed, changed by the
        // ratio of the scales, and only where the drawing's scale applies.
        EXPECT_EQ(storedBytes(*loaded), stored) << c.className;
    }
}

// The caller owns the entry. The name is not checked, so it must be one that is registered, as
// those in the table are.
std::unique_ptr<Vy_TemplateEntry> createByName(const char* className) {
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(className);
    return std::unique_ptr<Vy_TemplateEntry>(static_cast<Vy_TemplateEntry*>(runtimeClass->CreateObject()));
}

TEST_F(SettingsScale, APoolSavedInOneDrawingLoadsInAnother) {
    for (const ScaleCase& c : Cases) {
        // The class name serves as the kind, which keeps the pools of different classes apart.
        const CString kind = decodeText(c.className);
        const auto saved = createByName(c.className);
        if (c.scaled)
            *c.scaled(*saved) = 12;
        if (c.unscaled)
            *c.unscaled(*saved) = 7.25;
        useDrawing(2);
        {
            // The leaf merely refers to the entry: it is used again after the leaf is gone, and
            // its owner releases it.
            Vy_TreeTemplateEntry leaf(saved.get());
            Vy_TreeMenuTransfer transfer(kind, &leaf);
            ASSERT_TRUE(transfer.saveTemplate(L"Drawings/Moved")) << c.className;
        }
        // Taken while the scale is still 2, as the reference for the bytes compared at scale 8.
        const std::string before = storedBytes(*saved);

        useDrawing(8);
        // A new object with default values, so 48 and 7.25 can come from nowhere but the pool.
        const auto loaded = createByName(c.className);
        Vy_TreeTemplateEntry leaf(loaded.get());
        Vy_TreeMenuTransfer transfer(kind, &leaf);
        ASSERT_TRUE(transfer.loadTemplate(L"Drawings/Moved")) << c.className;
        if (c.scaled) {
            EXPECT_EQ(*c.scaled(*loaded), 48) << c.className;
        }
        if (c.unscaled) {
            EXPECT_EQ(*c.unscaled(*loaded), 7.25) << c.className;
        }
        // Version and name are part of the stored bytes but not of the settings under test. Taking
        // them over from the saved entry leaves the comparison below to the settings alone.
        loaded->version = saved->version;
        loaded->name = saved->name;
        EXPECT_EQ(storedBytes(*loaded), before) << c.className;
    }
}

TEST_F(SettingsScale, ADrawingWithoutAScaleCountsAsScaleOne) {
    Vy_EndplateTemplate plate;
    plate.Thick = 12;
    // Zero, infinity and NaN would each spoil a length that is multiplied or divided by them.
    for (const double broken : {0.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        useDrawing(broken);
        const std::string stored = storedBytes(plate);
        // The thickness takes bytes 8 to 15 of the class's own data and must be there as a plain
        // 12, unscaled.
        EXPECT_EQ(ownBytes(plate).substr(8, 8), Bytes().f64(12).str());
        useDrawing(1);
        EXPECT_EQ(roundTrip(plate)->Thick, 12);
        // The unusable scale is set again so that loading is tested with it as well as storing;
        // the round trip between them ran at a true scale of 1.
        useDrawing(broken);
        EXPECT_EQ(loadAs<Vy_EndplateTemplate>(stored)->Thick, 12);
    }
}
