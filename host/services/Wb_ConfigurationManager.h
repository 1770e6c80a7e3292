#pragma once

#include "host/Export.h"
#include "host/services/ConfigurationVariables.h"
#include "platform/core/Collections.h"

#include <map>

/// The application's configuration variables. A list of folders is separated by ";", and no folder is answered with a
/// closing backslash. Whatever is not configured is the empty text.
///
/// This host has one configuration level and no variables within values, so `access` and `expand` change nothing.
class VY_HOST_API Wb_ConfigurationManager {
public:
    void SetString(const CString& variable, const CString& value);
    CString GetString(const CString& variable) const;
    CString GetFileName(const CString& variable, int access = 0) const;

    CString GetDirectory(const CString& variable, int access = 0, bool expand = true) const;
    CString GetFirstInDirectoryList(const CString& variable, int access = 0, bool expand = true) const;
    CStringArray GetDirectoryListEx(const CString& variable) const;

    /// The file in the first folder that has it. When none has, a writer gets its path in the first folder and a
    /// reader the empty text.
    CString FindFile(const CString& variable, const CString& fileName, bool forWriting) const;
    /// The file in the first of the variable's folders that has it; empty when none has.
    CString GetFilebyName(const CString& variable, const CString& fileName) const;
    /// The path for display: a leading folder of the variable becomes "$(variable)".
    CString ReplaceDirWithVar(const CString& variable, const CString& path) const;

private:
    std::map<CString, CString, LessNoCase> m_values;
};

extern VY_HOST_API Wb_ConfigurationManager* const _WbConfigurationManager;
