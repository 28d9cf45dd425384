#pragma once
#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"
#include "engine/math/Vec2.h"

namespace mg {
class PointArray;

// A node that scripts draw shapes on. Nothing is drawn: the node keeps each
// shape as a primitive (its kind, its points as given, colours and
// measures) until clear. Segment counts are kept as numbers, never
// expanded into points.
class DrawNode : public Node {
public:
    enum class Kind {
        POINT, POINTS, LINE, RECT, SOLID_RECT, POLY, SOLID_POLY, POLYGON, CIRCLE, SOLID_CIRCLE,
        QUAD_BEZIER, CUBIC_BEZIER, CARDINAL_SPLINE, CATMULL_ROM, DOT, SEGMENT, TRIANGLE,
    };
    struct Primitive {
        Kind kind;
        std::vector<Vec2> points;
        Color4F color;            // the fill colour of a polygon
        Color4F borderColor;      // a polygon's border
        float size = 0;           // point size, radius or border width
        float angle = 0;
        float scaleX = 1;
        float scaleY = 1;
        float tension = 0;
        unsigned int segments = 0;
        bool closed = false;      // a closed poly; a circle's line to the centre
    };

    static DrawNode* create();
    static const char* kindName(Kind kind);

    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawPoints(const Vec2* position, unsigned int numberOfPoints, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
    void drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments,
                        const Color4F& color);
    void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                         unsigned int segments, const Color4F& color);
    // The spline's control points as they are now; null draws nothing.
    void drawCardinalSpline(PointArray* config, float tension, unsigned int segments, const Color4F& color);
    void drawCatmullRom(PointArray* points, unsigned int segments, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void clear() { _primitives.clear(); }
    const std::vector<Primitive>& getPrimitives() const { return _primitives; }

    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    // The drawing commands of a frame: the headless engine runs nothing.
    void onDraw(const Mat4& transform, uint32_t flags);
    void onDrawGLLine(const Mat4& transform, uint32_t flags);
    void onDrawGLPoint(const Mat4& transform, uint32_t flags);

protected:
    DrawNode() = default;

    Primitive& add(Kind kind, std::vector<Vec2> points, const Color4F& color);
    Primitive& addCircle(Kind kind, const Vec2& center, float radius, float angle, unsigned int segments,
                         float scaleX, float scaleY, const Color4F& color);

    std::vector<Primitive> _primitives;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace mg
