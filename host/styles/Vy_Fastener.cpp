#include "host/styles/Vy_Fastener.h"

#include "host/drawing/Vy_Dictionary.h"

namespace RizuriDA {

IMPLEMENT_DYNCREATE(Vy_FastenerStyle, VyCALDbObject)

Vy_FastenerStyle::~Vy_FastenerStyle() = default;

CString Vy_Fastener::getFastenerStyleDicName(Nalu::FastenerTypes type) {
    constexpr const wchar_t* Names[] = {L"Vy_BoltFastenerStyles", L"Vy_AnchorFastenerStyles", L"Vy_StudFastenerStyles",
                                        L"Vy_ScrewFastenerStyles"};
    return type >= 0 && type < static_cast<int>(std::size(Names)) ? CString(Names[type]) : CString();
}

bool Vy_Fastener::getModelFastenerStyles(Nalu::FastenerTypes type, WBArray<Vy_FastenerStyle*>& styles) {
    const CString name = getFastenerStyleDicName(type);
    if (name.IsEmpty())
        return false;
    const Vy_Dictionary dictionary(name, false);
    if (dictionary.openStatus() != VyCAL::eOk)
        return false;
    for (int number = 0; number < dictionary.Records(); ++number) {
        VyCALDbObjectId id;
        CString key;
        dictionary.getRecordByNumber(number, id, key);
        Vy_FastenerStyle* style = nullptr;
        const VyOpenObject<Vy_FastenerStyle> open(style, id, kForRead);
        if (style)
            styles.append(new Vy_FastenerStyle(*style));
    }
    return true;
}

bool Vy_Fastener::writeModelFastenerStyles(Nalu::FastenerTypes type, WBArray<Vy_FastenerStyle*>& styles) {
    const CString name = getFastenerStyleDicName(type);
    if (name.IsEmpty())
        return false;
    Vy_Dictionary dictionary(name, true);
    dictionary.upgradeOpen();
    bool allWritten = true;
    for (const Vy_FastenerStyle* style : styles) {
        if (!style || style->getName().IsEmpty()) {
            allWritten = false;
            continue;
        }
        auto* copy = new Vy_FastenerStyle(*style);
        if (dictionary.Append(style->getName(), copy, true) == VyCAL::eOk) {
            copy->close();
        } else {
            delete copy;
            allWritten = false;
        }
    }
    dictionary.downgradeOpen();
    return allWritten;
}

} // namespace RizuriDA
