#pragma once
// The token that stands for a configured folder in stored templates, so that they move between installations.
// Each form has a step that puts the token in before a store or load and one that takes it out afterwards.

#include "platform/core/CString.h"

inline constexpr const wchar_t* DefaultPathToken = L"_DEFAULTPATH_";

/// The folder configured for `key`.
CString configuredFolder(const wchar_t* key);

/// A path inside the folder keeps its rest behind the token. Forced defaults make it the bare token.
void dissolvePrefix(CString& field, const wchar_t* key);
void resolvePrefix(CString& field, const wchar_t* key);

/// The folder itself, less closing backslashes, becomes the token. Forced defaults make every field the token.
void dissolveWholeFolder(CString& field, const wchar_t* key);
void resolveWholeFolder(CString& field, const wchar_t* key);

/// The field is lower-cased, and the lower-cased folder becomes the token wherever it stands.
void dissolveLowerCase(CString& field, const wchar_t* key);
/// `lowerFolder` puts the folder back in lower case.
void resolveLowerCase(CString& field, const wchar_t* key, bool lowerFolder);
