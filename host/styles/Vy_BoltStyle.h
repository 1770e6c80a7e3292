#pragma once

#include "host/styles/Vy_ObjectStyle.h"

#define VY_BOLT_STYLE_FIELDS(F)                                                                                        \
    F(int, BoltMaterial, 0)                                                                                            \
    F(int, Color, 0)                                                                                                   \
    F(double, PreTension, 0.0)                                                                                         \
    F(double, LengthAddition, 0.0)                                                                                     \
    F(bool, CounterSunk, false)                                                                                        \
    F(bool, Inbus, false)                                                                                              \
    F(RizuriDA::Nalu::BoltCoating, Coating, RizuriDA::Nalu::Galvanized)                                                \
    F(bool, BoltPartlist, true)                                                                                        \
    F(bool, BoltDisplay, true)                                                                                         \
    F(bool, SupressNormalizeDm, false)                                                                                 \
    F(bool, MountingBolt, false)                                                                                       \
    F(bool, IndividualMountingSpace, false)                                                                            \
    F(double, MountingSpaceHeadWidth, 0.0)                                                                             \
    F(double, MountingSpaceHeadLength, 0.0)                                                                            \
    F(double, MountingSpaceFootWidth, 0.0)                                                                             \
    F(double, MountingSpaceFootLength, 0.0)                                                                            \
    VY_BOLT_PART_FIELDS(F, Nut)                                                                                        \
    VY_BOLT_PART_FIELDS(F, Washer)                                                                                     \
    VY_BOLT_PART_FIELDS(F, Washer2)                                                                                    \
    VY_BOLT_PART_FIELDS(F, PalNut)                                                                                     \
    VY_BOLT_PART_FIELDS(F, WedgeWasher)                                                                                \
    F(bool, WedgeWasherReplaceWasher, false)                                                                           \
    VY_BOLT_PART_FIELDS(F, WedgeWasher2)                                                                               \
    F(bool, WedgeWasher2ReplaceWasher, false)
#define VY_BOLT_PART_FIELDS(F, Part)                                                                                   \
    F(CString, Part##Database, CString())                                                                              \
    F(int, Part##Material, 0)                                                                                          \
    F(bool, Part##Partlist, true)                                                                                      \
    F(bool, Part##Display, true)
#define VY_BOLT_STYLE_PAIRS(P)                                                                                         \
    P(BoltDescription)                                                                                                 \
    P(NutDescription)                                                                                                  \
    P(WasherDescription)                                                                                               \
    P(Washer2Description)                                                                                              \
    P(PalNutDescription)                                                                                               \
    P(WedgeWasherUDescription)                                                                                         \
    P(WedgeWasherIDescription)                                                                                         \
    P(WedgeWasher2UDescription)                                                                                        \
    P(WedgeWasher2IDescription)

namespace RizuriDA {

/// A bolt set: the bolt, its nut, washers, safety nut and conical washers.
class Vy_BoltStyle : public Vy_ObjectStyle {
public:
    VY_BOLT_STYLE_FIELDS(VY_STYLE_FIELD_ACCESS)
    VY_BOLT_STYLE_PAIRS(VY_STYLE_PAIR_ACCESS)

    /// Negative lengths and forces become 0.
    VY_HOST_API void checkStyle();

    VY_STYLE_KIND_MEMBERS(Vy_BoltStyle)

    VY_BOLT_STYLE_FIELDS(VY_STYLE_FIELD_MEMBER)
    VY_BOLT_STYLE_PAIRS(VY_STYLE_PAIR_MEMBER)
};

} // namespace RizuriDA
