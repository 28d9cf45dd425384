/*
 * Records shapes for a node without drawing them. Every draw call goes through add, which appends
 * a Primitive with the kind, a copy of the points and the colour. add returns a reference so the
 * caller can set the extra measures. Circles go through addCircle, which stores the centre as the
 * only point. The list grows until clear, and the onDraw family does nothing.
 */
#include "engine/2d/nodes/DrawNode.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/PointArray.h"

namespace mg {

DrawNode* DrawNode::create() {
    return initAutoreleased(new DrawNode(), [](DrawNode* node) { return node->init(); });
}

const char* DrawNode::kindName(Kind kind) {
    static const char* const names[] = {
        "point", "points", "line", "rect", "solidRect", "poly", "solidPoly", "polygon", "circle", "solidCircle",
        "quadBezier", "cubicBezier", "cardinalSpline", "catmullRom", "dot", "segment", "triangle",
    };
    // The names must stay in the order of Kind, because the kind's integer value indexes the
    // array: Kind::POLYGON is 7 and gives "polygon".
    return names[static_cast<int>(kind)];
}

DrawNode::Primitive& DrawNode::add(Kind kind, std::vector<Vec2> points, const Color4F& color) {
    Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    p.color = color;
    _primitives.push_back(std::move(p));
    // The reference is good only until the next add, since a later push_back may move the vector's
    // storage; callers set fields at once.
    return _primitives.back();
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color) {
    add(Kind::POINT, {point}, color).size = pointSize;
}

void DrawNode::drawPoints(const Vec2* position, unsigned int numberOfPoints, const Color4F& color) {
    // A null pointer records nothing, and the count is trusted as the array's length; a count of 0
    // records a POINTS primitive with no points.
    if (position) add(Kind::POINTS, std::vector<Vec2>(position, position + numberOfPoints), color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(Kind::LINE, {origin, destination}, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(Kind::RECT, {origin, destination}, color);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color) {
    // Both rect forms share Kind::RECT, so a reader tells them apart by point count: two corners
    // or four points.
    add(Kind::RECT, {p1, p2, p3, p4}, color);
}

void DrawNode::drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color) {
    // For a poly, closed carries closePolygon.
    if (poli) add(Kind::POLY, std::vector<Vec2>(poli, poli + numberOfPoints), color).closed = closePolygon;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    // For a circle, closed carries drawLineToCenter instead.
    addCircle(Kind::CIRCLE, center, radius, angle, segments, scaleX, scaleY, color).closed = drawLineToCenter;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

DrawNode::Primitive& DrawNode::addCircle(Kind kind, const Vec2& center, float radius, float angle,
                                         unsigned int segments, float scaleX, float scaleY, const Color4F& color) {
    Primitive& p = add(kind, {center}, color);
    // size carries the radius here; the segment count is stored as a number and no outline points
    // are made.
    p.size = radius;
    p.angle = angle;
    p.segments = segments;
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    return p;
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color) {
    add(Kind::QUAD_BEZIER, {origin, control, destination}, color).segments = segments;
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                               const Vec2& destination, unsigned int segments, const Color4F& color) {
    add(Kind::CUBIC_BEZIER, {origin, control1, control2, destination}, color).segments = segments;
}

void DrawNode::drawCardinalSpline(PointArray* config, float tension, unsigned int segments, const Color4F& color) {
    if (!config) return;
    // The points are copied into the primitive, so later changes to the PointArray do not reach
    // it.
    Primitive& p = add(Kind::CARDINAL_SPLINE, config->getControlPoints(), color);
    p.tension = tension;
    p.segments = segments;
}

void DrawNode::drawCatmullRom(PointArray* points, unsigned int segments, const Color4F& color) {
    if (!points) return;
    Primitive& p = add(Kind::CATMULL_ROM, points->getControlPoints(), color);
    // This kind always gets a tension of 0.5; a cardinal spline keeps the caller's tension.
    p.tension = 0.5f;
    p.segments = segments;
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    // For a dot, size carries the radius.
    add(Kind::DOT, {pos}, color).size = radius;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(Kind::SOLID_RECT, {origin, destination}, color);
}

void DrawNode::drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color) {
    if (poli) add(Kind::SOLID_POLY, std::vector<Vec2>(poli, poli + numberOfPoints), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                               float scaleY, const Color4F& color) {
    addCircle(Kind::SOLID_CIRCLE, center, radius, angle, segments, scaleX, scaleY, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // For a segment, size carries the radius, or half-thickness, of the line between the two
    // points.
    add(Kind::SEGMENT, {from, to}, color).size = radius;
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // A negative count is refused, while 0 records a polygon with no points.
    if (!verts || count < 0) return;
    Primitive& p = add(Kind::POLYGON, std::vector<Vec2>(verts, verts + count), fillColor);
    // For a polygon, color is the fill, size is the border width and borderColor is the border.
    p.size = borderWidth;
    p.borderColor = borderColor;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    add(Kind::TRIANGLE, {p1, p2, p3}, color);
}

// These drawing entry points have empty bodies, so the recorded primitives are only read through
// getPrimitives.
void DrawNode::onDraw(const Mat4&, uint32_t) {}
void DrawNode::onDrawGLLine(const Mat4&, uint32_t) {}
void DrawNode::onDrawGLPoint(const Mat4&, uint32_t) {}

}  // namespace mg
