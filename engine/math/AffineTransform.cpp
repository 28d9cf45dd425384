/*
 * Implements 2D affine transforms: (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty). Translate,
 * Rotate and Scale return t with the new step applied to points before t, that is, in t's own
 * frame. Concat gives "t1, then t2". The Mat4 conversions place a and b in the first column, c and
 * d in the second, and tx and ty in the translation, so the two round-trip.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace mg {

const AffineTransform AffineTransform::IDENTITY = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return AffineTransform{a, b, c, d, tx, ty};
}

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
    return Vec2(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

// Translation is ignored, and a flip or rotation can give a negative width or height.
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
    return Size(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

// Takes the bounds of all four moved corners. E.g. (0,0,2,1) under a 90° turn (a=0, b=1, c=-1,
// d=0) has corners (0,0), (0,2), (-1,0) and (-1,2), giving (-1,0,1,2).
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t) {
    float top = rect.getMinY(), left = rect.getMinX();
    float right = rect.getMaxX(), bottom = rect.getMaxY();
    Vec2 tl = PointApplyAffineTransform(Vec2(left, top), t);
    Vec2 tr = PointApplyAffineTransform(Vec2(right, top), t);
    Vec2 bl = PointApplyAffineTransform(Vec2(left, bottom), t);
    Vec2 br = PointApplyAffineTransform(Vec2(right, bottom), t);
    float minX = std::min({tl.x, tr.x, bl.x, br.x});
    float maxX = std::max({tl.x, tr.x, bl.x, br.x});
    float minY = std::min({tl.y, tr.y, bl.y, br.y});
    float maxY = std::max({tl.y, tr.y, bl.y, br.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransformMakeIdentity() { return AffineTransform::IDENTITY; }

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty) {
    // The offset passes through t's linear part, so it is measured in t's frame: under a scale of
    // 2, translating by (1,0) adds 2 to tx.
    return AffineTransform{t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty};
}

AffineTransform AffineTransformRotate(const AffineTransform& t, float angle) {
    float s = std::sin(angle), c = std::cos(angle);
    // The angle is in radians, as std::sin takes it.
    return AffineTransform{t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx, t.ty};
}

AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
    return AffineTransform{t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty};
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    // Expands "apply t1, then t2": e.g. the new tx is t2 applied to t1's translation.
    return AffineTransform{t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                           t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                           t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2) {
    // Exact float equality, with no tolerance.
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    // A transform whose determinant is exactly 0 is returned as it was.
    if (det == 0.0f) return t;
    float k = 1.0f / det;
    // E.g. scale 2 with tx = 4 (x → 2x+4) gives a = 0.5, tx = 0.25·(0 − 2·4) = −2, i.e. x → 0.5x −
    // 2.
    return AffineTransform{k * t.d, -k * t.b, -k * t.c, k * t.a, k * (t.c * t.ty - t.d * t.tx),
                           k * (t.b * t.tx - t.a * t.ty)};
}

Mat4 AffineTransformToMat4(const AffineTransform& t) {
    // Arguments go row by row; z passes through unchanged.
    return Mat4(t.a, t.c, 0.0f, t.tx,
                t.b, t.d, 0.0f, t.ty,
                0.0f, 0.0f, 1.0f, 0.0f,
                0.0f, 0.0f, 0.0f, 1.0f);
}

AffineTransform Mat4ToAffineTransform(const Mat4& m) {
    // Reads storage indices: m[0] and m[1] are the first column, m[4] and m[5] the second, and
    // m[12] and m[13] the translation.
    return AffineTransform{m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

}  // namespace mg
