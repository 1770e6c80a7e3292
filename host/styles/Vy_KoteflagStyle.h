#pragma once

#include "host/styles/Vy_ObjectStyle.h"

#define VY_KOTEFLAG_STYLE_FIELDS(F)                                                                                    \
    F(int, Layout, 1)                                                                                                  \
    F(double, SignSize, 3.5)                                                                                           \
    F(double, TextSize, 3.5)                                                                                           \
    F(int, Accuracy, 0)                                                                                                \
    F(int, Vk, 0)                                                                                                      \
    F(int, LineColor, -1)                                                                                              \
    F(int, TextColor, -1)                                                                                              \
    F(bool, UseFlagBlock, false)                                                                                       \
    F(bool, LeaderLine, false)                                                                                         \
    F(bool, Dynamic, false)                                                                                            \
    F(bool, DownSide, false)                                                                                           \
    F(bool, ThousendPoint, false)                                                                                      \
    F(CString, TextStyle, L"Standard")                                                                                 \
    F(CString, FlagBlock, CString())                                                                                   \
    F(CString, FormatString, CString())                                                                                \
    F(CString, Note1, CString())                                                                                       \
    F(CString, Note2, CString())

namespace RizuriDA {

/// How an elevation flag is drawn.
class Vy_KoteflagStyle : public Vy_ObjectStyle {
public:
    VY_KOTEFLAG_STYLE_FIELDS(VY_STYLE_FIELD_ACCESS)

    /// Sizes that are not positive get their defaults, and the decimals lie between 0 and 8.
    VY_HOST_API void checkStyle();

    VY_STYLE_KIND_MEMBERS(Vy_KoteflagStyle)

    VY_KOTEFLAG_STYLE_FIELDS(VY_STYLE_FIELD_MEMBER)
};

} // namespace RizuriDA
