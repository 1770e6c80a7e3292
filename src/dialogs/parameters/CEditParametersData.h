#pragma once

#include "dialogs/frame/CXFrameDialog.h"

class VyEditParameters;

/// The dialog "Add or edit variable": one variable's name and its value or expression. Ctrl with a right click in a
/// field lets the user choose a variable and inserts its reference at the caret.
class VY_API CEditParametersData : public CXFrameDialog {
public:
    enum : int { DialogId = 3598, KeyEdit = 3568, DataEdit = 3569 };

    /// The editor is not owned; it offers the variables to choose from.
    CEditParametersData(VyEditParameters* editor, CString key, CString data);

    void initDialog() override;
    void updateDialog() override;
    void getDialog() override;
    /// With Ctrl held, the chosen variable replaces the field's selection; true then.
    bool rightClick(int id, unsigned keys, int firstAction, int secondAction) override;
    void closeDialog(bool ok) override;

    const CString& getKey() const { return m_key; }
    const CString& getData() const { return m_data; }

private:
    CString m_key;
    CString m_data;
    VyEditParameters* m_editor;
};
