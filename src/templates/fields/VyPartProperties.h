#pragma once

#include "host/services/Texts.h"
#include "platform/core/CString.h"

#include <cstdint>

/// The properties that a connection template gives to each part it creates. A template keeps one set for each part
/// in members of its own; every set starts from these defaults, the layer being the application's text, fetched anew
/// for each set.
struct VyPartProperties {
    int32_t displayClass = -1; ///< -1, here and in the other classes: not set
    int32_t areaClass = -1;
    int32_t familyClass = -1;
    int32_t description = -1; ///< Of the part, not the template's own description.
    int32_t material = -1;
    CString detailStyle;
    CString layer = RizuriDA::resourceFileDllString(TextId::DefaultLayer, L" ");
    CString article;

    /// Puts the set into the members of one part.
    template <class Number>
    void assignTo(Number& display, Number& area, Number& family, Number& desc, Number& mat, CString& style,
                  CString& layerName, CString& articleText) const {
        display = static_cast<Number>(displayClass);
        area = static_cast<Number>(areaClass);
        family = static_cast<Number>(familyClass);
        desc = static_cast<Number>(description);
        mat = static_cast<Number>(material);
        style = detailStyle;
        layerName = layer;
        articleText = article;
    }
};
