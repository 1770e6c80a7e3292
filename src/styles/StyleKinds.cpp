/*
 * Holds the table through which the style list handles its kinds alike: each row joins names, file
 * ending and folder with functions for one style class. The templates turn calls on the base class
 * Vy_ObjectStyle into calls on that class, and the block loaders fetch the blocks a style names.
 * Callers get a row from styleKind and go through its function pointers, so the list code needs no
 * branch for most differences between kinds.
 */
#include "styles/StyleKinds.h"

#include "base/VyHostLink.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "host/styles/Vy_BoltStyle.h"
#include "host/styles/Vy_HoleDisplayStyle.h"
#include "host/styles/Vy_KoteflagStyle.h"
#include "host/styles/Vy_PosflagStyle.h"
#include "host/styles/Vy_UniversalStyle.h"
#include "host/styles/Vy_WeldStyle.h"
#include "platform/files/Paths.h"

using namespace RizuriDA;

namespace styles {

namespace {

// The caller owns the new style until it is handed to a drawing.
template <class Style>
Vy_ObjectStyle* create() {
    return new Style;
}
// This test has to come before `read` or `write` on an object from a drawing, because they cast
// without a check.
template <class Style>
bool isOfKind(const CObject* object) {
    return Style::cast(object) != nullptr;
}
// The cast is static: the style must come from `create` of the same row or have passed its
// `isOfKind`.
template <class Style>
bool read(Vy_ObjectStyle& style, const CString& path) {
    return static_cast<Style&>(style).readFromFile(path);
}
template <class Style>
bool write(Vy_ObjectStyle& style, const CString& path) {
    return static_cast<Style&>(style).writeToFile(path);
}

// Block numbers that the application's loaders take.
enum WeldBlock { FlagBlock = 0, SignBlock = 1, OppositeBlock = 2, LineBlock = 3 };
enum PosflagBlock { PosflagFlagBlock = 0, PosflagLineBlock = 1 };
/// Line layouts above this one draw the line from a block.
constexpr int LastLayoutWithoutBlock = 2;

// The flag block is loaded only if the style uses it, the others whenever they are named. Top and
// down signs share one block number, as do the two opposite signs.
void loadWeldBlocks(Vy_ObjectStyle& object) {
    const auto& style = static_cast<const Vy_WeldStyle&>(object);
    const auto load = [](int kind, const CString& block) {
        if (!block.IsEmpty())
            VyHostLink().loadWeldstyleBlock(kind, block);
    };
    if (style.getUseFlagBlock())
        load(FlagBlock, style.getFlagBlock());
    load(LineBlock, style.getLineBlock());
    load(SignBlock, style.getTopSignBlock());
    load(SignBlock, style.getDownSignBlock());
    load(OppositeBlock, style.getTopOppositeBlock());
    load(OppositeBlock, style.getDownOppositeBlock());
}

void loadPosflagBlocks(Vy_ObjectStyle& object) {
    const auto& style = static_cast<const Vy_PosflagStyle&>(object);
    if (style.getUseFlagBlock() && !style.getFlagBlock().IsEmpty())
        VyHostLink().loadPosFlagBlock(PosflagFlagBlock, style.getFlagBlock());
    // Layout 2 loads no line block; layout 3 does, if the style names one.
    if (style.getLineLayout() > LastLayoutWithoutBlock && !style.getLineBlock().IsEmpty())
        VyHostLink().loadPosFlagBlock(PosflagLineBlock, style.getLineBlock());
}

void loadKoteflagBlocks(Vy_ObjectStyle& object) {
    const auto& style = static_cast<const Vy_KoteflagStyle&>(object);
    if (style.getUseFlagBlock() && !style.getFlagBlock().IsEmpty())
        VyHostLink().loadElevationFlagBlock(style.getFlagBlock());
}

// The style loads its blocks itself, so the cast here is to a non-const style.
void loadHoleDisplayBlocks(Vy_ObjectStyle& object) {
    static_cast<Vy_HoleDisplayStyle&>(object).reloadBlocks();
}

// Values are given by position, so their order must follow the members of StyleKind. Naming the
// class once fills in all four functions, which keeps them on the same type.
template <class Style>
constexpr StyleKind kind(const wchar_t* listFile, const wchar_t* dictionary, const wchar_t* ending,
                         const wchar_t* folder, int label, void (*loadBlocks)(Vy_ObjectStyle&)) {
    return {listFile,      dictionary,      ending,      folder,       label,
            create<Style>, isOfKind<Style>, read<Style>, write<Style>, loadBlocks};
}

// In the order of the kinds' numbers.
const StyleKind Kinds[] = {
    kind<Vy_BoltStyle>(WB_BOLTINGASSEMBLIESLIST, L"Vy_BoltRefDictionary", L".BSY", WB_BOLTINGASSEMBLIES,
                       TextId::BoltStyleKind, nullptr),
    kind<Vy_WeldStyle>(WB_WELDSTYLESLISTFILE, L"Vy_WeldRefDictionary", L".WSY", WB_WELDSTYLES, TextId::WeldStyleKind,
                       loadWeldBlocks),
    kind<Vy_PosflagStyle>(WB_POSITIONFLAGSTYLESLISTFILE, L"Vy_PosFlagRefDictionary", L".PSY", WB_POSITIONFLAGSTYLES,
                          TextId::PosflagStyleKind, loadPosflagBlocks),
    kind<Vy_KoteflagStyle>(WB_ELEVATIONFLAGSTYLESLISTFILE, L"Vy_KoteFlagRefDictionary", L".KSY", WB_ELEVATIONFLAGSTYLES,
                           TextId::KoteflagStyleKind, loadKoteflagBlocks),
    kind<Vy_UniversalStyle>(WB_UNIVERSALSTYLESLISTFILE, L"", L".USY", WB_UNIVERSALSTYLE, TextId::UniversalStyleKind,
                            nullptr),
    kind<Vy_HoleDisplayStyle>(WB_HOLEDISPLAYSTYLESLISTFILE, L"Vy_HoleDisplayRefDictionary", L".HSY",
                              WB_HOLEDISPLAYSTYLES, TextId::HoleDisplayStyleKind, loadHoleDisplayBlocks),
};

} // namespace

// The number is the index into the table, so a new kind must stand at the place of its number.
// With six rows, 0 to 5 give a row and anything else gives null, which callers have to check. The
// row is static and must not be deleted.
const StyleKind* styleKind(Nalu::ObjectStyleList kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(Kinds)) ? &Kinds[kind] : nullptr;
}

// The paths of style files are built only from names that pass this test.
bool isPlainStyleName(const CString& name) {
    return isPlainFileName(name);
}

} // namespace styles
