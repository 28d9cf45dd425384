/*
 * Checks the physics shape classes, and how shapes attach to bodies, using the engine fixture,
 * which records failed assertions in engine->asserts. Each test builds shapes with create(), which
 * returns null for geometry or materials it refuses. It then compares area, mass, moment, centre,
 * hulled points and material values with numbers worked out by hand. Mass is expected to equal
 * density times area, so the kDense material (density 2) doubles every area. The last test adds
 * shapes to bodies and checks that the body's mass, group and bitmasks follow the shapes it holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "engine/physics/PhysicsShapeEdgeChain.h"
#include "engine/physics/PhysicsShapeEdgePolygon.h"
#include "engine/physics/PhysicsShapeEdgeSegment.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "tests/cpp/support/NodeTestSupport.h"

namespace {

using namespace mg;

// NaN fed to factories and setters as a value they must refuse.
const float kNaN = std::nanf("");
// Density 2, restitution 0.5, friction 0.5; the getters checked in MaterialSettersRefuseBadValues
// confirm this argument order.
const PhysicsMaterial kDense(2.0f, 0.5f, 0.5f);

class PhysicsShapes : public nodetest::EngineFixture {};

TEST_F(PhysicsShapes, AreaMassMomentAndCentre) {
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    struct Case {
        const char* name;
        PhysicsShape* shape;
        float area;
        float moment;  // for mass = density * area
        Vec2 center;
    };
    // Mass of the radius-5 circle: density 2 times area pi·25, about 157.08.
    const float circleMass = 2 * 3.14159265f * 25;
    // Moments follow the solid formulas: circle m·(r²/2 + |offset|²) = m·(12.5 + 1), and box m·(w²
    // + h²)/12 with m = 2·8 = 16, giving 16·20/12 ≈ 26.67; polygon and edges list 0.
    const Case cases[] = {
        {"circle", PhysicsShapeCircle::create(5, kDense, Vec2(1, 0)), 3.14159265f * 25, circleMass * (12.5f + 1),
         Vec2(1, 0)},
        {"box", PhysicsShapeBox::create(Size(4, 2), kDense), 8, 16 * (16 + 4) / 12.0f, Vec2(0, 0)},
        {"polygon", PhysicsShapePolygon::create(triangle, 3, kDense), 50, 0, Vec2(10 / 3.0f, 10 / 3.0f)},
        {"segment", PhysicsShapeEdgeSegment::create(Vec2(0, 0), Vec2(10, 0), kDense), 0, 0, Vec2(5, 0)},
        {"edge box", PhysicsShapeEdgeBox::create(Size(4, 2), kDense, 0, Vec2(3, 3)), 0, 0, Vec2(3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.shape, nullptr);
        EXPECT_NEAR(c.shape->getArea(), c.area, 1e-3);
        // Mass is checked as 2·area, so the zero-area edge shapes must report zero mass.
        EXPECT_NEAR(c.shape->getMass(), 2 * c.area, 1e-3);
        // A zero in the table means the moment is not checked here; the triangle's moment is
        // checked below from the polygon formula.
        if (c.moment > 0) {
            EXPECT_NEAR(c.shape->getMoment(), c.moment, c.moment * 1e-5);
        }
        EXPECT_NEAR(c.shape->getCenter().x, c.center.x, 1e-4);
        EXPECT_NEAR(c.shape->getCenter().y, c.center.y, 1e-4);
    }
    // The triangle's moment about the origin, from the polygon formula.
    EXPECT_NEAR(PhysicsShapePolygon::calculateMoment(1, triangle, 3), 200 / 6.0f, 1e-3);
    // Mass 2, radius 1, offset (3,4): 2·(1/2 + 3² + 4²) = 2·25.5 = 51.
    EXPECT_NEAR(PhysicsShapeCircle::calculateMoment(2, 1, Vec2(3, 4)), 2 * (0.5f + 25), 1e-4);
    // An infinite mass gives an infinite moment, not NaN.
    EXPECT_FLOAT_EQ(PhysicsShapeCircle::calculateMoment(PHYSICS_INFINITY, 1), PHYSICS_INFINITY);
}

TEST_F(PhysicsShapes, PolygonsAreHulledAndPointsReadBack) {
    const Vec2 square[] = {{0, 0}, {5, 5}, {10, 0}, {10, 10}, {0, 10}};  // (5,5) lies inside
    auto* polygon = PhysicsShapePolygon::create(square, 5);
    ASSERT_NE(polygon, nullptr);
    // The hull drops the interior point and keeps only the four corners, in whatever order the
    // hull gives.
    ASSERT_EQ(polygon->getPointsCount(), 4);
    std::vector<Vec2> points(4);
    polygon->getPoints(points.data());
    for (const Vec2& p : points) EXPECT_TRUE((p.x == 0 || p.x == 10) && (p.y == 0 || p.y == 10));
    // Indices outside 0..count-1 on either side read back as Vec2::ZERO.
    EXPECT_EQ(polygon->getPoint(-1), Vec2::ZERO);
    EXPECT_EQ(polygon->getPoint(4), Vec2::ZERO);
    EXPECT_EQ(polygon->getType(), PhysicsShape::Type::POLYGON);
    EXPECT_EQ(PhysicsShapeBox::create(Size(2, 2))->getPointsCount(), 4);

    const Vec2 chain[] = {{0, 0}, {10, 0}, {10, 10}};
    auto* edges = PhysicsShapeEdgeChain::create(chain, 3);
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->getPointsCount(), 3);
    // (10,5) lies on the edge from (10,0) to (10,10).
    EXPECT_TRUE(edges->containsPoint(Vec2(10, 5)));
    EXPECT_FALSE(edges->containsPoint(Vec2(5, 5)));  // the chain is open
    // Unlike the chain, the outline adds an edge from the last point back to the first, (10,10) to
    // (0,0).
    auto* outline = PhysicsShapeEdgePolygon::create(chain, 3);
    EXPECT_TRUE(outline->containsPoint(Vec2(5, 5)));  // on the closing edge
}

// The solver's hull routine reads a point past the last for some inputs, as
// this one: the memory check of this test (physics/hull_memcheck) sees it.
TEST_F(PhysicsShapes, PolygonWithAPointInsideItsHull) {
    const Vec2 points[] = {{33, 92}, {9, 11}, {21, 45}, {33, 44}};  // (21,45) lies inside
    auto* polygon = PhysicsShapePolygon::create(points, 4);
    ASSERT_NE(polygon, nullptr);
    // The interior point (21,45) is dropped, leaving a triangle.
    EXPECT_EQ(polygon->getPointsCount(), 3);
    // Shoelace over (33,92), (9,11), (33,44): |33·(11−44) + 9·(44−92) + 33·(92−11)| / 2 = |−1089 −
    // 432 + 2673| / 2 = 1152 / 2 = 576.
    EXPECT_FLOAT_EQ(polygon->getArea(), 576);
}

TEST_F(PhysicsShapes, InvalidGeometryMakesNoShape) {
    const Vec2 line[] = {{0, 0}, {1, 1}, {2, 2}};
    const Vec2 bad[] = {{0, 0}, {kNaN, 1}, {2, 0}};
    const Vec2 one[] = {{0, 0}};
    const PhysicsMaterial negative(-1, 0, 0);
    // Each factory call is wrapped in a lambda so that every refusal shows up as a null return
    // labelled with its case name.
    const std::vector<std::pair<const char*, std::function<PhysicsShape*()>>> cases = {
        {"zero radius", [] { return PhysicsShapeCircle::create(0); }},
        {"NaN radius", [] { return PhysicsShapeCircle::create(kNaN); }},
        {"infinite offset",
         [] { return PhysicsShapeCircle::create(1, PHYSICSSHAPE_MATERIAL_DEFAULT, Vec2(INFINITY, 0)); }},
        {"negative density", [&] { return PhysicsShapeCircle::create(1, negative); }},
        {"no points", [] { return PhysicsShapePolygon::create(nullptr, 0); }},
        {"collinear", [&] { return PhysicsShapePolygon::create(line, 3); }},
        {"NaN point", [&] { return PhysicsShapePolygon::create(bad, 3); }},
        {"too many", [&] { return PhysicsShapePolygon::create(line, 5000); }},
        {"empty box", [] { return PhysicsShapeBox::create(Size(0, 5)); }},
        {"point segment", [] { return PhysicsShapeEdgeSegment::create(Vec2(1, 1), Vec2(1, 1)); }},
        {"negative border",
         [] { return PhysicsShapeEdgeSegment::create(Vec2(0, 0), Vec2(1, 1), PHYSICSSHAPE_MATERIAL_DEFAULT, -1); }},
        {"one-point chain", [&] { return PhysicsShapeEdgeChain::create(one, 1); }},
        {"two-point outline", [&] { return PhysicsShapeEdgePolygon::create(line, 2); }},
        {"NaN edge box", [] { return PhysicsShapeEdgeBox::create(Size(kNaN, 1)); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second(), nullptr) << c.first;
    // The body factories refuse bad input too: a polygon body with no points, and a body with
    // negative mass.
    EXPECT_EQ(PhysicsBody::createPolygon(nullptr, 0), nullptr);
    EXPECT_EQ(PhysicsBody::create(-1), nullptr);
}

TEST_F(PhysicsShapes, PointListHelpers) {
    Vec2 points[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    // Centre of the 4×2 rectangle with one corner at the origin.
    EXPECT_EQ(PhysicsShape::getPolyonCenter(points, 4), Vec2(2, 1));
    // recenterPoints shifts every point by one amount so the centre lands on (5,5), here by (3,4):
    // (0,0) becomes (3,4) and (4,2) becomes (7,6).
    PhysicsShape::recenterPoints(points, 4, Vec2(5, 5));
    EXPECT_EQ(points[0], Vec2(3, 4));
    EXPECT_EQ(points[2], Vec2(7, 6));
    EXPECT_EQ(PhysicsShape::getPolyonCenter(nullptr, 0), Vec2::ZERO);
    const Vec2 line[] = {{0, 0}, {2, 2}};
    EXPECT_EQ(PhysicsShape::getPolyonCenter(line, 2), Vec2(1, 1));  // no area: the average
    // Shifting keeps the area: 4·2 = 8.
    EXPECT_FLOAT_EQ(PhysicsShapePolygon::calculateArea(points, 4), 8);
    EXPECT_FLOAT_EQ(PhysicsShapePolygon::calculateArea(line, 2), 0);
    EXPECT_FLOAT_EQ(PhysicsShapePolygon::calculateMoment(1, line, 2), 0);
}

TEST_F(PhysicsShapes, MaterialSettersRefuseBadValues) {
    auto* circle = PhysicsShapeCircle::create(1, kDense);
    circle->setFriction(-1);
    circle->setRestitution(kNaN);
    circle->setDensity(INFINITY);
    circle->setMass(-2);
    // Each of the four rejected setters adds exactly one entry to engine->asserts.
    EXPECT_EQ(engine->asserts.size(), 4u);
    // A rejected value leaves the old material value unchanged.
    EXPECT_FLOAT_EQ(circle->getFriction(), 0.5f);
    EXPECT_FLOAT_EQ(circle->getRestitution(), 0.5f);
    EXPECT_FLOAT_EQ(circle->getDensity(), 2);
    circle->setDensity(1);
    // Density 1 times the unit circle's area pi gives mass pi.
    EXPECT_NEAR(circle->getMass(), 3.14159265f, 1e-5);
    circle->setMaterial(PhysicsMaterial(0, 1, 0.25f));
    // Density 0 makes the mass 0; friction is the third constructor argument.
    EXPECT_EQ(circle->getMass(), 0);
    EXPECT_FLOAT_EQ(circle->getMaterial().friction, 0.25f);
}

TEST_F(PhysicsShapes, BodyMassFollowsItsShapes) {
    auto* body = PhysicsBody::create();
    // A body with no shapes reports MASS_DEFAULT.
    EXPECT_FLOAT_EQ(body->getMass(), PhysicsBody::MASS_DEFAULT);
    auto* a = PhysicsShapeBox::create(Size(2, 2), kDense);  // mass 8
    auto* b = PhysicsShapeBox::create(Size(1, 1), kDense);  // mass 2
    EXPECT_EQ(body->addShape(a), a);
    body->addShape(b);
    EXPECT_FLOAT_EQ(body->getMass(), 10);  // the default is replaced, not added to
    EXPECT_EQ(a->getBody(), body);
    body->removeShape(a);
    // With the 8-mass box gone, only the 1×1 box's mass of 2 remains.
    EXPECT_FLOAT_EQ(body->getMass(), 2);
    EXPECT_EQ(a->getBody(), nullptr);
    b->setMass(5);
    // A mass set on a shape replaces its density-derived mass in the body's total.
    EXPECT_FLOAT_EQ(body->getMass(), 5);
    body->removeAllShapes();
    EXPECT_FLOAT_EQ(body->getMass(), PhysicsBody::MASS_DEFAULT);  // back to the default when nothing is left

    // A shape moves from one body to another.
    auto* other = PhysicsBody::create();
    body->addShape(a);
    // Adding the shape to a second body detaches it from the first.
    other->addShape(a);
    EXPECT_EQ(a->getBody(), other);
    EXPECT_TRUE(body->getShapes().empty());

    // The body's group and bitmasks go to all its shapes.
    other->setCategoryBitmask(-1);
    other->setGroup(-3);
    EXPECT_EQ(a->getCategoryBitmask(), -1);
    EXPECT_EQ(a->getGroup(), -3);
    body->setMass(kNaN);
    body->setMass(0);
    // NaN and zero masses are each rejected with one assertion.
    EXPECT_EQ(engine->asserts.size(), 2u);
    body->setMass(PHYSICS_INFINITY);
    // An infinite body mass is accepted and read back as is.
    EXPECT_FLOAT_EQ(body->getMass(), PHYSICS_INFINITY);
}

}  // namespace
