#pragma once
// The assembly-resolver component, which knows the materials of the assembly catalogue. The library finds it among
// the modules that the process has loaded and never loads it itself.

/// The component's module name.
inline constexpr const wchar_t* AssemblyResolverModuleName = L"VyAssemblyResolver.dll";
inline constexpr const char* AssemblyResolverMaterialsFunction = "GetTVQMaterials";

/// Gives the materials of the catalogue version as one text of names separated by ",", which the component keeps;
/// answers the number of names, 0 for a version that it does not know.
using GetTVQMaterialsFunction = int(const wchar_t* version, const wchar_t** materials);
