#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"

/// One step of a path of node names. It may carry a node object to be used where the step's node must be created;
/// it owns that object until the tree takes it.
class VY_API VyOrderEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyOrderEntry)

    explicit VyOrderEntry(const CString& text = {}, RizuriDA::VyListElement* data = nullptr);
    /// Copies the text and the reference to the data, not the data.
    VyOrderEntry(const VyOrderEntry&) = default;
    VyOrderEntry& operator=(const VyOrderEntry&) = default;
    /// Does not delete the data.
    ~VyOrderEntry() override;

    /// Takes the text of another step; the data stays.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// Another step with the same text, without regard to case.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    CString getElementText(int column = 0) const override;
    RizuriDA::VyListElement* getElementData(int column = 0) const override;
    /// Deletes the data held so far and keeps `data`.
    void setElementData(RizuriDA::VyListElement* data) override;
    /// Hands the data over, which the step then no longer knows.
    RizuriDA::VyListElement* releaseData();

private:
    CString m_text;
    RizuriDA::VyListElement* m_data;
};
