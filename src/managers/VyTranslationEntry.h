#pragma once

#include "base/VyTreeLeaf.h"

/// One translation of a keyword: a language and the text in it. The entry is known by its language.
class VY_API VyTranslationEntry : public VyTreeLeaf {
    DECLARE_SERIAL(VyTranslationEntry)
    VY_ELEMENT_CLASS(VyTranslationEntry)

    VyTranslationEntry();
    VyTranslationEntry(const CString& language, const CString& text);

    CString getName() const override;
    using VyTreeLeaf::copyFrom;
    using VyTreeLeaf::isEqualTo;
    /// The leaf part, then, from another translation entry, language and text.
    void copyFrom(const VyTreeLeaf* other) override;
    /// Another translation entry with the same language and text, both without regard to case.
    bool isEqualTo(const VyTreeLeaf* other) const override;
    /// The leaf part, then language, then text.
    void Serialize(CArchive& archive) override;

    CString getLanguage() const { return m_language; }
    CString getText() const { return m_text; }

private:
    CString m_language;
    CString m_text;
};
