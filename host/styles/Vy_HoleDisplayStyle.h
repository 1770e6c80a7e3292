#pragma once

#include "host/styles/Vy_ObjectStyle.h"

#include <optional>
#include <vector>

#define VY_HOLE_DISPLAY_RECORD_FIELDS(F)                                                                               \
    F(double, MinDm, 0.0)                                                                                              \
    F(double, MaxDm, 0.0)                                                                                              \
    F(CString, VisNormalDisplayBlock, CString())                                                                       \
    F(CString, VisCounterSunkDisplayBlock, CString())                                                                  \
    F(CString, VisStepDisplayBlock, CString())                                                                         \
    F(CString, VisThreadedDisplayBlock, CString())                                                                     \
    F(CString, InvNormalDisplayBlock, CString())                                                                       \
    F(CString, InvCounterSunkDisplayBlock, CString())                                                                  \
    F(CString, InvStepDisplayBlock, CString())                                                                         \
    F(CString, InvThreadedDisplayBlock, CString())

namespace RizuriDA {

/// The blocks that show holes of one range of diameters.
class VY_HOST_API Vy_HoleDisplayStyleRecord {
public:
    VY_HOLE_DISPLAY_RECORD_FIELDS(VY_STYLE_FIELD_ACCESS)

    /// Marks the record's blocks as loaded into the drawing; `getBlockLoads` counts how often.
    void reloadBlocks() { ++m_blockLoads; }
    int getBlockLoads() const { return m_blockLoads; }

private:
    VY_HOLE_DISPLAY_RECORD_FIELDS(VY_STYLE_FIELD_MEMBER)
    int m_blockLoads = 0;
};

/// Which blocks show a hole, by its diameter: vertical records with visible and invisible forms, parallel records
/// with the invisible ones.
class Vy_HoleDisplayStyle : public Vy_ObjectStyle {
public:
    int getVerticalRecordCount() const { return static_cast<int>(m_vertical.size()); }
    int getParallelRecordCount() const { return static_cast<int>(m_parallel.size()); }
    /// Null outside the list.
    VY_HOST_API Vy_HoleDisplayStyleRecord* getVerticalRecord(int index);
    VY_HOST_API Vy_HoleDisplayStyleRecord* getParallelRecord(int index);
    /// The style keeps a copy.
    VY_HOST_API void appendVerticalRecord(const Vy_HoleDisplayStyleRecord* record);
    VY_HOST_API void appendParallelRecord(const Vy_HoleDisplayStyleRecord* record);

    /// Puts the smaller diameter of each record first.
    VY_HOST_API void checkStyle();

    /// Asks the application to load every block that the records name.
    VY_STYLE_FILE_API void reloadBlocks();

    VY_STYLE_KIND_MEMBERS(Vy_HoleDisplayStyle)

    std::vector<Vy_HoleDisplayStyleRecord> m_vertical;
    std::vector<Vy_HoleDisplayStyleRecord> m_parallel;
};

} // namespace RizuriDA
