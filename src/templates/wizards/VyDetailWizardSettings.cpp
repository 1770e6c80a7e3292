#include "templates/wizards/VyDetailWizardSettings.h"

#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "templates/fields/DefaultPath.h"

#include <span>

using RizuriDA::VyList;

VY_IMPLEMENT_SETTINGS(VyDetailWizardSettings, 14)

namespace {

void copyLinks(VyList& target, const VyList& source) {
    target.clear(true);
    for (const VyStyleLinkEntry* link : source.all<VyStyleLinkEntry>()) {
        auto copy = std::make_unique<VyStyleLinkEntry>();
        copy->copyFrom(link);
        target.append(std::move(copy));
    }
}

} // namespace

VyDetailWizardSettings::VyDetailWizardSettings() {
    init();
}

VyDetailWizardSettings::~VyDetailWizardSettings() = default;

void VyDetailWizardSettings::init() {
    SettingsAccess::reset(*this);
    for (const VyPartType type : {Beam, Plate, Column, Connection}) {
        listOf(type)->clear(true);
        mergeLinkDefaults(type);
    }
    optionsB[2] = optionsB[4] = optionsB[5] = optionsB[6] = 1;
    performList.clear(true);
    mergePerformDefaults();
    optionsC[0] = optionsC[6] = optionsC[7] = 1;
    insertList.clear(true);
    mergeInsertDefaults();
    optionsD[0] = optionsD[4] = 1;
    lengthD1 = lengthD2 = 30;
    lengthD3 = 10;
    detailFolder = configuredFolder(WB_DETAILPATH);
    detailFolder.MakeLower();
    optionsG[0] = optionsG[2] = 1;
}

VyList* VyDetailWizardSettings::listOf(VyPartType type) {
    switch (type) {
    case Beam: return &linkList1;
    case Plate: return &linkList16;
    case Column: return &linkList18;
    case Connection: return &linkList23;
    }
    return nullptr;
}

VyStyleLinkEntry* VyDetailWizardSettings::getDefault(VyList* list, CString name) {
    if (!list || name.IsEmpty())
        return nullptr;
    for (VyStyleLinkEntry* link : list->all<VyStyleLinkEntry>())
        if (equalNoCase(link->name, name))
            return link;
    return nullptr;
}

VyStyleLinkEntry* VyDetailWizardSettings::addDefault(VyList* list, CString name) {
    if (!list || name.IsEmpty())
        return nullptr;
    if (VyStyleLinkEntry* link = getDefault(list, name))
        return link;
    return list->append(std::make_unique<VyStyleLinkEntry>(name, CString()));
}

void VyDetailWizardSettings::merge(VyList& list, std::span<const DefaultLink> rows) {
    for (const DefaultLink& row : rows) {
        VyStyleLinkEntry* link = addDefault(&list, RizuriDA::resourceFileDllString(row.text, L" "));
        if (!link)
            continue;
        for (const int code : row.mainCodes)
            link->addMain(code);
        for (const int code : row.subCodes)
            link->addSub(code);
    }
}

// The default links: the number of the text that names each, its main codes and its sub codes.
const VyDetailWizardSettings::DefaultLink VyDetailWizardSettings::BeamLinks[] = {
    {3075, {5}, {}},      {3076, {6, 7}, {}}, {3077, {11}, {}},   {3078, {12}, {}},     {2441, {8, 9, 14, 15, 52}, {}},
    {2361, {39, 40}, {}}, {2370, {10}, {}},   {3233, {48}, {13}}, {3234, {48}, {12}},   {3235, {49}, {}},
    {3236, {50}, {5, 6}}, {3237, {50}, {3}},  {3238, {50}, {4}},  {3239, {50}, {1, 7}}, {3240, {50}, {8}},
    {2351, {0}, {}}};
const VyDetailWizardSettings::DefaultLink VyDetailWizardSettings::PlateLinks[] = {
    {2347, {5}, {1}}, {3086, {5}, {2}}, {3075, {5}, {6, 0}}, {3076, {6, 7}, {}},
    {3077, {11}, {}}, {3078, {12}, {}}, {2330, {16}, {}},    {2351, {0}, {}}};
const VyDetailWizardSettings::DefaultLink VyDetailWizardSettings::ColumnLinks[] = {{2551, {18}, {}}, {2484, {47}, {}}};
const VyDetailWizardSettings::DefaultLink VyDetailWizardSettings::ConnectionLinks[] = {
    {3109, {24, 83}, {3}}, {3110, {24, 83}, {4}}, {3111, {24, 83}, {5}}, {3102, {84}, {}},
    {3096, {26}, {}},      {3097, {25}, {}},      {1075, {28}, {}},      {1088, {29}, {}},
    {1089, {27}, {}},      {3101, {32}, {}},      {2351, {0}, {}}};
// The perform and the insert table start from the same links.
const VyDetailWizardSettings::DefaultLink VyDetailWizardSettings::TableLinks[] = {
    {3095, {23}, {24, 83}}, {3102, {23}, {84}}, {3096, {23}, {26}}, {3097, {23}, {25}},     {1075, {23}, {28}},
    {1088, {23}, {29}},     {1089, {23}, {27}}, {3101, {23}, {32}}, {3132, {23}, {31, 30}}, {2551, {18}, {18}},
    {3230, {18}, {16}},     {3134, {18}, {37}}, {3231, {18}, {1}},  {2413, {16}, {16}},     {3136, {16}, {36}},
    {3137, {16}, {1}},      {3138, {16}, {37}}, {3139, {1}, {1}},   {2484, {47}, {47}}};

void VyDetailWizardSettings::mergeLinkDefaults(VyPartType type) {
    switch (type) {
    case Beam: return merge(linkList1, BeamLinks);
    case Plate: return merge(linkList16, PlateLinks);
    case Column: return merge(linkList18, ColumnLinks);
    case Connection: return merge(linkList23, ConnectionLinks);
    }
}

void VyDetailWizardSettings::mergePerformDefaults() {
    merge(performList, TableLinks);
}

void VyDetailWizardSettings::mergeInsertDefaults() {
    merge(insertList, TableLinks);
}

void VyDetailWizardSettings::updateLinkDefaults(VyPartType type) {
    if (type != Connection)
        return;
    using RizuriDA::resourceFileDllString;
    VyStyleLinkEntry* allFaces = getDefault(&linkList23, resourceFileDllString(TextId::LinkAllFaces, L" "));
    if (!allFaces)
        return;
    for (const int face : {TextId::LinkWebFace, TextId::LinkTopFlange, TextId::LinkBottomFlange})
        if (VyStyleLinkEntry* link = getDefault(&linkList23, resourceFileDllString(face, L" ")))
            link->styleName = allFaces->styleName;
    linkList23.remove(allFaces);
    delete allFaces;
}

void VyDetailWizardSettings::copyFrom(const Vy_TemplateEntry* other) {
    if (!other)
        return;
    Vy_TemplateEntry::copyFrom(other);
    const VyDetailWizardSettings* source = cast_c(other);
    // Copying onto itself would empty the very lists that it copies.
    if (!source || source == this)
        return;
    SettingsAccess::copy(*this, *source);
    for (auto [target, from] : {std::pair{&linkList1, &source->linkList1},
                                {&linkList16, &source->linkList16},
                                {&linkList18, &source->linkList18},
                                {&linkList23, &source->linkList23},
                                {&performList, &source->performList},
                                {&insertList, &source->insertList}})
        copyLinks(*target, *from);
}

bool VyDetailWizardSettings::dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType&) {
    return true;
}

void VyDetailWizardSettings::dissolveDefaults() {
    dissolveLowerCase(detailFolder, WB_DETAILPATH);
    dissolveLowerCase(scaleTemplateFolder, WB_DRAWINGSCALETEMPLATE);
    dissolveLowerCase(frameDefinitionFolder, WB_DRAWINGFRAMEDEFINITION);
    dissolveLowerCase(markNumberFolder, WB_MARKNUMBERDEFINITION);
}

void VyDetailWizardSettings::resolveDefaults() {
    resolveLowerCase(detailFolder, WB_DETAILPATH, true);
    resolveLowerCase(scaleTemplateFolder, WB_DRAWINGSCALETEMPLATE, false);
    resolveLowerCase(frameDefinitionFolder, WB_DRAWINGFRAMEDEFINITION, false);
    resolveLowerCase(markNumberFolder, WB_MARKNUMBERDEFINITION, false);
}

void VyDetailWizardSettings::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    const ResolveOnExit resolve(*this);
    dissolveDefaults();
    SettingsAccess::archive(*this, archive);
    if (archive.IsLoading()) {
        for (const VyPartType type : {Beam, Plate, Column, Connection})
            mergeLinkDefaults(type);
        mergePerformDefaults();
        mergeInsertDefaults();
        updateLinkDefaults(Connection);
    }
}

void VyDetailWizardSettings::archiveLinks(SettingsFields& f, VyList& list) {
    if (f.isLoading())
        list.clear(true);
    if (!f.isArchiving() || !f.active())
        return;
    CArchive& archive = f.archive();
    if (f.isStoring()) {
        archive << static_cast<int32_t>(list.getElements());
        for (const VyStyleLinkEntry* link : list.all<VyStyleLinkEntry>())
            link->write(archive);
        return;
    }
    const auto count = archive.read<int32_t>();
    if (count <= 0)
        return;
    archive.checkCount(count, VyStyleLinkEntry::SmallestRecord);
    for (int32_t i = 0; i < count; ++i) {
        auto link = std::make_unique<VyStyleLinkEntry>();
        link->read(archive);
        list.append(std::move(link));
    }
}

// Before the links were stored, their places held texts and numbers that are now dropped.
void VyDetailWizardSettings::describe(SettingsFields& f) {
    f.slice(0, 2, optionsA).since(12).slice(3, 3, optionsA).since(1).slice(4, 12, optionsA);
    f.range(1, 10).pad<CString>(6).since(11);
    archiveLinks(f, linkList1);
    f.range(1, 1).pad<CString>(3).range(2, 10).pad<CString>(5).since(11);
    archiveLinks(f, linkList16);
    f.since(12);
    archiveLinks(f, linkList18);
    f.range(1, 2).pad<CString>(3).range(3, 10).pad<CString>(4).since(11);
    archiveLinks(f, linkList23);
    f.since(6).slice(0, 2, optionsB).since(1).slice(3, 4, optionsB).since(13).slice(5, 6, optionsB);
    f.range(5, 11).pad<int32_t>(5).since(12);
    archiveLinks(f, performList);
    f.since(1).slice(0, 3, optionsC).since(2).slice(4, 4, optionsC).since(13).slice(6, 7, optionsC);
    f.range(5, 9).pad<int32_t>(3).range(10, 11).pad<int32_t>(4).since(12);
    archiveLinks(f, insertList);
    f.since(7).slice(5, 5, optionsC);
    f.since(8).plain(optionsD).scaled(lengthD1, lengthD2).plain(optionD5).scaled(lengthD3).plain(textD);
    f.since(1).plain(detailFolder, scaleTemplateFolder, frameDefinitionFolder);
    f.since(2).plain(markNumberFolder);
    f.since(1).plain(optionsE).slice(0, 4, textsF);
    // Older settings had no sixth text and take the fourth for it.
    if (f.isLoading() && f.version() < 13)
        textsF[5] = textsF[3];
    f.since(13).slice(5, 5, textsF);
    f.since(1).plain(optionsG).slice(0, 0, textsH).since(9).slice(1, 1, textsH).since(4).slice(2, 2, textsH);
    f.since(1).slice(3, 7, textsH).plain(optionsI);
    f.since(14).plain(textsJ);
}
