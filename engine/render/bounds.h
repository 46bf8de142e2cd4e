/*
 * Stores a box as its centre and half sizes, and derives corners, overlap tests and growth from
 * them.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    constexpr Vec3 size() const { return extents * 2.0f; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    // Edges are included, so a point exactly on a face is inside.
    constexpr bool Contains(Vec3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y &&
               p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
    // Boxes overlap when their centres are no farther apart on each axis than the summed half
    // sizes; touching counts.
    bool Intersects(const Bounds& o) const {
        return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::abs(center.y - o.center.y) <= extents.y + o.extents.y &&
               std::abs(center.z - o.center.z) <= extents.z + o.extents.z;
    }
    // Needs lo <= hi on each axis, or the extents turn negative and Contains finds nothing.
    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // Growing the x range -1 to 1 to reach 3 gives centre 1 and extent 2.
    void Encapsulate(Vec3 p) {
        Vec3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = FromMinMax(lo, hi);
    }
};

}  // namespace engine
