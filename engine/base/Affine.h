/*
 * Maps points and rectangles from one coordinate space to another, with transforms chained by the
 * product and undone by inverse().
 */
#pragma once
#include "engine/base/Geometry.h"

namespace eng {

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this ∘ inner): applies inner first, then this.
    Affine operator*(const Affine& m) const {
        // With translation (5, 0) as this and a scale of 2 as m, (1, 0) goes to (2, 0), then (7,
        // 0).
        return {a * m.a + c * m.b, b * m.a + d * m.b,
                a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A flattening transform cannot be undone; the all-zero result sends every point to the
        // origin.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float inv = 1 / det;
        return {d * inv, -b * inv, -c * inv, a * inv,
                (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    Rect applyToRect(const Rect& r) const;
};

inline Rect Affine::applyToRect(const Rect& r) const {
    // After a rotation any corner may be the extreme. A quarter turn (b = 1, c = -1, a = d = 0)
    // takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                 apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
