#include "host/services/Wb_ConfigurationManager.h"

#include "platform/files/Paths.h"

namespace {

Wb_ConfigurationManager configurationManager;

} // namespace

Wb_ConfigurationManager* const _WbConfigurationManager = &configurationManager;

void Wb_ConfigurationManager::SetString(const CString& variable, const CString& value) {
    m_values[variable] = value;
}

CString Wb_ConfigurationManager::GetString(const CString& variable) const {
    const auto found = m_values.find(variable);
    return found == m_values.end() ? CString() : found->second;
}

CString Wb_ConfigurationManager::GetFileName(const CString& variable, int) const {
    return GetString(variable).Trim();
}

CString Wb_ConfigurationManager::GetDirectory(const CString& variable, int access, bool expand) const {
    return GetFirstInDirectoryList(variable, access, expand);
}

CString Wb_ConfigurationManager::GetFirstInDirectoryList(const CString& variable, int, bool) const {
    const CStringArray folders = GetDirectoryListEx(variable);
    return folders.IsEmpty() ? CString() : folders[0];
}

CStringArray Wb_ConfigurationManager::GetDirectoryListEx(const CString& variable) const {
    const CString list = GetString(variable);
    CStringArray folders;
    for (int position = 0; position >= 0;) {
        CString folder = list.Tokenize(L";", position);
        if (!folder.Trim().TrimRight(L"\\/").IsEmpty())
            folders.Add(folder);
    }
    return folders;
}

CString Wb_ConfigurationManager::FindFile(const CString& variable, const CString& fileName, bool forWriting) const {
    for (const CString& folder : GetDirectoryListEx(variable)) {
        if (CString path = joinPath(folder, fileName); fileExists(path))
            return path;
    }
    return forWriting ? joinPath(GetDirectory(variable), fileName) : CString();
}

CString Wb_ConfigurationManager::GetFilebyName(const CString& variable, const CString& fileName) const {
    return FindFile(variable, fileName, false);
}

CString Wb_ConfigurationManager::ReplaceDirWithVar(const CString& variable, const CString& path) const {
    for (const CString& folder : GetDirectoryListEx(variable)) {
        if (equalNoCase((path + L'\\').Left(folder.GetLength() + 1), folder + L'\\'))
            return L"$(" + variable + L")" + path.Mid(folder.GetLength());
    }
    return path;
}
