#pragma once
// Column traits tell the list-grid how the cells of a column, or of one cell, are drawn and edited.

#include "base/Export.h"
#include "platform/windows/CommonControls.h"

#include <map>
#include <memory>
#include <vector>

class CListGridCtrl;
class CInPlaceEditBox;
class CInPlaceComboList;
class CInPlaceIconComboList;
class CIconComboxBitmapHelper;

/// Hears of edits and supplies cell colours; implemented by the application.
class VY_API CGridColumnTraitVisitor {
public:
    CGridColumnTraitVisitor() = default;
    CGridColumnTraitVisitor(const CGridColumnTraitVisitor&) {}
    CGridColumnTraitVisitor& operator=(const CGridColumnTraitVisitor&) { return *this; }
    virtual ~CGridColumnTraitVisitor() = default;
    virtual void VisitEditBegin(int row, int col) = 0;
    virtual void VisitEditEnd(int row, int col) = 0;
    virtual void VisitCellColor(int visitorId, int row, int col, COLORREF& text, COLORREF& back) = 0;
};

class VY_API CGridColumnTrait {
public:
    struct ColumnState {
        bool m_Visible = true;
        int m_OrgWidth = 0;
        int m_OrgPosition = -1;
        bool m_AlwaysHidden = false;
        bool m_Sortable = true;
        bool m_Editable = true;
        DWORD m_MetaFlags = 0;
        std::map<CString, CString> m_Properties;
    };

    CGridColumnTrait();
    CGridColumnTrait(const CGridColumnTrait& other);
    CGridColumnTrait& operator=(const CGridColumnTrait& other);
    /// Clears the visitor and the properties.
    virtual ~CGridColumnTrait();

    /// Draws a cell; the base draws nothing.
    virtual void OnCustomDraw(CListGridCtrl& owner, NMLVCUSTOMDRAW* draw, LRESULT* result);
    /// Starts editing and answers the editor window, or none.
    virtual CWnd* OnEditBegin(CListGridCtrl& owner, int row, int col);
    /// The edit of a cell ended with a text.
    virtual void OnEditEnd(CListGridCtrl& owner, int row, int col);
    virtual bool EditBySingleClick();

    ColumnState& GetColumnState() { return m_ColumnState; }
    int HasMetaFlag(DWORD mask) const { return static_cast<int>(m_ColumnState.m_MetaFlags & mask); }
    void SetMetaFlag(DWORD mask, bool enable);
    void setVisitor(CGridColumnTraitVisitor* visitor, int id);
    void OnGetCellColor(int row, int col, COLORREF& text, COLORREF& back);

protected:
    ColumnState m_ColumnState;
    CGridColumnTraitVisitor* m_pVisitor = nullptr;
    int m_VisitorId = -1;

    void visitBegin(int row, int col);
    void visitEnd(int row, int col);
};

class VY_API CGridColumnTraitText : public CGridColumnTrait {
public:
    CGridColumnTraitText() = default;
    CGridColumnTraitText(const CGridColumnTraitText& other) : CGridColumnTrait(other) {}
    CGridColumnTraitText& operator=(const CGridColumnTraitText& other);
    void OnCustomDraw(CListGridCtrl& owner, NMLVCUSTOMDRAW* draw, LRESULT* result) override;

protected:
    /// The font before a cell's own font was selected, while one is.
    HGDIOBJ m_pOldFont = nullptr;
    HFONT m_cellFont = nullptr;
};

class VY_API CGridColumnTraitEdit : public CGridColumnTraitText {
public:
    CGridColumnTraitEdit() = default;
    CGridColumnTraitEdit(const CGridColumnTraitEdit& other) : CGridColumnTraitText(other) {}
    CGridColumnTraitEdit& operator=(const CGridColumnTraitEdit& other);
    CWnd* OnEditBegin(CListGridCtrl& owner, int row, int col) override;
    void OnEditEnd(CListGridCtrl& owner, int row, int col) override;

protected:
    CInPlaceEditBox* m_pEdit = nullptr;
};

class VY_API CGridColumnTraitCombo : public CGridColumnTraitText {
public:
    using Items = std::vector<std::pair<int, CString>>;
    CGridColumnTraitCombo() = default;
    CGridColumnTraitCombo(const CGridColumnTraitCombo& other);
    CGridColumnTraitCombo& operator=(const CGridColumnTraitCombo& other);
    ~CGridColumnTraitCombo() override;
    /// Each text with its position as id.
    void AddItems(const std::vector<CString>& texts);
    CWnd* OnEditBegin(CListGridCtrl& owner, int row, int col) override;
    void OnEditEnd(CListGridCtrl& owner, int row, int col) override;
    int GetItemCount() const { return static_cast<int>(m_ComboItems.size()); }

protected:
    void AddItem(int id, const CString& text);
    void LoadList(const Items& items, int selection);

    Items m_ComboItems;
    CInPlaceComboList* m_pComboBox = nullptr;
};

class VY_API CGridColumnTraitIconCombo : public CGridColumnTraitText {
public:
    CGridColumnTraitIconCombo() = default;
    /// The copy shares the pictures.
    CGridColumnTraitIconCombo(const CGridColumnTraitIconCombo& other);
    CGridColumnTraitIconCombo& operator=(const CGridColumnTraitIconCombo& other);
    ~CGridColumnTraitIconCombo() override;
    /// Takes over the set; null and the set already held are ignored. Copies of the trait share it, and it goes
    /// with the last of them.
    void SetTextAndBitmapData(CIconComboxBitmapHelper* data);
    CWnd* OnEditBegin(CListGridCtrl& owner, int row, int col) override;
    void OnEditEnd(CListGridCtrl& owner, int row, int col) override;

protected:
    void LoadList(const CIconComboxBitmapHelper& data, int reset);

    std::shared_ptr<CIconComboxBitmapHelper> m_pBitmapData;
    CInPlaceIconComboList* m_pComboBox = nullptr;
};

/// A check box drawn in the cell; the text "True" is checked. A single click toggles it.
class VY_API CGridColumnTraitCheckbox : public CGridColumnTrait {
public:
    CGridColumnTraitCheckbox() = default;
    CGridColumnTraitCheckbox(const CGridColumnTraitCheckbox& other) : CGridColumnTrait(other) {}
    CGridColumnTraitCheckbox& operator=(const CGridColumnTraitCheckbox& other);
    void OnCustomDraw(CListGridCtrl& owner, NMLVCUSTOMDRAW* draw, LRESULT* result) override;
    CWnd* OnEditBegin(CListGridCtrl& owner, int row, int col) override;
    bool EditBySingleClick() override { return true; }

private:
    void calculateCheckboxPoints(const CRect& cell, POINT corners[4]) const;
    void drawCheckboxBoundary(CDC& dc, const POINT corners[4]) const;
    void drawCheckboxCross(CDC& dc, const POINT corners[4]) const;
};
