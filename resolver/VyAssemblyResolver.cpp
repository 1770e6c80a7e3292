// The assembly-resolver component: it knows which materials each version of the assembly catalogue offers.

#include "exchange/AssemblyResolver.h"

#include <cwchar>

namespace {

struct CatalogueVersion {
    const wchar_t* version;
    const wchar_t* materials;
    int count;
};

// Names are separated by ","; an empty piece between two separators is no name.
constexpr CatalogueVersion versions[] = {
    {L"2024", L"S235JR+AR,S355J2+N,,S460ML,A992 Gr.50", 4},
    {L"2025", L"S235JR+AR,S355J2+N,S460ML,S690QL,A913 Gr.65,1.4462", 6},
};

} // namespace

extern "C" __declspec(dllexport) GetTVQMaterialsFunction GetTVQMaterials;

int GetTVQMaterials(const wchar_t* version, const wchar_t** materials) {
    if (materials)
        *materials = L"";
    if (!version || !materials)
        return 0;
    for (const CatalogueVersion& known : versions) {
        if (std::wcscmp(known.version, version) == 0) {
            *materials = known.materials;
            return known.count;
        }
    }
    return 0;
}
