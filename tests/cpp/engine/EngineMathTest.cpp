/*
 * Checks the math types with round trips and hand-worked values: a matrix times its inverse gives
 * the identity, decompose returns the translation, rotation and scale it was built from,
 * quaternions rotate like their matrices, and rectangles, affine transforms and colour conversions
 * give the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/base/Types.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"

namespace {

// Compares the matrices element by element and names the index of any element that fails.
void expectNear(const mg::Mat4& a, const mg::Mat4& b, float eps = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], eps) << "element " << i;
}

// Applies the translation first, then the rotation, then the scale; the decompose test expects
// exactly these parts back.
mg::Mat4 trs(const mg::Vec3& t, const mg::Quaternion& r, const mg::Vec3& s) {
    mg::Mat4 m;
    mg::Mat4::createTranslation(t, &m);
    m.rotate(r);
    m.scale(s.x, s.y, s.z);
    return m;
}

TEST(Mat4, MultiplyInverseAndTransform) {
    mg::Quaternion r(mg::Vec3(0.3f, 1.0f, -0.2f), 0.7f);
    mg::Mat4 m = trs(mg::Vec3(4, -2, 7), r, mg::Vec3(2, 3, 0.5f));
    mg::Mat4 inv = m.getInversed();
    expectNear(m * inv, mg::Mat4::IDENTITY);
    expectNear(inv * m, mg::Mat4::IDENTITY);

    mg::Vec3 p(1, 2, 3);
    m.transformPoint(&p);
    inv.transformPoint(&p);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);

    // Row-major constructor, column-major storage; points get the translation, vectors do not.
    mg::Mat4 t(1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1);
    // In column-major storage, element 12 is the x translation.
    EXPECT_EQ(t.m[12], 10);
    mg::Vec3 q(1, 1, 1), v(1, 1, 1);
    t.transformPoint(&q);
    t.transformVector(&v);
    // The point gains (10, 20, 30), giving (11, 21, 31).
    EXPECT_EQ(q, mg::Vec3(11, 21, 31));
    EXPECT_EQ(v, mg::Vec3(1, 1, 1));

    // The zero matrix has no inverse: inverse() answers false and leaves the matrix unchanged.
    mg::Mat4 singular = mg::Mat4::ZERO;
    EXPECT_FALSE(singular.inverse());
    EXPECT_EQ(singular, mg::Mat4::ZERO);
}

TEST(Mat4, DecomposeGivesBackTheParts) {
    mg::Quaternion r(mg::Vec3(1, 2, 3), 1.1f);
    mg::Mat4 m = trs(mg::Vec3(5, 6, 7), r, mg::Vec3(2, 4, 8));
    mg::Vec3 s, t;
    mg::Quaternion q;
    ASSERT_TRUE(m.decompose(&s, &q, &t));
    EXPECT_NEAR(s.x, 2, 1e-4);
    EXPECT_NEAR(s.y, 4, 1e-4);
    EXPECT_NEAR(s.z, 8, 1e-4);
    EXPECT_EQ(t, mg::Vec3(5, 6, 7));
    // q and -q are the same rotation.
    float sign = (q.w * r.w < 0) ? -1.0f : 1.0f;
    EXPECT_NEAR(q.x * sign, r.x, 1e-4);
    EXPECT_NEAR(q.y * sign, r.y, 1e-4);
    EXPECT_NEAR(q.z * sign, r.z, 1e-4);
    EXPECT_NEAR(q.w * sign, r.w, 1e-4);
}

TEST(Quaternion, RotatesVectorsLikeItsMatrix) {
    // A quarter turn about Z carries the x axis onto the y axis.
    mg::Quaternion q(mg::Vec3::UNIT_Z, 3.14159265f / 2);
    mg::Vec3 v = q * mg::Vec3(1, 0, 0);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    mg::Mat4 m;
    mg::Mat4::createRotation(q, &m);
    mg::Vec3 w = m * mg::Vec3(1, 0, 0);
    EXPECT_NEAR(w.x, v.x, 1e-6);
    EXPECT_NEAR(w.y, v.y, 1e-6);
    EXPECT_NEAR((q * q.getInversed()).w, 1, 1e-6);
}

TEST(PlaneGeometry, RectAndAffineTransform) {
    mg::Rect r(0, 0, 10, 20);
    // Edges count as inside, so the far corner (10, 20) is contained.
    EXPECT_TRUE(r.containsPoint(mg::Vec2(10, 20)));
    EXPECT_FALSE(r.containsPoint(mg::Vec2(10.5f, 0)));
    EXPECT_TRUE(r.intersectsRect(mg::Rect(9, 19, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(mg::Rect(11, 0, 5, 5)));
    // The union spans x from -5 to 10 and y from 0 to 35, so its size is 15 x 35.
    EXPECT_EQ(r.unionWithRect(mg::Rect(-5, 5, 1, 30)), mg::Rect(-5, 0, 15, 35));

    // The point is scaled and then translated: (1, 1) becomes (2, 2) and then (5, 6). A unit rect
    // likewise maps to origin (3, 4) with size 2 x 2.
    auto t = mg::AffineTransformScale(mg::AffineTransformTranslate(mg::AffineTransform::IDENTITY, 3, 4), 2, 2);
    mg::Vec2 p = mg::PointApplyAffineTransform(mg::Vec2(1, 1), t);
    EXPECT_EQ(p, mg::Vec2(5, 6));
    mg::Vec2 back = mg::PointApplyAffineTransform(p, mg::AffineTransformInvert(t));
    EXPECT_NEAR(back.x, 1, 1e-6);
    EXPECT_NEAR(back.y, 1, 1e-6);
    auto both = mg::AffineTransformConcat(t, mg::AffineTransformInvert(t));
    EXPECT_NEAR(both.a, 1, 1e-6);
    EXPECT_NEAR(both.tx, 0, 1e-6);
    EXPECT_EQ(mg::RectApplyAffineTransform(mg::Rect(0, 0, 1, 1), t), mg::Rect(3, 4, 2, 2));
    mg::Vec3 q(1, 1, 0);
    mg::AffineTransformToMat4(t).transformPoint(&q);
    EXPECT_EQ(q, mg::Vec3(5, 6, 0));
}

TEST(Colors, ConversionsAndConstants) {
    EXPECT_EQ(mg::Color3B::WHITE, mg::Color3B(255, 255, 255));
    EXPECT_EQ(mg::Color4B(mg::Color3B::BLUE), mg::Color4B(0, 0, 255, 255));
    // 0.5 becomes 127 rather than 128, and an alpha of 2 is clamped to 255.
    EXPECT_EQ(mg::Color4B(mg::Color4F(1, 0.5f, 0, 2)), mg::Color4B(255, 127, 0, 255));
    EXPECT_EQ(mg::Color4F(mg::Color4B(255, 0, 0, 0)), mg::Color4F(1, 0, 0, 0));
    EXPECT_EQ(mg::BlendFunc::ALPHA_PREMULTIPLIED, (mg::BlendFunc{1, 0x0303}));
}

}  // namespace
