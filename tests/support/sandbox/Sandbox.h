#pragma once

#include "platform/core/CString.h"

#include <vector>

/// A freshly reset host with an empty drawing. Its template, factory, last-used and window-configuration variables
/// name empty folders inside a temporary one, which goes away with the sandbox.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const CString& root() const { return m_root; }
    CString path(const CString& name) const;
    /// Creates a folder for the variable and answers it.
    CString configureFolder(const wchar_t* variable) const;

    /// What was printed on the host's message line.
    std::vector<CString> messageLines;

private:
    CString m_root;
};
