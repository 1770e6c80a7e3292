#include "host/styles/Vy_PosflagStyle.h"
#include "styles/StyleKeys.h"

using RizuriDA::Vy_PosflagStyle;
using namespace styles;

namespace {

using Style = Vy_PosflagStyle;

constexpr FileIdentity Identity{L"Vantrell    PositionFlagStyle Definition", L"Posflag Style Name ", L"1.04"};
constexpr double EedRevision = 1.04;

/// The members through which one of the two lists of extended data is reached.
struct EedList {
    const wchar_t* group;
    CString (Style::*getName)() const;
    void (Style::*setName)(const CString&);
    int (Style::*count)() const;
    void (Style::*reset)();
    int (Style::*add)(bool, const CString&);
    bool (Style::*entry)(int, CString&, bool&) const;
};

const EedList SinglePartEeds{L"DISPLAY_USEREED",
                             &Style::getUserEedsSinglePartName,
                             &Style::setUserEedsSinglePartName,
                             &Style::getNumUserEedsSinglePart,
                             &Style::resetUserEedsSinglePart,
                             &Style::addUserEedSinglePart,
                             &Style::getUserEedSinglePart};
const EedList GroupEeds{L"DISPLAY_GROUPUSEREED",     &Style::getUserEedsGroupName, &Style::setUserEedsGroupName,
                        &Style::getNumUserEedsGroup, &Style::resetUserEedsGroup,   &Style::addUserEedGroup,
                        &Style::getUserEedGroup};

CString eedKey(const wchar_t* kind, int number) {
    return CString::formatted(L"%s%d", kind, number);
}

void writeEeds(const Style& style, VyTextFile& file, const EedList& list) {
    const int count = (style.*list.count)();
    if (count < 1)
        return;
    file.createGroup(list.group);
    file.writeString(L"Name", (style.*list.getName)());
    file.writeInt(L"NumberOfEeds", count);
    for (int number = 1; number <= count; ++number) {
        CString name;
        bool shown = false;
        (style.*list.entry)(number - 1, name, shown);
        file.writeString(eedKey(L"EedName", number), name);
        file.writeBool(eedKey(L"EedValue", number), shown);
    }
}

void readEeds(Style& style, VyTextFile& file, const EedList& list) {
    if (!file.searchGroup(list.group))
        return;
    (style.*list.reset)();
    CString name;
    int count = 0;
    file.readString(L"Name", name, L"");
    (style.*list.setName)(name);
    file.readInt(L"NumberOfEeds", count, 0);
    for (int number = 1; number <= boundedCount(count, file); ++number) {
        const CString nameKey = eedKey(L"EedName", number);
        CString entry;
        bool shown = false;
        file.readString(nameKey, entry, nameKey);
        file.readBool(eedKey(L"EedValue", number), shown, false);
        (style.*list.add)(shown, entry);
    }
}

const StyleKeys<Style>& keys() {
    static const StyleKeys<Style> table =
        StyleKeys<Style>()
            .group(L"GENERAL")
            .baseKeys()
            .group(L"DISPLAY")
            .integer(L"Alignement", &Style::getAlignement, &Style::setAlignement, 2)
            .integer(L"LineLayout", &Style::getLineLayout, &Style::setLineLayout, 1)
            .integer(L"BubbleLayout", &Style::getBubbleLayout, &Style::setBubbleLayout, 1)
            .integer(L"TextLayout", &Style::getTextLayout, &Style::setTextLayout, 1)
            .number(L"TextSize", &Style::getTextSize, &Style::setTextSize, 3.5, Units::Drawing)
            .number(L"PosSize", &Style::getPosSize, &Style::setPosSize, 5, Units::Drawing)
            .integer(L"LineColor", &Style::getLineColor, &Style::setLineColor, -1)
            .integer(L"PosColor", &Style::getPosColor, &Style::setPosColor, -1)
            .integer(L"BubbleColor", &Style::getBubbleColor, &Style::setBubbleColor, -1)
            .integer(L"TextColor", &Style::getTextColor, &Style::setTextColor, -1)
            .flag(L"UseFlagBlock", &Style::getUseFlagBlock, &Style::setUseFlagBlock, false)
            .flag(L"UseGroupLength", &Style::getUseGroupLength, &Style::setUseGroupLength, false)
            .flag(L"NoMainLine", &Style::getNoMainLine, &Style::setNoMainLine, false)
            .flag(L"Dynamic", &Style::getDynamic, &Style::setDynamic, false)
            .flag(L"DisplayName", &Style::getDisplayName, &Style::setDisplayName, false)
            .flag(L"DisplayTotalCount", &Style::getDisplayTotalCount, &Style::setDisplayTotalCount, false)
            .flag(L"DisplayCount", &Style::getDisplayCount, &Style::setDisplayCount, false)
            .flag(L"DisplayComment", &Style::getDisplayComment, &Style::setDisplayComment, false)
            .flag(L"DisplayDimension", &Style::getDisplayDimension, &Style::setDisplayDimension, false)
            .flag(L"DisplayPosnum", &Style::getDisplayPosnum, &Style::setDisplayPosnum, false)
            .flag(L"DisplaySendnum", &Style::getDisplaySendnum, &Style::setDisplaySendnum, false)
            .flag(L"DisplayMaterial", &Style::getDisplayMaterial, &Style::setDisplayMaterial, false)
            .flag(L"DisplayArticel", &Style::getDisplayArticel, &Style::setDisplayArticel, false)
            .flag(L"DisplayOrigPosnum", &Style::getDisplayOrigPosnum, &Style::setDisplayOrigPosnum, false)
            .flag(L"DisplayDisplayClass", &Style::getDisplayDisplayClass, &Style::setDisplayDisplayClass, false)
            .since(1.03)
            .flag(L"DisplayAreaClass", &Style::getDisplayAreaClass, &Style::setDisplayAreaClass, false)
            .since(1.03)
            .flag(L"DisplayPartFamily", &Style::getDisplayPartFamily, &Style::setDisplayPartFamily, false)
            .since(1.03)
            .flag(L"DisplayFreeDescription", &Style::getDisplayFreeDescription, &Style::setDisplayFreeDescription,
                  false)
            .since(1.03)
            .flag(L"DisplayProcessStatus", &Style::getDisplayProcessStatus, &Style::setDisplayProcessStatus, false)
            .since(1.03)
            .section(
                [](const Style& style, VyTextFile& file) {
                    writeEeds(style, file, SinglePartEeds);
                    writeEeds(style, file, GroupEeds);
                },
                [](Style& style, VyTextFile& file, double revision) {
                    if (revision < EedRevision)
                        return;
                    readEeds(style, file, SinglePartEeds);
                    readEeds(style, file, GroupEeds);
                })
            .group(L"STRINGS")
            .text(L"TextStyle", &Style::getTextStyle, &Style::setTextStyle, L"Standard")
            .text(L"FlagBlock", &Style::getFlagBlock, &Style::setFlagBlock)
            .text(L"FormatString", &Style::getFormatString, &Style::setFormatString)
            .text(L"PosPrefix", &Style::getPosPrefix, &Style::setPosPrefix)
            .since(1.01)
            .text(L"PosPostfix", &Style::getPosPostfix, &Style::setPosPostfix)
            .since(1.01)
            .text(L"SendPrefix", &Style::getSendPrefix, &Style::setSendPrefix)
            .since(1.01)
            .text(L"SendPostfix", &Style::getSendPostfix, &Style::setSendPostfix)
            .since(1.01)
            .text(L"Separator", &Style::getSeparator, &Style::setSeparator)
            .since(1.01)
            // Older files had one prefix and one postfix for both numbers.
            .text(L"Prefix", &Style::getPosPrefix,
                  [](Style& style, const CString& prefix) {
                      style.setPosPrefix(prefix);
                      style.setSendPrefix(prefix);
                  })
            .onlyBefore(1.01)
            .text(L"Postfix", &Style::getPosPostfix,
                  [](Style& style, const CString& postfix) {
                      style.setPosPostfix(postfix);
                      style.setSendPostfix(postfix);
                  })
            .onlyBefore(1.01)
            .text(L"LineBlock", &Style::getLineBlock, &Style::setLineBlock)
            .since(1.02, [](Style& style) { style.setLineBlock(L""); });
    return table;
}

} // namespace

namespace RizuriDA {

VY_STYLE_FILE_MEMBERS(Vy_PosflagStyle)

} // namespace RizuriDA
