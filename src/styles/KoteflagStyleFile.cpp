#include "host/styles/Vy_KoteflagStyle.h"
#include "styles/StyleKeys.h"

using RizuriDA::Vy_KoteflagStyle;
using namespace styles;

namespace {

using Style = Vy_KoteflagStyle;

constexpr FileIdentity Identity{L"Vantrell    ElevationFlagStyle Definition", L"ElevationFlag Style Name ", L"1.01"};

const StyleKeys<Style>& keys() {
    static const StyleKeys<Style> table =
        StyleKeys<Style>()
            .group(L"GENERAL")
            .baseKeys()
            .group(L"DISPLAY")
            .integer(L"Layout", &Style::getLayout, &Style::setLayout, 1)
            .number(L"SignSize", &Style::getSignSize, &Style::setSignSize, 3.5, Units::Drawing)
            .number(L"TextSize", &Style::getTextSize, &Style::setTextSize, 3.5, Units::Drawing)
            .integer(L"Accuracy", &Style::getAccuracy, &Style::setAccuracy, 0)
            .integer(L"PreDecimals", &Style::getVk, &Style::setVk, 0)
            .since(1.01)
            .integer(L"LineColor", &Style::getLineColor, &Style::setLineColor, -1)
            .integer(L"TextColor", &Style::getTextColor, &Style::setTextColor, -1)
            .flag(L"UseFlagBlock", &Style::getUseFlagBlock, &Style::setUseFlagBlock, false)
            .flag(L"LeaderLine", &Style::getLeaderLine, &Style::setLeaderLine, false)
            .flag(L"Dynamic", &Style::getDynamic, &Style::setDynamic, false)
            .flag(L"DownSide", &Style::getDownSide, &Style::setDownSide, false)
            .flag(L"ThousendPoint", &Style::getThousendPoint, &Style::setThousendPoint, false)
            .group(L"STRINGS")
            .text(L"TextStyle", &Style::getTextStyle, &Style::setTextStyle, L"Standard")
            .text(L"FlagBlock", &Style::getFlagBlock, &Style::setFlagBlock)
            .text(L"FormatString", &Style::getFormatString, &Style::setFormatString)
            .text(L"Note1", &Style::getNote1, &Style::setNote1)
            .since(1.01)
            .text(L"Note2", &Style::getNote2, &Style::setNote2)
            .since(1.01);
    return table;
}

} // namespace

namespace RizuriDA {

VY_STYLE_FILE_MEMBERS(Vy_KoteflagStyle)

} // namespace RizuriDA
