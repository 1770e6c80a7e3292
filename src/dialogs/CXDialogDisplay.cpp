#include "dialogs/CXDialogDisplay.h"

#include "dialogs/DialogTools.h"
#include "host/services/MainWindow.h"
#include "host/services/NumberTexts.h"
#include "host/services/UnicodeFiles.h"
#include "host/services/ValueTexts.h"
#include "platform/files/Paths.h"
#include "platform/windows/Controls.h"

#include <shellapi.h>

using namespace RizuriDA;

namespace {

void copyToBuffer(const CString& text, wchar_t* buffer, int size) {
    if (!buffer || size <= 0)
        return;
    lstrcpynW(buffer, text, size);
}

} // namespace

HWND CXDialogDisplay::control(int id) const {
    return m_window ? m_window->GetDlgItemHandle(id) : nullptr;
}

LRESULT CXDialogDisplay::send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    const HWND window = control(id);
    return window ? ::SendMessageW(window, message, wParam, lParam) : 0;
}

void CXDialogDisplay::checkFocus(int id) {
    const HWND window = control(id);
    if (window && ::GetFocus() == window) {
        ::SendMessageW(window, EM_SETSEL, 0, -1);
        ::SendMessageW(window, EM_SCROLLCARET, 0, 0);
    }
}

bool CXDialogDisplay::encodeParametric(CString, int& value) {
    value = 0;
    return false;
}

bool CXDialogDisplay::encodeParametric(CString, double& value) {
    value = 0.0;
    return false;
}

bool CXDialogDisplay::decodeParametric(double, CString& text) {
    text = CString();
    return false;
}

bool CXDialogDisplay::decodeParametric(unsigned __int64, CString& text) {
    text = CString();
    return false;
}

// Texts.

CString CXDialogDisplay::getText(int id) const {
    const HWND window = control(id);
    return window ? CWnd::FromHandle(window)->GetWindowText() : CString();
}

CString CXDialogDisplay::getText(int id, wchar_t* buffer, int size) const {
    if (buffer && size > 0)
        buffer[0] = L'\0';
    CString text = getText(id);
    copyToBuffer(text, buffer, size);
    return text;
}

void CXDialogDisplay::setText(int id, const CString& text) {
    if (const HWND window = control(id)) {
        ::SetWindowTextW(window, text);
        checkFocus(id);
    }
}

void CXDialogDisplay::setData(int id, CString text) {
    setText(id, text);
}

void CXDialogDisplay::setStaticText(int id, const CString& text) {
    if (const HWND window = control(id))
        ::SetWindowTextW(window, text);
}

void CXDialogDisplay::setButtonText(int id, const CString& text) {
    setStaticText(id, text);
}

// Numbers.

int CXDialogDisplay::getInt(int id) const {
    const CString text = getText(id);
    int value = 0;
    if (text.IsEmpty() || const_cast<CXDialogDisplay*>(this)->encodeParametric(text, value))
        return value;
    return _wtoi(text);
}

void CXDialogDisplay::setInt(int id, unsigned __int64 value) {
    CString text;
    if (!decodeParametric(value, text))
        vy_itoa(static_cast<int>(value), text, false);
    setText(id, text);
}

void CXDialogDisplay::setData(int id, int value) {
    setInt(id, static_cast<unsigned __int64>(value));
}

double CXDialogDisplay::getDouble(int id, bool convert) const {
    const CString text = getText(id);
    double value = 0.0;
    if (text.IsEmpty() || const_cast<CXDialogDisplay*>(this)->encodeParametric(text, value))
        return value;
    return convert ? vy_atof(text) : vy_atof_unconv(text);
}

void CXDialogDisplay::setDouble(int id, double value, int decimals, bool convert) {
    if (!control(id))
        return;
    CString text;
    if (!decodeParametric(value, text)) {
        if (convert)
            vy_ftoa(value, text, decimals, false, nullptr);
        else
            vy_ftoa_unconv(value, text, decimals, false, nullptr);
    }
    setText(id, text);
}

void CXDialogDisplay::setDouble(int id, double value, bool convert) {
    if (control(id))
        setText(id, vy_other2String(value, convert));
}

void CXDialogDisplay::setData(int id, double value, bool convert, int decimals) {
    setDouble(id, value, decimals, convert);
}

double CXDialogDisplay::getLength(int id) const {
    return control(id) ? vy_atof(getText(id)) : 0.0;
}

void CXDialogDisplay::setLength(int id, double value) {
    if (control(id))
        setText(id, vy_length2String(value));
}

double CXDialogDisplay::getAngle(int id) const {
    return control(id) ? vy_atof_unconv(getText(id)) : 0.0;
}

void CXDialogDisplay::setAngle(int id, double value) {
    if (control(id))
        setText(id, vy_angle2String(value));
}

void CXDialogDisplay::setHelixRangeAngle(int id, double value) {
    if (control(id))
        setText(id, CString::formatted(L"%.0f\u00B0", value));
}

// Check boxes.

bool CXDialogDisplay::getButton(int id) const {
    return send(id, BM_GETCHECK) != 0;
}

void CXDialogDisplay::setButton(int id, int state) {
    send(id, BM_SETCHECK, state ? BST_CHECKED : BST_UNCHECKED);
}

void CXDialogDisplay::setData(int id, bool checked) {
    setButton(id, checked ? 1 : 0);
}

// Combo boxes and list boxes share their forms, with their own messages.

CString CXDialogDisplay::selectionString(int id, UINT selection, UINT length, UINT text, wchar_t* buffer,
                                         int size) const {
    if (buffer && size > 0)
        buffer[0] = L'\0';
    if (!control(id))
        return {};
    const auto index = static_cast<int>(send(id, selection));
    if (index < 0)
        return {};
    const auto textLength = static_cast<int>(send(id, length, static_cast<WPARAM>(index)));
    if (textLength < 0)
        return {};
    CString result;
    wchar_t* const characters = result.GetBuffer(textLength);
    const auto copied =
        static_cast<int>(send(id, text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(characters)));
    result.ReleaseBuffer(std::clamp(copied, 0, textLength));
    copyToBuffer(result, buffer, size);
    return result;
}

bool CXDialogDisplay::selectionData(int id, UINT selection, UINT data, unsigned __int64& value) const {
    value = 0;
    if (!control(id))
        return false;
    const auto index = static_cast<int>(send(id, selection));
    if (index < 0)
        return false;
    value = static_cast<unsigned __int64>(send(id, data, static_cast<WPARAM>(index)));
    return true;
}

void CXDialogDisplay::selectByData(int id, UINT count, UINT data, UINT select, unsigned __int64 value) {
    const auto items = static_cast<int>(send(id, count));
    for (int index = 0; index < items; ++index) {
        if (static_cast<unsigned __int64>(send(id, data, static_cast<WPARAM>(index))) == value) {
            send(id, select, static_cast<WPARAM>(index));
            return;
        }
    }
}

int CXDialogDisplay::getComboSelection(int id) const {
    return control(id) ? static_cast<int>(send(id, CB_GETCURSEL)) : -1;
}

bool CXDialogDisplay::getComboSelectionData(int id, unsigned __int64& data) const {
    return selectionData(id, CB_GETCURSEL, CB_GETITEMDATA, data);
}

CString CXDialogDisplay::getComboSelectionString(int id) const {
    return selectionString(id, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT, nullptr, 0);
}

CString CXDialogDisplay::getComboSelectionString(int id, wchar_t* buffer, int size) const {
    return selectionString(id, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT, buffer, size);
}

void CXDialogDisplay::setComboSelection(int id, int index) {
    send(id, CB_SETCURSEL, static_cast<WPARAM>(index));
}

void CXDialogDisplay::setComboSelectionData(int id, unsigned __int64 data) {
    selectByData(id, CB_GETCOUNT, CB_GETITEMDATA, CB_SETCURSEL, data);
}

void CXDialogDisplay::setComboSelectionString(int id, CString text) {
    if (!control(id))
        return;
    const LRESULT found =
        send(id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
    send(id, CB_SETCURSEL, static_cast<WPARAM>(found));
}

void CXDialogDisplay::setComboMaxDroppedWidth(int id) {
    const HWND window = control(id);
    if (!window)
        return;
    CComboBox* const box = CComboBox::FromHandle(window);
    const HDC dc = ::GetDC(window);
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const int extra = metrics.tmAveCharWidth + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
    int widest = 0;
    for (int index = 0; index < box->GetCount(); ++index) {
        const CString text = box->GetLBText(index);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
        widest = std::max(widest, static_cast<int>(size.cx) + extra);
    }
    ::ReleaseDC(window, dc);
    box->SetDroppedWidth(static_cast<UINT>(widest));
}

int CXDialogDisplay::getListSelection(int id) const {
    return control(id) ? static_cast<int>(send(id, LB_GETCURSEL)) : -1;
}

bool CXDialogDisplay::getListSelectionData(int id, unsigned __int64& data) const {
    return selectionData(id, LB_GETCURSEL, LB_GETITEMDATA, data);
}

CString CXDialogDisplay::getListSelectionString(int id) const {
    return selectionString(id, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT, nullptr, 0);
}

CString CXDialogDisplay::getListSelectionString(int id, wchar_t* buffer, int size) const {
    return selectionString(id, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT, buffer, size);
}

void CXDialogDisplay::setListSelection(int id, int index) {
    send(id, LB_SETCURSEL, static_cast<WPARAM>(index));
}

void CXDialogDisplay::setListSelectionData(int id, unsigned __int64 data) {
    selectByData(id, LB_GETCOUNT, LB_GETITEMDATA, LB_SETCURSEL, data);
}

void CXDialogDisplay::setListSelectionString(int id, CString text) {
    if (!control(id))
        return;
    const LRESULT found =
        send(id, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
    send(id, LB_SETCURSEL, static_cast<WPARAM>(found));
}

void CXDialogDisplay::addListString(int id, CString text, int index) {
    if (!control(id))
        return;
    const LRESULT position =
        send(id, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetString()));
    // The data goes to the item that was inserted, also when it was appended with -1; the data is the index asked.
    if (position >= 0)
        send(id, LB_SETITEMDATA, static_cast<WPARAM>(position), index);
}

void CXDialogDisplay::addListNumber(int id, double value, int index) {
    addListString(id, CString::formatted(L"%f", value), index);
}

// Windows, icons and keys.

void CXDialogDisplay::enableWindow(int id, bool enable) {
    if (const HWND window = control(id))
        ::EnableWindow(window, enable);
}

void CXDialogDisplay::showWindow(int id, bool show) {
    if (const HWND window = control(id))
        ::ShowWindow(window, show ? SW_SHOW : SW_HIDE);
}

void CXDialogDisplay::setIcon(int id, int iconId) {
    if (control(id))
        send(id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(DialogTools::loadIcon(iconId)));
}

void CXDialogDisplay::setIconDirectly(int id, HICON icon) {
    if (icon)
        send(id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

void CXDialogDisplay::setBitmap(int id, int up, int down, int focused, int disabled) {
    if (auto* const button = dynamic_cast<CBitmapButton*>(CWnd::FromHandlePermanent(control(id))))
        button->LoadBitmaps(static_cast<UINT>(up), static_cast<UINT>(down), static_cast<UINT>(focused),
                            static_cast<UINT>(disabled));
}

bool CXDialogDisplay::isKeyPressed(int key) const {
    return GetKeyState(key) < 0;
}

void CXDialogDisplay::StartExternalTextEditor(CString& text, int id) {
    wchar_t folder[MAX_PATH + 1] = L"";
    const DWORD length = GetEnvironmentVariableW(L"TEMP", folder, MAX_PATH);
    const CString temporary = length > 0 && length < MAX_PATH ? CString(folder) : temporaryFolder();
    const CString file = joinPath(temporary, L"temp.txt");
    // A file left by an earlier edit must never come back in place of this text.
    if (!WriteUnicodeStringToFile(file, text))
        return;
    wchar_t system[MAX_PATH] = L"";
    if (!GetSystemDirectoryW(system, MAX_PATH))
        return;
    const CString editor = joinPath(system, L"notepad.exe");
    const CString argument = L"\"" + file + L"\"";
    SHELLEXECUTEINFOW run{};
    run.cbSize = sizeof run;
    run.fMask = SEE_MASK_NOCLOSEPROCESS;
    run.hwnd = zelPenvane_getMainHandle(0);
    run.lpVerb = L"open";
    run.lpFile = editor;
    run.lpParameters = argument;
    run.nShow = SW_SHOW;
    if (!ShellExecuteExW(&run) || !run.hProcess)
        return;
    WaitForSingleObject(run.hProcess, INFINITE);
    CloseHandle(run.hProcess);
    CString edited;
    if (!ReadUnicodeStringFromFile(file, edited))
        return;
    text = edited;
    setText(id, text);
}
