#pragma once

#include "base/VyTreeLeaf.h"

/// A text record, known by its text. It keeps the text's checksum, by which nodes find it quickly.
class VY_API VyTextEntry : public VyTreeLeaf {
    DECLARE_SERIAL(VyTextEntry)
    VY_ELEMENT_CLASS(VyTextEntry)

    VyTextEntry();
    explicit VyTextEntry(const CString& text);

    CString getName() const override;
    using VyTreeLeaf::copyFrom;
    void copyFrom(const VyTreeLeaf* other) override;
    /// The leaf part, then the text.
    void Serialize(CArchive& archive) override;

    void setText(const CString& text);
    long getTextCRC() const { return m_textCRC; }

private:
    CString m_text;
    int32_t m_textCRC = 0;
};
