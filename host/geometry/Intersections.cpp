#include "host/geometry/VyCALGeCircArc3d.h"

#include <algorithm>
#include <limits>

namespace RizuriDA {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// Crossings computed from coordinates of magnitude m are good to a few units of m's last digit.
constexpr double RoundingFactor = 64 * std::numeric_limits<double>::epsilon();

double magnitude(std::initializer_list<VyCALGePoint3d> points) {
    double m = 0;
    for (const VyCALGePoint3d& p : points)
        m = std::max({m, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    return m;
}

double distanceTolerance(const VyCALGeTol& tol, std::initializer_list<VyCALGePoint3d> points) {
    return std::max(tol.equalPoint(), RoundingFactor * magnitude(points));
}

/// A line through `origin` along `direction`; a bounded one runs from the origin to origin + direction.
struct Linear {
    VyCALGePoint3d origin;
    VyCALGeVector3d direction;
    bool bounded;

    VyCALGePoint3d at(double t) const { return t == 1 ? origin + direction : origin + direction * t; }
    /// Where along it the parameter t lies, snapped onto an end within `within`; false when it lies off a bounded one.
    bool place(double& t, double within) const {
        if (!bounded)
            return true;
        const double length = direction.length();
        if (t * length < -within || (t - 1) * length > within)
            return false;
        if (std::abs(t) * length <= within)
            t = 0;
        else if (std::abs(t - 1) * length <= within)
            t = 1;
        return true;
    }
};

/// a·b exactly, as the rounded product and what rounding dropped (Veltkamp's split and Dekker's product).
void exactProduct(double a, double b, double& product, double& error) {
    constexpr double Split = 134217729; // 2^27 + 1
    product = a * b;
    const double ca = Split * a, cb = Split * b;
    const double aHigh = ca - (ca - a), aLow = a - aHigh;
    const double bHigh = cb - (cb - b), bLow = b - bHigh;
    error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

/// a·d - b·c good to the last digits of the result, however much of the two products cancels.
double determinant(double a, double b, double c, double d) {
    double ad, adError, bc, bcError;
    exactProduct(a, d, ad, adError);
    exactProduct(b, c, bc, bcError);
    // Products too large to split fall back on the plain difference.
    if (!std::isfinite(adError) || !std::isfinite(bcError))
        return ad - bc;
    return (ad - bc) + (adError - bcError);
}

/// The z of (to - from) × d, with the difference taken without rounding (Knuth's two-sum): rounding it would turn
/// the crossing of lines a hair apart as much as rounding their directions.
double planarCrossOfDifference(const VyCALGePoint3d& to, const VyCALGePoint3d& from, const VyCALGeVector3d& d) {
    auto difference = [](double x, double y, double& error) {
        const double sum = x - y;
        const double xPart = sum + y, yPart = xPart - sum;
        error = (x - xPart) + (yPart - y);
        return sum;
    };
    double ex, ey;
    const double wx = difference(to.x, from.x, ex), wy = difference(to.y, from.y, ey);
    return determinant(wx, wy, d.x, d.y) + (ex * d.y - ey * d.x);
}

VyCALGeVector3d exactCross(const VyCALGeVector3d& u, const VyCALGeVector3d& v) {
    return {determinant(u.y, u.z, v.y, v.z), determinant(u.z, u.x, v.z, v.x), determinant(u.x, u.y, v.x, v.y)};
}

int meet(const Linear& a, const Linear& b, VyCALGePoint3d& crossing, const VyCALGeTol& tol) {
    const VyCALGeVector3d& d1 = a.direction;
    const VyCALGeVector3d& d2 = b.direction;
    if (d1.lengthSqrd() == 0 || d2.lengthSqrd() == 0 || d1.isParallelTo(d2, tol))
        return 0;
    // Where a.origin + s·d1 = b.origin + t·d2: s·(d1 × d2) = w × d2 and t·(d1 × d2) = w × d1. The cross products
    // keep their digits for lines a hair apart, where |d1|²|d2|² - (d1·d2)² would lose all of them.
    const VyCALGeVector3d w = b.origin - a.origin;
    const VyCALGeVector3d n = exactCross(d1, d2);
    const double nn = n.lengthSqrd();
    if (!(nn > 0) || !std::isfinite(nn))
        return 0;
    // Both directions in the drawing's plane, or parallel to it.
    const bool planar = n.x == 0 && n.y == 0;
    double s, t;
    if (planar) {
        s = planarCrossOfDifference(b.origin, a.origin, d2) / n.z;
        t = planarCrossOfDifference(b.origin, a.origin, d1) / n.z;
    } else {
        s = exactCross(w, d2).dotProduct(n) / nn;
        t = exactCross(w, d1).dotProduct(n) / nn;
    }
    if (!std::isfinite(s) || !std::isfinite(t))
        return 0;
    const VyCALGePoint3d onA = a.at(s), onB = b.at(t);
    // How far apart the lines pass, against the rounding of coordinates as large as the crossing's.
    const double within = distanceTolerance(tol, {a.origin, b.origin, a.origin + d1, b.origin + d2, onA, onB});
    const double gap = planar ? std::abs(w.z) : std::abs(w.dotProduct(n)) / std::sqrt(nn);
    if (!(gap <= within))
        return 0; // skew, or not a number
    if (!a.place(s, within) || !b.place(t, within))
        return 0;
    // The point on a bounded one is the more exact, above all at its ends.
    crossing = !a.bounded && b.bounded ? b.at(t) : a.at(s);
    return 1;
}

Linear linear(const VyCALGeLineSeg3d& segment) {
    return {segment.startPoint(), segment.endPoint() - segment.startPoint(), true};
}

bool isFinitePoint(const VyCALGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

double normalAngle(double angle) {
    angle = std::fmod(angle, TwoPi);
    return angle < 0 ? angle + TwoPi : angle;
}

} // namespace

bool VyCALGeLine3d::isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol) const {
    const VyCALGeVector3d d = direction();
    const VyCALGeVector3d w = p - m_point;
    return (w - d * w.dotProduct(d)).length() <= distanceTolerance(tol, {p, m_point});
}

// Lines are met along their directions as given: making them unit length first would round them, and turn the
// crossing of lines a hair apart.
int VyCALGeLine3d::intersectWith(const VyCALGeLine3d& line, VyCALGePoint3d& crossing, const VyCALGeTol& tol) const {
    return meet({m_point, m_direction, false}, {line.m_point, line.m_direction, false}, crossing, tol);
}

int VyCALGeLine3d::intersectWith(const VyCALGeLineSeg3d& segment, VyCALGePoint3d& crossing,
                                 const VyCALGeTol& tol) const {
    return meet({m_point, m_direction, false}, linear(segment), crossing, tol);
}

bool VyCALGeLineSeg3d::isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol) const {
    const double within = distanceTolerance(tol, {p, m_start, m_end});
    const VyCALGeVector3d d = m_end - m_start;
    const double length = d.length();
    if (length == 0)
        return p.distanceTo(m_start) <= within;
    const double along = (p - m_start).dotProduct(d) / length;
    if (along < -within || along > length + within)
        return false;
    return (p - (m_start + d * (along / length))).length() <= within;
}

int VyCALGeLineSeg3d::intersectWith(const VyCALGeLineSeg3d& segment, VyCALGePoint3d& crossing,
                                    const VyCALGeTol& tol) const {
    return meet(linear(*this), linear(segment), crossing, tol);
}

int VyCALGeLineSeg3d::intersectWith(const VyCALGeLine3d& line, VyCALGePoint3d& crossing, const VyCALGeTol& tol) const {
    return line.intersectWith(*this, crossing, tol);
}

bool VyCALGePlane::isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol) const {
    return std::abs(signedDistanceTo(p)) <= distanceTolerance(tol, {p, m_point});
}

int VyCALGePlane::intersectWith(const VyCALGeLine3d& line, VyCALGePoint3d& crossing, const VyCALGeTol& tol) const {
    const VyCALGeVector3d d = line.direction();
    const double across = d.dotProduct(m_normal);
    if (d.lengthSqrd() == 0 || std::abs(across) <= tol.equalVector())
        return 0;
    const VyCALGePoint3d found = line.pointOnLine() - d * (signedDistanceTo(line.pointOnLine()) / across);
    if (!isFinitePoint(found))
        return 0;
    crossing = found;
    return 1;
}

int VyCALGePlane::intersectWith(const VyCALGeLineSeg3d& segment, VyCALGePoint3d& crossing,
                                const VyCALGeTol& tol) const {
    const VyCALGePoint3d a = segment.startPoint(), b = segment.endPoint();
    const double within = distanceTolerance(tol, {a, b, m_point});
    const double da = signedDistanceTo(a), db = signedDistanceTo(b);
    if (!std::isfinite(da) || !std::isfinite(db) || (da > within && db > within) || (da < -within && db < -within))
        return 0;
    const VyCALGeVector3d d = b - a;
    if (std::abs(d.normal().dotProduct(m_normal)) <= tol.equalVector())
        return 0;
    if (std::abs(da) <= within)
        crossing = a;
    else if (std::abs(db) <= within)
        crossing = b;
    else
        crossing = a + d * (da / (da - db));
    return 1;
}

VyCALGeCircArc3d::VyCALGeCircArc3d(const VyCALGePoint3d& centre, const VyCALGeVector3d& normal, double radius) {
    const VyCALGeVector3d n = normal.normal();
    // Any direction square to the normal serves as the reference of a full circle.
    VyCALGeVector3d reference = std::abs(n.z) < 0.9 ? VyCALGeVector3d::kZAxis.crossProduct(n)
                                                    : n.crossProduct(VyCALGeVector3d::kXAxis).crossProduct(n);
    if (std::abs(n.x) < 1e-300 && std::abs(n.y) < 1e-300)
        reference = VyCALGeVector3d::kXAxis;
    set(centre, n, reference, radius, 0, TwoPi);
}

VyCALGeCircArc3d::VyCALGeCircArc3d(const VyCALGePoint3d& centre, const VyCALGeVector3d& normal,
                                   const VyCALGeVector3d& reference, double radius, double startAngle,
                                   double endAngle) {
    set(centre, normal, reference, radius, startAngle, endAngle);
}

void VyCALGeCircArc3d::set(const VyCALGePoint3d& centre, const VyCALGeVector3d& normal,
                           const VyCALGeVector3d& reference, double radius, double startAngle, double endAngle) {
    m_centre = centre;
    m_normal = normal.normal();
    // The reference keeps only its part in the arc's plane.
    m_reference = (reference - m_normal * reference.dotProduct(m_normal)).normal();
    m_radius = radius;
    m_start = startAngle;
    m_end = endAngle;
}

double VyCALGeCircArc3d::sweep() const {
    const double s = m_end - m_start;
    if (s >= TwoPi)
        return TwoPi;
    return s < 0 ? s + TwoPi : s;
}

VyCALGePoint3d VyCALGeCircArc3d::pointAt(double angle) const {
    double c, s;
    exactCosSin(angle, c, s);
    const VyCALGeVector3d v = m_normal.crossProduct(m_reference);
    return m_centre + m_reference * (m_radius * c) + v * (m_radius * s);
}

bool VyCALGeCircArc3d::withinSweep(const VyCALGePoint3d& p, double distanceTolerance) const {
    const double total = sweep();
    if (total >= TwoPi)
        return true;
    const VyCALGeVector3d w = p - m_centre;
    const VyCALGeVector3d v = m_normal.crossProduct(m_reference);
    const double angle = normalAngle(std::atan2(w.dotProduct(v), w.dotProduct(m_reference)) - m_start);
    const double slack = m_radius > 0 ? distanceTolerance / m_radius : 0;
    return angle <= total + slack || angle >= TwoPi - slack;
}

bool VyCALGeCircArc3d::isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol) const {
    const double within = distanceTolerance(tol, {p, m_centre});
    const VyCALGeVector3d w = p - m_centre;
    const double height = w.dotProduct(m_normal);
    const double inPlane = (w - m_normal * height).length();
    return std::abs(height) <= within && std::abs(inPlane - m_radius) <= within && withinSweep(p, within);
}

int VyCALGeCircArc3d::meetLine(const VyCALGePoint3d& a, const VyCALGePoint3d& b, bool bounded, int& count,
                               VyCALGePoint3d& first, VyCALGePoint3d& second, const VyCALGeTol& tol) const {
    count = 0;
    const VyCALGeVector3d d = b - a;
    if (!(m_radius > 0) || d.lengthSqrd() == 0)
        return 0;
    const double within = distanceTolerance(tol, {a, b, m_centre, m_centre + VyCALGeVector3d(m_radius, 0, 0)});
    VyCALGePoint3d found[2];
    int n = 0;
    const double ha = (a - m_centre).dotProduct(m_normal), hb = (b - m_centre).dotProduct(m_normal);
    if (std::abs(ha) <= within && std::abs(hb) <= within) {
        // In the arc's plane: where the line comes within the radius of the centre.
        const double length = d.length();
        const VyCALGeVector3d u = d / length;
        const double closest = (m_centre - a).dotProduct(u);
        const VyCALGePoint3d foot = a + u * closest;
        const double gap = foot.distanceTo(m_centre);
        if (gap > m_radius + within)
            return 1;
        const double half = gap >= m_radius - within ? 0 : std::sqrt(m_radius * m_radius - gap * gap);
        const double along[] = {closest - half, closest + half};
        for (int k = 0; k < (half == 0 ? 1 : 2); ++k) {
            double t = along[k];
            if (bounded) {
                if (t < -within || t > length + within)
                    continue;
                t = std::clamp(t, 0.0, length);
            }
            found[n++] = a + u * t;
        }
    } else {
        // Across the plane: at most one point, which must lie on the circle.
        if (bounded && ((ha > within && hb > within) || (ha < -within && hb < -within)))
            return 1;
        if (std::abs(ha - hb) <= tol.equalVector() * d.length())
            return 1;
        const VyCALGePoint3d p = a + d * (ha / (ha - hb));
        if (std::abs(p.distanceTo(m_centre) - m_radius) <= within)
            found[n++] = p;
    }
    for (int k = 0; k < n; ++k) {
        if (!isFinitePoint(found[k]) || !withinSweep(found[k], within))
            continue;
        (count == 0 ? first : second) = found[k];
        ++count;
    }
    return 1;
}

int VyCALGeCircArc3d::intersectWith(const VyCALGeLineSeg3d& segment, int& count, VyCALGePoint3d& first,
                                    VyCALGePoint3d& second, const VyCALGeTol& tol) const {
    return meetLine(segment.startPoint(), segment.endPoint(), true, count, first, second, tol);
}

int VyCALGeCircArc3d::intersectWith(const VyCALGeLine3d& line, int& count, VyCALGePoint3d& first,
                                    VyCALGePoint3d& second, const VyCALGeTol& tol) const {
    return meetLine(line.pointOnLine(), line.pointOnLine() + line.direction(), false, count, first, second, tol);
}

int VyCALGeCircArc3d::intersectWith(const VyCALGeCircArc3d& arc, int& count, VyCALGePoint3d& first,
                                    VyCALGePoint3d& second, const VyCALGeTol& tol) const {
    count = 0;
    if (!(m_radius > 0) || !(arc.m_radius > 0))
        return 0;
    const double within =
        distanceTolerance(tol, {m_centre, arc.m_centre, m_centre + VyCALGeVector3d(m_radius + arc.m_radius, 0, 0)});
    if (!m_normal.isParallelTo(arc.m_normal, tol) || std::abs((arc.m_centre - m_centre).dotProduct(m_normal)) > within)
        return 0;
    const VyCALGeVector3d between = arc.m_centre - m_centre;
    const double d = between.length();
    const double r1 = m_radius, r2 = arc.m_radius;
    if (d <= within || d > r1 + r2 + within || d < std::abs(r1 - r2) - within)
        return 1; // concentric, apart, or one inside the other
    const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const double h2 = r1 * r1 - a * a;
    const VyCALGeVector3d u = between / d;
    const VyCALGeVector3d across = m_normal.crossProduct(u);
    const VyCALGePoint3d base = m_centre + u * a;
    VyCALGePoint3d found[2];
    int n = 0;
    const double h = h2 > 0 ? std::sqrt(h2) : 0;
    if (h <= within) {
        found[n++] = base;
    } else {
        found[n++] = base + across * h;
        found[n++] = base - across * h;
    }
    for (int k = 0; k < n; ++k) {
        if (!isFinitePoint(found[k]) || !withinSweep(found[k], within) || !arc.withinSweep(found[k], within))
            continue;
        (count == 0 ? first : second) = found[k];
        ++count;
    }
    return 1;
}

int VyCALGeCircArc3d::intersectWith(const VyCALGePlane& plane, int& count, VyCALGePoint3d& first,
                                    VyCALGePoint3d& second, const VyCALGeTol& tol) const {
    count = 0;
    const VyCALGeVector3d direction = m_normal.crossProduct(plane.normal());
    if (!(m_radius > 0) || direction.length() <= tol.equalVector())
        return 0;
    // The line where the two planes meet: from the centre, across to the other plane within the arc's plane.
    const VyCALGeVector3d towards = direction.crossProduct(m_normal).normal();
    const double across = towards.dotProduct(plane.normal());
    const VyCALGePoint3d onBoth = m_centre - towards * (plane.signedDistanceTo(m_centre) / across);
    return meetLine(onBoth, onBoth + direction.normal(), false, count, first, second, tol);
}

} // namespace RizuriDA
