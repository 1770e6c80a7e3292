#pragma once

#include "host/styles/Vy_ObjectStyle.h"

#include <utility>
#include <vector>

#define VY_POSFLAG_STYLE_FIELDS(F)                                                                                     \
    F(int, Alignement, 2)                                                                                              \
    F(int, LineLayout, 1)                                                                                              \
    F(int, BubbleLayout, 1)                                                                                            \
    F(int, TextLayout, 1)                                                                                              \
    F(double, TextSize, 3.5)                                                                                           \
    F(double, PosSize, 5.0)                                                                                            \
    F(int, LineColor, -1)                                                                                              \
    F(int, PosColor, -1)                                                                                               \
    F(int, BubbleColor, -1)                                                                                            \
    F(int, TextColor, -1)                                                                                              \
    F(bool, UseFlagBlock, false)                                                                                       \
    F(bool, UseGroupLength, false)                                                                                     \
    F(bool, NoMainLine, false)                                                                                         \
    F(bool, Dynamic, false)                                                                                            \
    F(bool, DisplayName, false)                                                                                        \
    F(bool, DisplayTotalCount, false)                                                                                  \
    F(bool, DisplayCount, false)                                                                                       \
    F(bool, DisplayComment, false)                                                                                     \
    F(bool, DisplayDimension, false)                                                                                   \
    F(bool, DisplayPosnum, false)                                                                                      \
    F(bool, DisplaySendnum, false)                                                                                     \
    F(bool, DisplayMaterial, false)                                                                                    \
    F(bool, DisplayArticel, false)                                                                                     \
    F(bool, DisplayOrigPosnum, false)                                                                                  \
    F(bool, DisplayDisplayClass, false)                                                                                \
    F(bool, DisplayAreaClass, false)                                                                                   \
    F(bool, DisplayPartFamily, false)                                                                                  \
    F(bool, DisplayFreeDescription, false)                                                                             \
    F(bool, DisplayProcessStatus, false)                                                                               \
    F(CString, UserEedsSinglePartName, CString())                                                                      \
    F(CString, UserEedsGroupName, CString())                                                                           \
    F(CString, TextStyle, L"Standard")                                                                                 \
    F(CString, FlagBlock, CString())                                                                                   \
    F(CString, FormatString, CString())                                                                                \
    F(CString, PosPrefix, CString())                                                                                   \
    F(CString, PosPostfix, CString())                                                                                  \
    F(CString, SendPrefix, CString())                                                                                  \
    F(CString, SendPostfix, CString())                                                                                 \
    F(CString, Separator, CString())                                                                                   \
    F(CString, LineBlock, CString())

namespace RizuriDA {

/// How the flag that labels a part with its position number is drawn, with two lists of the part's extended data
/// to show: one for single parts, one for groups. An entry is the data's name and whether it is shown.
class Vy_PosflagStyle : public Vy_ObjectStyle {
public:
    VY_POSFLAG_STYLE_FIELDS(VY_STYLE_FIELD_ACCESS)

    int getNumUserEedsSinglePart() const { return static_cast<int>(m_singlePartEeds.size()); }
    int getNumUserEedsGroup() const { return static_cast<int>(m_groupEeds.size()); }
    void resetUserEedsSinglePart() { m_singlePartEeds.clear(); }
    void resetUserEedsGroup() { m_groupEeds.clear(); }
    /// Both answer the new entry's index.
    VY_HOST_API int addUserEedSinglePart(bool shown, const CString& name);
    VY_HOST_API int addUserEedGroup(bool shown, const CString& name);
    /// False outside the list, with both outputs unchanged.
    VY_HOST_API bool getUserEedSinglePart(int index, CString& name, bool& shown) const;
    VY_HOST_API bool getUserEedGroup(int index, CString& name, bool& shown) const;

    /// Sizes that are not positive get their defaults.
    VY_HOST_API void checkStyle();

    VY_STYLE_KIND_MEMBERS(Vy_PosflagStyle)

    using Eeds = std::vector<std::pair<CString, bool>>;

    VY_POSFLAG_STYLE_FIELDS(VY_STYLE_FIELD_MEMBER)
    Eeds m_singlePartEeds;
    Eeds m_groupEeds;
};

} // namespace RizuriDA
