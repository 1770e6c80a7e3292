#include "host/styles/Vy_WeldStyle.h"
#include "styles/StyleKeys.h"

using RizuriDA::Vy_WeldStyle;
using namespace styles;

namespace {

using Style = Vy_WeldStyle;

constexpr FileIdentity Identity{L"Vantrell    WeldStyle Definition", L"Weld Style Name ", L"1.01"};

#define VY_WELD_DISPLAY(Group, Side)                                                                                   \
    group(Group)                                                                                                       \
        .flag(L"" #Side "Thick", &Style::getDisplay##Side##Thick, &Style::setDisplay##Side##Thick, true)               \
        .flag(L"" #Side "Length", &Style::getDisplay##Side##Length, &Style::setDisplay##Side##Length, true)            \
        .flag(L"" #Side "Gap", &Style::getDisplay##Side##Gap, &Style::setDisplay##Side##Gap, false)                    \
        .flag(L"" #Side "Sign", &Style::getDisplay##Side##Sign, &Style::setDisplay##Side##Sign, false)                 \
        .flag(L"" #Side "Opposite", &Style::getDisplay##Side##Opposite, &Style::setDisplay##Side##Opposite, false)     \
        .flag(L"" #Side "Comment", &Style::getDisplay##Side##Comment, &Style::setDisplay##Side##Comment, false)
// The sizes of a side are read as they stand, so they are written so too.
#define VY_WELD_SIDE(Group, Side)                                                                                      \
    group(Group)                                                                                                       \
        .number(L"Thickness", &Style::get##Side##Thick, &Style::set##Side##Thick, 0, Units::Plain)                     \
        .number(L"Length", &Style::get##Side##Length, &Style::set##Side##Length, 0, Units::Plain)                      \
        .number(L"Gap", &Style::get##Side##Gap, &Style::set##Side##Gap, 0, Units::Plain)                               \
        .number(L"Add.Length", &Style::get##Side##AddLength, &Style::set##Side##AddLength, 0, Units::Plain)            \
        .text(L"PreFix", &Style::get##Side##Prefix, &Style::set##Side##Prefix)                                         \
        .text(L"Comment", &Style::get##Side##Comment, &Style::set##Side##Comment)                                      \
        .integer(L"Sign", &Style::get##Side##Sign, &Style::set##Side##Sign, 0)                                         \
        .integer(L"Opposite", &Style::get##Side##Opposite, &Style::set##Side##Opposite, 0)                             \
        .text(L"SignBlock", &Style::get##Side##SignBlock, &Style::set##Side##SignBlock)                                \
        .text(L"OppositeBlock", &Style::get##Side##OppositeBlock, &Style::set##Side##OppositeBlock)

const StyleKeys<Style>& keys() {
    static const StyleKeys<Style> table =
        StyleKeys<Style>()
            .group(L"GENERAL")
            .baseKeys()
            .integer(L"DinType", &Style::getDinType, &Style::setDinType, 0)
            .group(L"DISPLAY")
            .integer(L"LineType", &Style::getLineType, &Style::setLineType, 1)
            .flag(L"RoundAbout", &Style::getRoundAbout, &Style::setRoundAbout, false)
            .flag(L"OnSite", &Style::getOnSite, &Style::setOnSite, false)
            .flag(L"Fork", &Style::getFork, &Style::setFork, false)
            .flag(L"Replaced", &Style::getReplaced, &Style::setReplaced, false)
            .flag(L"UsStyleReplaced", &Style::getReplacedUsStyle, &Style::setReplacedUsStyle, false)
            .flag(L"UseFlagBlock", &Style::getUseFlagBlock, &Style::setUseFlagBlock, false)
            .text(L"FlagBlock", &Style::getFlagBlock, &Style::setFlagBlock)
            .text(L"LineBlock", &Style::getLineBlock, &Style::setLineBlock)
            .since(1.01, [](Style& style) { style.setLineBlock(L""); })
            .integer(L"LineColor", &Style::getLineColor, &Style::setLineColor, -1)
            .integer(L"SignColor", &Style::getSignColor, &Style::setSignColor, -1)
            .integer(L"TextColor", &Style::getTextColor, &Style::setTextColor, -1)
            .text(L"TextStyle", &Style::getTextStyle, &Style::setTextStyle, L"Standard")
            .number(L"TextSize", &Style::getTextSize, &Style::setTextSize, 3.5, Units::Drawing)
            .number(L"SignSize", &Style::getSignSize, &Style::setSignSize, 3.5, Units::Drawing)
            .VY_WELD_DISPLAY(L"TOPDISPLAY", Top)
            .VY_WELD_DISPLAY(L"DOWNDISPLAY", Down)
            .VY_WELD_SIDE(L"TOPSIDE", Top)
            .VY_WELD_SIDE(L"DOWNSIDE", Down)
            .group(L"PARTLISTPROPS")
            .flag(L"InPartList", &Style::getPartListFlag, &Style::setPartListFlag, false)
            .integer(L"Material", &Style::getMaterial, &Style::setMaterial, 0)
            .number(L"Weight", &Style::getWeight, &Style::setWeight, 0, Units::Plain)
            .number(L"Price", &Style::getPrice, &Style::setPrice, 0, Units::Plain);
    return table;
}

} // namespace

namespace RizuriDA {

VY_STYLE_FILE_MEMBERS(Vy_WeldStyle)

} // namespace RizuriDA
