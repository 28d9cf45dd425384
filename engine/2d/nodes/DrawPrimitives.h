#pragma once
#include <cstdint>

#include "engine/base/Types.h"
#include "engine/math/Vec2.h"

namespace mg {
class PointArray;

// Immediate drawing in points of the director's space (the projection and
// model-view matrices on top of its stacks), with a small colour program of
// the engine, on the view's GL context: each call draws at once. Outlines,
// points and curves take the current drawing colour and point size; solid
// polygons take their own colour. Nothing is drawn without a GL context.
// Counts of vertices are bounded: a call needing more than kMaxVertices fails
// an engine assertion and draws nothing.
namespace DrawPrimitives {

constexpr unsigned int kMaxVertices = 1u << 20;

void drawPoint(const Vec2& point);
void drawPoints(const Vec2* points, unsigned int numberOfPoints);
void drawLine(const Vec2& origin, const Vec2& destination);
// The outline of the rectangle with the corners origin and destination.
void drawRect(const Vec2& origin, const Vec2& destination);
void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
void drawPoly(const Vec2* vertices, unsigned int numberOfPoints, bool closePolygon);
void drawSolidPoly(const Vec2* vertices, unsigned int numberOfPoints, const Color4F& color);
// angle in radians; segments lines around, and one to the centre when asked.
void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                float scaleX, float scaleY);
void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter);
void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                     float scaleY);
void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments);
void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments);
void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                     unsigned int segments);
void drawCatmullRom(PointArray* points, unsigned int segments);
void drawCardinalSpline(PointArray* config, float tension, unsigned int segments);

void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void setDrawColor4F(float r, float g, float b, float a);
void setPointSize(float pointSize);

}  // namespace DrawPrimitives
}  // namespace mg
