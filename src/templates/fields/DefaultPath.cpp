#include "templates/fields/DefaultPath.h"

#include "host/services/TemplateSettings.h"
#include "host/services/Wb_ConfigurationManager.h"

CString configuredFolder(const wchar_t* key) {
    return _WbConfigurationManager->GetDirectory(key, 0, true);
}

void dissolvePrefix(CString& field, const wchar_t* key) {
    const CString folder = configuredFolder(key);
    // Every path begins with an empty folder: without a folder there is nothing to stand for.
    if (!folder.IsEmpty() && field.Left(folder.GetLength()).CompareNoCase(folder) == 0 &&
        field.GetLength() >= folder.GetLength())
        field = DefaultPathToken + field.Mid(folder.GetLength());
    if (getForceTemplateDefaults())
        field = DefaultPathToken;
}

void resolvePrefix(CString& field, const wchar_t* key) {
    field.Replace(DefaultPathToken, configuredFolder(key));
}

void dissolveWholeFolder(CString& field, const wchar_t* key) {
    field.TrimRight(L"\\");
    if (equalNoCase(field, configuredFolder(key)))
        field = DefaultPathToken;
    if (getForceTemplateDefaults())
        field = DefaultPathToken;
}

void resolveWholeFolder(CString& field, const wchar_t* key) {
    if (field == DefaultPathToken)
        field = configuredFolder(key);
}

void dissolveLowerCase(CString& field, const wchar_t* key) {
    CString folder = configuredFolder(key);
    folder.MakeLower();
    field.MakeLower();
    if (!folder.IsEmpty())
        field.Replace(folder, DefaultPathToken);
}

void resolveLowerCase(CString& field, const wchar_t* key, bool lowerFolder) {
    CString folder = configuredFolder(key);
    if (lowerFolder)
        folder.MakeLower();
    field.Replace(DefaultPathToken, folder);
}
