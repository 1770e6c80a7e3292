/*
 * Measures how extents grow around points and outlines. The first benchmark adds a million points
 * to linear extents and compares that with a bare loop of minimums and maximums. The second builds
 * a random outline of lines and arcs, then times how linear and radial extents take it in at
 * different sizes. Fixed seeds keep the input the same from run to run.
 */
#include "bench/Benchmark.h"
#include "geometry/VyExtents.h"
#include "geometry/VyRadialExtents.h"

#include <numbers>
#include <random>

using namespace RizuriDA;

namespace {

constexpr int Points = 1'000'000;

std::vector<VyCALGePoint3d> randomPoints(int count) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-5000, 5000);
    std::vector<VyCALGePoint3d> points(count);
    for (VyCALGePoint3d& p : points)
        p = {coordinate(random), coordinate(random), 0};
    return points;
}

const Benchmark geometryAdd("geometry.add", 25, [](Sandbox&) {
    const std::vector<VyCALGePoint3d> points = randomPoints(Points);
    // Two directions at right angles, (0.6, 0.8) and (-0.8, 0.6). The point (100, 50) lies at 60 +
    // 40 = 100 along the first and -80 + 30 = -50 along the second.
    const VyCALGeVector3d u = VyCALGeVector3d(3, 4, 0).normal(), v = VyCALGeVector3d(-4, 3, 0).normal();
    // The true reach along u, worked out apart from both contenders and used to check each of
    // them.
    double lowest = 0, highest = 0;
    for (const VyCALGePoint3d& p : points) {
        lowest = std::min(lowest, p.x * u.x + p.y * u.y);
        highest = std::max(highest, p.x * u.x + p.y * u.y);
    }
    return compare(
        [&](Stopwatch& stopwatch) {
            // The second object takes the same points outside the clock, so that the heap check
            // does not touch the timed loop.
            VyLinearExtents extents, untimed;
            extents.initialize(VyCALGePoint3d(0, 0, 0), u);
            untimed.initialize(VyCALGePoint3d(0, 0, 0), u);
            const double heapBefore = heapBytes();
            for (const VyCALGePoint3d& p : points)
                untimed.add(p);
            require(heapBytes() == heapBefore, "growing by points allocates nothing");
            stopwatch.time([&] {
                for (const VyCALGePoint3d& p : points)
                    extents.add(p);
            });
            Vy_RectAngle r;
            extents.getBoundingBox(r);
            // The bottom edge of the box runs along u, so its length is the reach in that
            // direction.
            const double reached = r.getDownLeft().distanceTo(r.getDownRight());
            require(std::abs(reached - (highest - lowest)) < 1, "the extents reach as far as the points");
        },
        [&](Stopwatch& stopwatch) {
            double minU = 0, maxU = 0, minV = 0, maxV = 0;
            stopwatch.time([&] {
                for (const VyCALGePoint3d& p : points) {
                    const double a = p.x * u.x + p.y * u.y, b = p.x * v.x + p.y * v.y;
                    minU = std::min(minU, a);
                    maxU = std::max(maxU, a);
                    minV = std::min(minV, b);
                    maxV = std::max(maxV, b);
                }
            });
            // An exact comparison is right here, because the same products and sums are formed
            // from the same numbers as above.
            require(maxU - minU == highest - lowest && maxV >= minV, "the loop saw every point");
        });
});

Vy_Geo randomOutline(int lines) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-5000, 5000), radius(10, 500), angle(0, 2 * std::numbers::pi);
    Vy_Geo outline;
    for (int k = 0; k < lines; ++k)
        outline.addLine({coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)});
    // One arc for five lines. The centres are raised by 20,000, so they lie between y = 15,000 and
    // 25,000, clear of the lines, which stay within 5,000 of zero.
    for (int k = 0; k < lines / 5; ++k) {
        const VyCALGePoint2d c(coordinate(random), coordinate(random) + 20000);
        // A third of a full turn is the most an arc can span, so `to` is at most 120 degrees past
        // `from`.
        const double r = radius(random), from = angle(random), to = from + angle(random) / 3;
        outline.addArc(c, {c.x + r * std::cos(from), c.y + r * std::sin(from)},
                       {c.x + r * std::cos(to), c.y + r * std::sin(to)}, k % 2 ? 1 : -1);
    }
    return outline;
}

const Benchmark outlineGrowth("geometry.outline.growth", 20, [](Sandbox&) {
    return growth(10'000, [](Stopwatch& stopwatch, int lines) {
        Vy_Geo outline = randomOutline(lines);
        VyLinearExtents linear;
        linear.initialize(VyCALGePoint3d(0, 0, 0), VyCALGeVector3d(1, 1, 0));
        VyRadialExtents radial;
        // These points lie far below the outline, whose lines go no lower than y = -5,000.
        radial.initialize({0, -60000, 0}, {0, -50000, 0}, {0, -50000, 0}, 0);
        stopwatch.time("linear", [&] { linear.setFrom(&outline); });
        stopwatch.time("radial", [&] { radial.setFrom(&outline); });
        Vy_RectAngle r;
        linear.getBoundingBox(r);
        // With lines near y = -5,000 and arcs up to about 25,000, a filled box is far larger than
        // this limit, while an empty one fails.
        require(r.getDownLeft().distanceTo(r.getTopRight()) > 10000, "the linear extents hold the outline");
        require(radial.getBorderPoint(0.0, 0.0).distanceTo(radial.getBorderPoint(0.0, 1.0)) > 1000,
                "the radial extents hold the outline");
    });
});

} // namespace
