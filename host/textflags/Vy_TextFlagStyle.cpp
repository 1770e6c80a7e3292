#include "host/textflags/Vy_TextFlagStyle.h"

namespace RizuriDA {

namespace {

// Templates from schema 3 on hold the style's frame; from schema 4 on a line's visibility.
constexpr int FrameSince = 3;
constexpr int VisibilitySince = 4;

bool holds(int schema, int since) {
    return static_cast<UINT>(schema) >= static_cast<UINT>(since);
}

} // namespace

void Vy_TextFlagStyle::init() {
    textStyle = L"Standard";
    textHeight = 2.5;
    arrowKind = 1;
    frameKind = 0;
}

void Vy_TextFlagStyle::writeToTemplate(CArchive& archive) const {
    archive << textStyle << textHeight << arrowKind << frameKind;
}

void Vy_TextFlagStyle::readFromTemplate(CArchive& archive, int schema) {
    archive >> textStyle >> textHeight >> arrowKind;
    if (holds(schema, FrameSince))
        archive >> frameKind;
}

void Vy_TextFlagData::copyFrom(const VyListElement* other) {
    if (const Vy_TextFlagData* data = cast_c(other)) {
        text = data->text;
        attribute = data->attribute;
        visible = data->visible;
    }
}

void Vy_TextFlagData::writeToTemplate(CArchive& archive) const {
    archive << text << attribute << visible;
}

void Vy_TextFlagData::readFromTemplate(CArchive& archive, int schema) {
    archive >> text >> attribute;
    if (holds(schema, VisibilitySince))
        archive >> visible;
}

} // namespace RizuriDA
