#pragma once

#include "base/Export.h"
#include "platform/windows/CWnd.h"

/// Typed access to the controls of a window by control id. Every number text goes through the host's unit-aware
/// converters. A missing control is never an error: setters do nothing, getters answer 0, 0.0, false, -1 or an empty
/// text. Most setters end with the focus check: a control that has the focus gets its whole text selected.
class VY_API CXDialogDisplay {
public:
    CXDialogDisplay() = default;
    CXDialogDisplay(const CXDialogDisplay&) = default;
    CXDialogDisplay& operator=(const CXDialogDisplay&) = default;
    virtual ~CXDialogDisplay() = default;

    void setWnd(CWnd* window) { m_window = window; }

    CString getText(int id) const;
    /// With a buffer it is emptied and gets at most size - 1 characters and a terminator.
    CString getText(int id, wchar_t* buffer, int size) const;
    void setText(int id, const CString& text);
    void setData(int id, CString text);
    void setStaticText(int id, const CString& text);
    void setButtonText(int id, const CString& text);

    int getInt(int id) const;
    void setInt(int id, unsigned __int64 value);
    void setData(int id, int value);
    double getDouble(int id, bool convert) const;
    void setDouble(int id, double value, int decimals, bool convert);
    void setDouble(int id, double value, bool convert);
    void setData(int id, double value, bool convert, int decimals);
    double getLength(int id) const;
    void setLength(int id, double value);
    double getAngle(int id) const;
    void setAngle(int id, double value);
    void setHelixRangeAngle(int id, double value);

    bool getButton(int id) const;
    void setButton(int id, int state);
    void setData(int id, bool checked);

    int getComboSelection(int id) const;
    bool getComboSelectionData(int id, unsigned __int64& data) const;
    CString getComboSelectionString(int id) const;
    CString getComboSelectionString(int id, wchar_t* buffer, int size) const;
    void setComboSelection(int id, int index);
    void setComboSelectionData(int id, unsigned __int64 data);
    void setComboSelectionString(int id, CString text);
    void setComboMaxDroppedWidth(int id);

    int getListSelection(int id) const;
    bool getListSelectionData(int id, unsigned __int64& data) const;
    CString getListSelectionString(int id) const;
    CString getListSelectionString(int id, wchar_t* buffer, int size) const;
    void setListSelection(int id, int index);
    void setListSelectionData(int id, unsigned __int64 data);
    void setListSelectionString(int id, CString text);
    /// Inserts at the index (-1 appends) and gives the new item its index as data.
    void addListString(int id, CString text, int index);
    void addListNumber(int id, double value, int index);

    void enableWindow(int id, bool enable);
    void showWindow(int id, bool show);
    virtual void setIcon(int id, int iconId);
    void setIconDirectly(int id, HICON icon);
    /// The control must be a subclassed `CBitmapButton`.
    void setBitmap(int id, int up, int down, int focused, int disabled);
    bool isKeyPressed(int key) const;
    /// Edits the text in the system's text editor, waiting until it ends, and shows the result in the control.
    /// On any failure the text and the control stay as they were.
    void StartExternalTextEditor(CString& text, int id);

protected:
    void checkFocus(int id);
    // Hooks for parametric entries; this class knows none.
    bool encodeParametric(CString text, int& value);
    bool encodeParametric(CString text, double& value);
    bool decodeParametric(double value, CString& text);
    bool decodeParametric(unsigned __int64 value, CString& text);

private:
    HWND control(int id) const;
    LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CString selectionString(int id, UINT selection, UINT length, UINT text, wchar_t* buffer, int size) const;
    bool selectionData(int id, UINT selection, UINT data, unsigned __int64& value) const;
    void selectByData(int id, UINT count, UINT data, UINT select, unsigned __int64 value);

    CWnd* m_window = nullptr;
};
