#pragma once
// The system's dialogs for choosing a file to open or a file to save.

#include "platform/core/CString.h"

#include <commdlg.h>
#include <vector>

class CWnd;

class VY_PLATFORM_API CFileDialog {
public:
    /// `filter` is pairs of description and patterns, each part closed by "|" (a second "|" may end the list);
    /// `defaultExtension` (without the dot) is appended to a typed name that has none.
    explicit CFileDialog(bool openFileDialog, const wchar_t* defaultExtension = nullptr,
                         const wchar_t* fileName = nullptr, DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const wchar_t* filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog();
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    /// Runs the dialog over its owner: the parent's top-level window, else the main window, else the active one.
    /// IDOK when a file was chosen, IDCANCEL otherwise (also when the dialog failed).
    virtual INT_PTR DoModal();

    /// The chosen file with its folder; before a run, the proposed name.
    CString GetPathName() const;
    /// The chosen file's name with its extension.
    CString GetFileName() const;
    /// The chosen file's extension without the dot; empty when it has none.
    CString GetFileExt() const;
    /// The chosen file's name without its extension.
    CString GetFileTitle() const;
    /// The filter that was chosen, counted from 1.
    int GetFilterIndex() const { return static_cast<int>(m_ofn.nFilterIndex); }

    /// Proposes a name (with or without a folder) for the next run.
    void SetFileName(const CString& fileName);
    void SetTitle(const CString& title);
    void SetInitialFolder(const CString& folder);
    /// The filter shown first, counted from 1.
    void SetFilterIndex(int index) { m_ofn.nFilterIndex = static_cast<DWORD>(index); }

    /// The system's description of the dialog. Its texts point into this object; set them with the setters above.
    OPENFILENAMEW m_ofn;

private:
    bool m_openFileDialog;
    CWnd* m_parent;
    CString m_defaultExtension;
    CString m_title;
    CString m_initialFolder;
    std::vector<wchar_t> m_filter;
    std::vector<wchar_t> m_file;
};
