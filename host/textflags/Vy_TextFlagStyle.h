#pragma once
// The host's text flags: a style, and the entries of text that a flag shows.

#include "host/Export.h"
#include "host/list/VyListElement.h"
#include "platform/files/CArchive.h"

namespace RizuriDA {

/// How a text flag looks. Its template record grew with the template's schema: the frame came with schema 3.
class VY_HOST_API Vy_TextFlagStyle {
public:
    Vy_TextFlagStyle() { init(); }

    void init();
    void copyFrom(const Vy_TextFlagStyle& other) { *this = other; }
    void writeToTemplate(CArchive& archive) const;
    /// Reads what `writeToTemplate` wrote for a template of `schema`.
    void readFromTemplate(CArchive& archive, int schema);

    CString textStyle;
    double textHeight;
    int32_t arrowKind;
    int32_t frameKind;
};

/// One line of a text flag.
class VY_HOST_API Vy_TextFlagData : public VyListElement {
    VY_ELEMENT_CLASS(Vy_TextFlagData)

    Vy_TextFlagData() = default;

    void copyFrom(const VyListElement* other) override;
    void writeToTemplate(CArchive& archive) const;
    /// Reads what `writeToTemplate` wrote for a template of `schema`.
    void readFromTemplate(CArchive& archive, int schema);

    CString text;
    int32_t attribute = 0;
    bool visible = true;
};

} // namespace RizuriDA
