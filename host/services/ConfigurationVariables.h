/*
 * Gives the names of configuration variables as wide-string constants, so that a misspelt name
 * fails to compile instead of failing at a lookup. Each constant has the same spelling as its
 * text, and the groups tell what kind of value the variable holds: folders, a file or a plain
 * value. The constants hold names, not values; reading a variable is up to the code that uses
 * them.
 */
#pragma once

// Variables that name a folder or a list of folders.
inline constexpr const wchar_t* WB_BOLTINGASSEMBLIES = L"WB_BOLTINGASSEMBLIES";
// Being inline, each constant is one object shared by all sources that include the header.
// Comparing it with another string by == compares addresses, not characters.
inline constexpr const wchar_t* WB_COMBISHAPES = L"WB_COMBISHAPES";
inline constexpr const wchar_t* WB_DETAILPATH = L"WB_DETAILPATH";
inline constexpr const wchar_t* WB_DOWELSDATABASE = L"WB_DOWELSDATABASE";
inline constexpr const wchar_t* WB_DRAWINGFRAMEDEFINITION = L"WB_DRAWINGFRAMEDEFINITION";
inline constexpr const wchar_t* WB_DRAWINGSCALETEMPLATE = L"WB_DRAWINGSCALETEMPLATE";
inline constexpr const wchar_t* WB_DRAWINGTRANSLATION = L"WB_DRAWINGTRANSLATION";
inline constexpr const wchar_t* WB_ELEVATIONFLAGSTYLES = L"WB_ELEVATIONFLAGSTYLES";
inline constexpr const wchar_t* WB_EXCHANGEMAPS = L"WB_EXCHANGEMAPS";
inline constexpr const wchar_t* WB_FACTORYSETTINGSPATH = L"WB_FACTORYSETTINGSPATH";
inline constexpr const wchar_t* WB_HOLEDISPLAYSTYLES = L"WB_HOLEDISPLAYSTYLES";
inline constexpr const wchar_t* WB_MARKNUMBERDEFINITION = L"WB_MARKNUMBERDEFINITION";
inline constexpr const wchar_t* WB_NCPATH = L"WB_NCPATH";
inline constexpr const wchar_t* WB_POSITIONFLAGSTYLES = L"WB_POSITIONFLAGSTYLES";
inline constexpr const wchar_t* WB_ROOFWALLPANELS = L"WB_ROOFWALLPANELS";
inline constexpr const wchar_t* WB_SHAPESDATABASES = L"WB_SHAPESDATABASES";
inline constexpr const wchar_t* WB_TEMPLATEPATH = L"WB_TEMPLATEPATH";
inline constexpr const wchar_t* WB_TEMPLATESLASTUSED = L"WB_TEMPLATESLASTUSED";
inline constexpr const wchar_t* WB_TEXT = L"WB_TEXT";
inline constexpr const wchar_t* WB_UNIVERSALSTYLE = L"WB_UNIVERSALSTYLE";
inline constexpr const wchar_t* WB_USERSHAPES = L"WB_USERSHAPES";
inline constexpr const wchar_t* WB_WELDFLAGUSER = L"WB_WELDFLAGUSER";
inline constexpr const wchar_t* WB_WELDSHAPES = L"WB_WELDSHAPES";
inline constexpr const wchar_t* WB_WELDSTYLES = L"WB_WELDSTYLES";
inline constexpr const wchar_t* WB_WNDCFG = L"WB_WNDCFG";

// Variables that name a file.
inline constexpr const wchar_t* WB_MATERIALTABLE = L"WB_MATERIALTABLE";
// Several names here differ from a folder variable by their ending alone, as WB_WELDSTYLESLISTFILE
// does from WB_WELDSTYLES. Both have the same type, so the compiler does not notice when they are
// mixed up.
inline constexpr const wchar_t* WB_BOLTINGASSEMBLIESLIST = L"WB_BOLTINGASSEMBLIESLIST";
inline constexpr const wchar_t* WB_ELEVATIONFLAGSTYLESLISTFILE = L"WB_ELEVATIONFLAGSTYLESLISTFILE";
inline constexpr const wchar_t* WB_HOLEDISPLAYSTYLESLISTFILE = L"WB_HOLEDISPLAYSTYLESLISTFILE";
inline constexpr const wchar_t* WB_POSITIONFLAGSTYLESLISTFILE = L"WB_POSITIONFLAGSTYLESLISTFILE";
inline constexpr const wchar_t* WB_UNIVERSALSTYLESLISTFILE = L"WB_UNIVERSALSTYLESLISTFILE";
inline constexpr const wchar_t* WB_WELDSTYLESLISTFILE = L"WB_WELDSTYLESLISTFILE";

// Plain values.
inline constexpr const wchar_t* WB_TVQ_VERSION = L"WB_TVQ_VERSION";
