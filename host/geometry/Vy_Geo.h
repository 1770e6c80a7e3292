#pragma once

#include "host/Export.h"
#include "host/geometry/VyCALGeCircArc3d.h"

#include <cstdint>
#include <vector>

namespace RizuriDA {

/// The point halfway between two points.
inline VyCALGePoint2d vector_split(const VyCALGePoint2d& a, const VyCALGePoint2d& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

/// A crossing found on an outline.
class Vy_Point {
public:
    Vy_Point() = default;
    explicit Vy_Point(const VyCALGePoint3d& position) : m_position(position) {}
    VyCALGePoint3d getPosition() const { return m_position; }

private:
    VyCALGePoint3d m_position;
};

class Vy_PointList {
public:
    int getCount() const { return static_cast<int>(m_points.size()); }
    /// The origin outside the list.
    VyCALGePoint3d getPosition(int index) const {
        return index >= 0 && index < getCount() ? m_points[index].getPosition() : VyCALGePoint3d();
    }
    void append(const VyCALGePoint3d& p) { m_points.emplace_back(p); }
    void clear() { m_points.clear(); }

private:
    std::vector<Vy_Point> m_points;
};

/// An outline in the drawing plane, described by coloured lines, arcs and full circles, each kept in the order
/// added. An arc runs counter-clockwise from its start to its end, clockwise when its orientation is negative.
class VY_HOST_API Vy_Geo {
public:
    struct Line {
        int16_t colour;
        VyCALGePoint2d start, end;
    };
    struct Arc {
        int16_t colour;
        VyCALGePoint2d centre, start, end;
        int orientation;
    };
    struct Circle {
        int16_t colour;
        VyCALGePoint2d centre;
        double radius;
    };

    void addLine(const VyCALGePoint2d& start, const VyCALGePoint2d& end, int16_t colour = 7);
    /// The end is taken onto the start's circle.
    void addArc(const VyCALGePoint2d& centre, const VyCALGePoint2d& start, const VyCALGePoint2d& end,
                int orientation = 1, int16_t colour = 7);
    void addCircle(const VyCALGePoint2d& centre, double radius, int16_t colour = 7);
    void clear();

    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Arc>& arcs() const { return m_arcs; }
    const std::vector<Circle>& circles() const { return m_circles; }

    // The elements as the geometry tools read them: lines by their ends, arcs by centre, normal and ends, with the
    // normal (0, 0, -1) for a clockwise arc.
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    int getArcCount() const { return static_cast<int>(m_arcs.size()); }
    void getLine(int index, VyCALGePoint3d& start, VyCALGePoint3d& end) const;
    void getArc(int index, VyCALGePoint3d& centre, VyCALGeVector3d& normal, VyCALGePoint3d& start,
                VyCALGePoint3d& end) const;
    /// The arc as a host arc, counter-clockwise about its normal.
    VyCALGeCircArc3d arcElement(int index) const;

    /// The smallest and largest x and y of every element; arcs and circles by the points that they pass. Both stay
    /// as they were, and the answer is false, for an empty outline.
    bool extents(VyCALGePoint2d& minimum, VyCALGePoint2d& maximum) const;
    /// Moves every element; z plays no part in a plane outline.
    void move(double dx, double dy, double dz);

    /// Lists the crossings of the segment p1-p2 with every element, and answers their number. Crossings closer than
    /// `tolerance` to one already listed are not listed again; with `sorted`, they are in order from p1.
    int computeIntersectionPoints(const VyCALGePoint3d& p1, const VyCALGePoint3d& p2, Vy_PointList& crossings,
                                  double tolerance, bool sorted) const;

private:
    std::vector<Line> m_lines;
    std::vector<Arc> m_arcs;
    std::vector<Circle> m_circles;
};

} // namespace RizuriDA
