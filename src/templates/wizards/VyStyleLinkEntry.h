#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/files/CArchive.h"

#include <vector>

/// A named link of the detailing wizard: the style that it names stands for the objects of its main and sub codes.
class VY_API VyStyleLinkEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyStyleLinkEntry)

    VyStyleLinkEntry() = default;
    VyStyleLinkEntry(CString name, CString styleName);
    ~VyStyleLinkEntry() override;

    /// Both append a code that the list lacks.
    void addMain(int code);
    void addSub(int code);
    bool checkMain(int code) const;
    /// No sub codes stand for every sub code.
    bool checkSub(int code) const;

    /// A damaged record raises CArchiveException and leaves what was read.
    void read(CArchive& archive);
    void write(CArchive& archive) const;
    /// The smallest record: two empty texts and two empty lists.
    enum : size_t { SmallestRecord = 1 + 1 + 4 + 4 };

    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// Links of the same name, in any case, are equal.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    bool isElementHigherThan(const RizuriDA::VyListElement* other, int column) const override;
    /// Column 0 is the name, 1 the style's name.
    CString getElementText(int column) const override;

    CString name;
    CString styleName;
    std::vector<int32_t> mainCodes;
    std::vector<int32_t> subCodes;
};
