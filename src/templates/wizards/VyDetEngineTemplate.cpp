#include "templates/wizards/VyDetEngineTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "templates/fields/DefaultPath.h"

VY_IMPLEMENT_SETTINGS(VyDetEngineTemplate, 12)
VY_IMPLEMENT_SETTINGS(VyRevisionCenterTemplate, 1)
VY_SETTINGS_ARCHIVE(VyRevisionCenterTemplate)
VY_SETTINGS_COPY(VyRevisionCenterTemplate)

namespace {

// The plug-in slots: twenty of one kind, then two of another.
constexpr int FirstKindSlots = 20;

} // namespace

VyDetEngineTemplate::VyDetEngineTemplate() {
    const bool flags[] = {true, true, false, false, false, true, false, false, true, false, true, false, false, false};
    std::ranges::copy(flags, engineFlags);
    engineLength1 = engineLength3 = engineLength4 = RizuriDA::getDimensionTol(500.0);
    engineOptionA = true;
    engineText1 = RizuriDA::resourceFileDllString(TextId::DetailEngineLayer, L" ");
    engineLength5 = 0.01;
    patternText = L"$(P)-$(I)";
    detailFolder = configuredFolder(WB_DETAILPATH);
    detailFolder.MakeLower();
    engineNumber3 = 7;
    engineNumber4 = 6;
    engineOptionsC[2] = true;
    resetPlugIns();
}

VyDetEngineTemplate::~VyDetEngineTemplate() = default;

void VyDetEngineTemplate::resetPlugIns() {
    for (int slot = 0; slot < PlugIns; ++slot)
        plugInNames[slot] =
            RizuriDA::resourceFileDllString(slot < FirstKindSlots ? TextId::NoPlugIn : TextId::Default, L" ");
}

void VyDetEngineTemplate::copyFrom(const Vy_TemplateEntry* other) {
    if (!other)
        return;
    Vy_TemplateEntry::copyFrom(other);
    if (const VyDetEngineTemplate* source = cast_c(other)) {
        SettingsAccess::copy(*this, *source);
        engineFlags[RunningSwitch] = false;
    }
}

void VyDetEngineTemplate::dissolveDefaults() {
    dissolveLowerCase(detailFolder, WB_DETAILPATH);
    dissolveLowerCase(translationFolder, WB_DRAWINGTRANSLATION);
    dissolveLowerCase(markNumberFolder, WB_MARKNUMBERDEFINITION);
}

void VyDetEngineTemplate::resolveDefaults() {
    resolveLowerCase(detailFolder, WB_DETAILPATH, true);
    resolveLowerCase(translationFolder, WB_DRAWINGTRANSLATION, false);
    resolveLowerCase(markNumberFolder, WB_MARKNUMBERDEFINITION, false);
}

void VyDetEngineTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    const ResolveOnExit resolve(*this);
    dissolveDefaults();
    SettingsAccess::archive(*this, archive);
    if (archive.IsLoading())
        engineFlags[RunningSwitch] = false;
}

// The archive holds the switches as 32-bit integers. Schema 4 alone held one more after the seventh.
void VyDetEngineTemplate::describe(SettingsFields& f) {
    const auto flags = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            f.index(i).asInt32(engineFlags);
    };
    flags(0, 2);
    f.since(6);
    flags(3, 3);
    f.since(1);
    flags(4, 6);
    f.range(4, 4).pad<int32_t>().since(1);
    flags(7, 7);
    f.since(2);
    flags(8, 10);
    f.since(9);
    flags(11, 11);
    f.since(7);
    flags(12, 12);
    f.plain(engineNumber1).scaled(engineLength1);
    f.since(2).asInt32(engineOptionA);
    f.since(1).scaled(engineLength2);
    f.since(8).plain(engineText1).scaled(engineLength3, engineLength4);
    f.since(1).scaled(engineLength5);
    f.since(3).plain(engineNumber2, patternText);
    f.since(1).plain(detailFolder, translationFolder, markNumberFolder);
    f.since(12).plain(engineNumber3, engineNumber4);
    f.since(1).asInt32(engineOptionB).plain(engineText5).asInt32(engineOptionsC).plain(engineText6);
    f.asInt32(engineOptionsD).plain(engineText7).asInt32(engineOptionsE).plain(plugInNames);
    f.since(10).plain(engineText2, engineText3, engineText4);
    f.since(11);
    flags(13, 13);
}

VyRevisionCenterTemplate::VyRevisionCenterTemplate() = default;

VyRevisionCenterTemplate::~VyRevisionCenterTemplate() = default;

void VyRevisionCenterTemplate::describe(SettingsFields& f) {
    f.plain(revisionTexts);
}
