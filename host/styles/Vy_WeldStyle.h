#pragma once

#include "host/styles/Vy_ObjectStyle.h"

#define VY_WELD_SIDE_FIELDS(F, Side)                                                                                   \
    F(bool, Display##Side##Thick, true)                                                                                \
    F(bool, Display##Side##Length, true)                                                                               \
    F(bool, Display##Side##Gap, false)                                                                                 \
    F(bool, Display##Side##Sign, false)                                                                                \
    F(bool, Display##Side##Opposite, false)                                                                            \
    F(bool, Display##Side##Comment, false)                                                                             \
    F(double, Side##Thick, 0.0)                                                                                        \
    F(double, Side##Length, 0.0)                                                                                       \
    F(double, Side##Gap, 0.0)                                                                                          \
    F(double, Side##AddLength, 0.0)                                                                                    \
    F(CString, Side##Prefix, CString())                                                                                \
    F(CString, Side##Comment, CString())                                                                               \
    F(int, Side##Sign, 0)                                                                                              \
    F(int, Side##Opposite, 0)                                                                                          \
    F(CString, Side##SignBlock, CString())                                                                             \
    F(CString, Side##OppositeBlock, CString())
#define VY_WELD_STYLE_FIELDS(F)                                                                                        \
    F(int, DinType, 0)                                                                                                 \
    F(int, LineType, 1)                                                                                                \
    F(bool, RoundAbout, false)                                                                                         \
    F(bool, OnSite, false)                                                                                             \
    F(bool, Fork, false)                                                                                               \
    F(bool, Replaced, false)                                                                                           \
    F(bool, ReplacedUsStyle, false)                                                                                    \
    F(bool, UseFlagBlock, false)                                                                                       \
    F(CString, FlagBlock, CString())                                                                                   \
    F(CString, LineBlock, CString())                                                                                   \
    F(int, LineColor, -1)                                                                                              \
    F(int, SignColor, -1)                                                                                              \
    F(int, TextColor, -1)                                                                                              \
    F(CString, TextStyle, L"Standard")                                                                                 \
    F(double, TextSize, 3.5)                                                                                           \
    F(double, SignSize, 3.5)                                                                                           \
    VY_WELD_SIDE_FIELDS(F, Top)                                                                                        \
    VY_WELD_SIDE_FIELDS(F, Down)                                                                                       \
    F(bool, PartListFlag, false)                                                                                       \
    F(int, Material, 0)                                                                                                \
    F(double, Weight, 0.0)                                                                                             \
    F(double, Price, 0.0)

namespace RizuriDA {

/// A weld and its symbol: type, line, blocks, colours, texts, what each side shows and holds, and its part-list
/// properties.
class Vy_WeldStyle : public Vy_ObjectStyle {
public:
    VY_WELD_STYLE_FIELDS(VY_STYLE_FIELD_ACCESS)

    /// Sizes that are not positive get their defaults, and negative weld sizes, weight and price become 0.
    VY_HOST_API void checkStyle();

    VY_STYLE_KIND_MEMBERS(Vy_WeldStyle)

    VY_WELD_STYLE_FIELDS(VY_STYLE_FIELD_MEMBER)
};

} // namespace RizuriDA
