#include "host/styles/Vy_BoltStyle.h"
#include "styles/StyleKeys.h"

using RizuriDA::Vy_BoltStyle;
using namespace styles;

namespace {

using Style = Vy_BoltStyle;

constexpr FileIdentity Identity{L"Vantrell    BoltStyle Definition", L"Bolt Style Name ", L"1.02"};

// A description and an export text share one getter and one setter, told apart by a flag.
auto pairGetter(CString (Style::*get)(bool) const, bool exportText) {
    return [=](const Style& style) { return (style.*get)(exportText); };
}
auto pairSetter(void (Style::*set)(const CString&, bool), bool exportText) {
    return [=](Style& style, const CString& text) { (style.*set)(text, exportText); };
}

#define VY_BOLT_PAIR(Key, Name, exportText)                                                                            \
    text(Key, pairGetter(&Style::get##Name, exportText), pairSetter(&Style::set##Name, exportText))
#define VY_BOLT_PART(Group, DatabaseKey, Part)                                                                         \
    group(Group)                                                                                                       \
        .text(DatabaseKey, &Style::get##Part##Database, &Style::set##Part##Database)                                   \
        .VY_BOLT_PAIR(L"Description", Part##Description, false)                                                        \
        .VY_BOLT_PAIR(L"Export", Part##Description, true)                                                              \
        .integer(L"Material", &Style::get##Part##Material, &Style::set##Part##Material, 0)                             \
        .flag(L"Partlist", &Style::get##Part##Partlist, &Style::set##Part##Partlist, true)                             \
        .flag(L"Display", &Style::get##Part##Display, &Style::set##Part##Display, true)
#define VY_BOLT_CONICAL_WASHER(Group, Part)                                                                            \
    group(Group)                                                                                                       \
        .text(L"WedgeWasherDatabase", &Style::get##Part##Database, &Style::set##Part##Database)                        \
        .VY_BOLT_PAIR(L"DescriptionU", Part##UDescription, false)                                                      \
        .VY_BOLT_PAIR(L"DescriptionI", Part##IDescription, false)                                                      \
        .VY_BOLT_PAIR(L"ExportU", Part##UDescription, true)                                                            \
        .VY_BOLT_PAIR(L"ExportI", Part##IDescription, true)                                                            \
        .integer(L"Material", &Style::get##Part##Material, &Style::set##Part##Material, 0)                             \
        .flag(L"Partlist", &Style::get##Part##Partlist, &Style::set##Part##Partlist, true)                             \
        .flag(L"Display", &Style::get##Part##Display, &Style::set##Part##Display, true)                                \
        .flag(L"Replace", &Style::get##Part##ReplaceWasher, &Style::set##Part##ReplaceWasher, false)                   \
        .since(1.01, [](Style& style) { style.set##Part##ReplaceWasher(false); })

/// Without ".bmp" in it, the picture's name gets that ending.
void setBitmap(Style& style, const CString& path) {
    style.setBitmapPath(path.Find(L".bmp") < 0 ? path + L".bmp" : path);
}

// Every number of this kind is read as it stands, so it is written so too.
const StyleKeys<Style>& keys() {
    static const StyleKeys<Style> table =
        StyleKeys<Style>()
            .blankLineAfterEachGroup()
            .group(L"BOLT")
            .text(L"Name", &Style::getName, &Style::setName)
            .text(L"FileName", &Style::getFileName, &Style::setFileName)
            .text(L"Bitmap", &Style::getBitmapPath, setBitmap)
            .integer(L"DimensionSystem", &Style::getDimensionSystem, &Style::setDimensionSystem, 1)
            .VY_BOLT_PAIR(L"Description", BoltDescription, false)
            .VY_BOLT_PAIR(L"Export", BoltDescription, true)
            .integer(L"Material", &Style::getBoltMaterial, &Style::setBoltMaterial, 0)
            .integer(L"Color", &Style::getColor, &Style::setColor, 0)
            .number(L"PreTension", &Style::getPreTension, &Style::setPreTension, 0, Units::Plain)
            .number(L"LengthAddition", &Style::getLengthAddition, &Style::setLengthAddition, 0, Units::Plain)
            .flag(L"CounterSunk", &Style::getCounterSunk, &Style::setCounterSunk, false)
            .flag(L"Inbus", &Style::getInbus, &Style::setInbus, false)
            .since(1.01, [](Style& style) { style.setInbus(false); })
            .integer(L"Coating", &Style::getCoating, &Style::setCoating, 1)
            .flag(L"Partlist", &Style::getBoltPartlist, &Style::setBoltPartlist, true)
            .flag(L"Display", &Style::getBoltDisplay, &Style::setBoltDisplay, true)
            .flag(L"SupressNormalizeDm", &Style::getSupressNormalizeDm, &Style::setSupressNormalizeDm, false)
            .flag(L"Mounting", &Style::getMountingBolt, &Style::setMountingBolt, false)
            .flag(L"IndiviualMountingSpace", &Style::getIndividualMountingSpace, &Style::setIndividualMountingSpace,
                  false)
            .since(1.02)
            .number(L"MountingSpaceHeadWidth", &Style::getMountingSpaceHeadWidth, &Style::setMountingSpaceHeadWidth, 0,
                    Units::Plain)
            .since(1.02)
            .number(L"MountingSpaceHeadLength", &Style::getMountingSpaceHeadLength, &Style::setMountingSpaceHeadLength,
                    0, Units::Plain)
            .since(1.02)
            .number(L"MountingSpaceFootWidth", &Style::getMountingSpaceFootWidth, &Style::setMountingSpaceFootWidth, 0,
                    Units::Plain)
            .since(1.02)
            .number(L"MountingSpaceFootLength", &Style::getMountingSpaceFootLength, &Style::setMountingSpaceFootLength,
                    0, Units::Plain)
            .since(1.02)
            .VY_BOLT_PART(L"NUT", L"NutDatabase", Nut)
            .VY_BOLT_PART(L"WASHER", L"WasherDatabase", Washer)
            .VY_BOLT_PART(L"SECONDWASHER", L"WasherDatabase", Washer2)
            .VY_BOLT_PART(L"SAFETYNUT", L"SafetyNutDatabase", PalNut)
            .VY_BOLT_CONICAL_WASHER(L"CONICALWASHER", WedgeWasher)
            .VY_BOLT_CONICAL_WASHER(L"SECONDCONICWASHER", WedgeWasher2);
    return table;
}

} // namespace

namespace RizuriDA {

VY_STYLE_FILE_MEMBERS(Vy_BoltStyle)

} // namespace RizuriDA
