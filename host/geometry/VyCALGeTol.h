#pragma once

namespace RizuriDA {

/// How close two points or two directions must be to count as equal. The point tolerance is a length; the vector
/// tolerance is the sine of an angle (and the length below which a vector counts as null).
class VyCALGeTol {
public:
    static constexpr double DefaultPointTolerance = 1e-10;
    static constexpr double DefaultVectorTolerance = 1e-10;

    constexpr VyCALGeTol() = default;
    constexpr VyCALGeTol(double point, double vector) : m_point(point), m_vector(vector) {}

    constexpr double equalPoint() const { return m_point; }
    constexpr double equalVector() const { return m_vector; }
    constexpr void setEqualPoint(double tolerance) { m_point = tolerance; }
    constexpr void setEqualVector(double tolerance) { m_vector = tolerance; }

private:
    double m_point = DefaultPointTolerance;
    double m_vector = DefaultVectorTolerance;
};

} // namespace RizuriDA
