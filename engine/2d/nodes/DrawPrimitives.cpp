/*
 * Draws points, lines, rectangles, polygons, circles, Bézier curves and splines at once, using one
 * colour program and one vertex buffer shared by all calls. Each public function builds an array
 * of vertices and hands it to draw. draw makes the director's GL context current and lets
 * makeProgram build or rebuild the program when the context serial changed or the objects were
 * deleted. It then uploads the projection-times-model-view matrix, the colour and the point size,
 * streams the vertices into the buffer and issues one glDrawArrays. g_color and g_pointSize are
 * file-wide state that the setters change and every later outline, point, curve and solid-circle
 * call reads; drawSolidRect and drawSolidPoly pass their own colour. Curves are sampled at
 * segments + 1 points, and segmentsFit bounds segments so the arrays stay within kMaxVertices.
 */
#include "engine/platform/GLPrototypes.h"

#include "engine/2d/nodes/DrawPrimitives.h"

#include <cmath>
#include <vector>

#include "engine/base/Macros.h"
#include "engine/base/PointArray.h"
#include "engine/platform/GLContext.h"
#include "engine/platform/GLStateCache.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace DrawPrimitives {
namespace {

// glVertexAttribPointer below reads two GL_FLOATs per vertex with a stride of 0, so Vec2 must be
// exactly two floats with no padding, or every vertex after the first would be read from the wrong
// offset.
static_assert(sizeof(Vec2) == 2 * sizeof(GLfloat), "vertices are uploaded as pairs of floats");

// Moves each position by u_MVPMatrix and gives it the size u_pointSize, which matters only for
// GL_POINTS draws.
const char* const kVertexShader = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
uniform float u_pointSize;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
}
)";

// Every fragment takes the one uniform colour: there is no texture and no colour per vertex.
const char* const kFragmentShader = R"(
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

// The colour program and vertex buffer, made in the context of the given serial.
struct Program {
    // The GLContext serial these objects were made in. Program() resets it to 0, and it is written
    // only once the program has linked and the buffer exists.
    unsigned int serial = 0;
    GLuint program = 0;
    GLuint buffer = 0;
    // The uniform locations stay -1 until the link succeeds; GL ignores glUniform calls made with
    // location -1.
    GLint mvpLocation = -1;
    GLint colorLocation = -1;
    GLint pointSizeLocation = -1;
};

// A single instance serves every context: a context switch rebuilds it rather than keeping one per
// context.
Program g_program;
// Opaque white until setDrawColor4B or setDrawColor4F changes it.
Color4F g_color(1, 1, 1, 1);
// Used both for the shader's u_pointSize and for glPointSize.
float g_pointSize = 1;

// Returns the shader name without checking its compile status. A shader that fails to compile
// makes the link in makeProgram fail, and that failure is checked there.
GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Makes the program again when the context is another one, or when a script
// deleted it or its buffer.
bool makeProgram(const GLContext& context) {
    Program& p = g_program;
    // The fast path needs the same context and both objects still alive, because glIsProgram and
    // glIsBuffer turn false once the objects have been deleted.
    if (p.serial == context.getSerial() && glIsProgram(p.program) && glIsBuffer(p.buffer)) return true;
    // Old objects are deleted only when they belong to the current context: GL names from another
    // context mean nothing in this one and could name unrelated objects here.
    if (p.serial == context.getSerial()) {
        if (glIsProgram(p.program)) glDeleteProgram(p.program);
        if (glIsBuffer(p.buffer)) glDeleteBuffers(1, &p.buffer);
    }
    // Drops the old locations and serial so that none of them survive into the new program.
    p = Program();
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    p.program = glCreateProgram();
    glAttachShader(p.program, vertex);
    glAttachShader(p.program, fragment);
    // The attribute is bound before linking so that a_position lands on
    // GL::VERTEX_ATTRIB_POSITION, the index draw feeds. A binding made after the link would only
    // apply at the next link.
    glBindAttribLocation(p.program, GL::VERTEX_ATTRIB_POSITION, "a_position");
    glLinkProgram(p.program);
    // The shaders are attached, so GL frees them only together with the program; the names are not
    // needed after the link.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(p.program, GL_LINK_STATUS, &linked);
    // On failure draw draws nothing, and the serial is not recorded.
    MG_ASSERT_RETURN(linked, "DrawPrimitives: the colour program does not link", false);
    p.mvpLocation = glGetUniformLocation(p.program, "u_MVPMatrix");
    p.colorLocation = glGetUniformLocation(p.program, "u_color");
    p.pointSizeLocation = glGetUniformLocation(p.program, "u_pointSize");
    // The buffer is bound here once, and draw binds it again on every call.
    glGenBuffers(1, &p.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, p.buffer);
    // Recorded last, so the fast path only ever sees a program that linked and has its buffer.
    p.serial = context.getSerial();
    return true;
}

// Draws count vertices as one primitive of the given mode in the given colour.
void draw(GLenum mode, const Vec2* vertices, size_t count, const Color4F& color) {
    // Null or empty input returns quietly, without an assertion.
    if (!vertices || count == 0) return;
    // kMaxVertices is 2^20, so the upload is at most 2^20 × 8 = 8,388,608 bytes, which fits the
    // GLsizeiptr and GLsizei casts below.
    MG_ASSERT_RETURN(count <= kMaxVertices, "DrawPrimitives: too many vertices");
    Director* director = Director::getInstance();
    // Without a current context or a linked program nothing is drawn.
    if (!director->makeGLContextCurrent() || !makeProgram(*GLContext::current())) return;
    const Program& p = g_program;
    glUseProgram(p.program);
    // Projection times model-view, so the vertices are given in the director's space.
    const Mat4 mvp = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION) *
                     director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    // Passed untransposed, in the order Mat4 keeps its 16 floats.
    glUniformMatrix4fv(p.mvpLocation, 1, GL_FALSE, mvp.m);
    glUniform4f(p.colorLocation, color.r, color.g, color.b, color.a);
    // The size reaches both the shader's gl_PointSize and glPointSize.
    glUniform1f(p.pointSizeLocation, g_pointSize);
    glPointSize(g_pointSize);
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION);
    glBindBuffer(GL_ARRAY_BUFFER, p.buffer);
    // The whole store is specified again on each call with GL_STREAM_DRAW, since each upload is
    // drawn once. A rectangle uploads 4 × 8 = 32 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vec2)), vertices, GL_STREAM_DRAW);
    // With a buffer bound, nullptr is offset 0 into that buffer, not a client pointer.
    glVertexAttribPointer(GL::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
}

// Forwards the vector's data and size, so an empty vector draws nothing.
void draw(GLenum mode, const std::vector<Vec2>& vertices, const Color4F& color) {
    draw(mode, vertices.data(), vertices.size(), color);
}

// True when a curve of that many segments fits kMaxVertices (one vertex more
// than segments, one more again for a circle's line to its centre).
bool segmentsFit(unsigned int segments) {
    // Caps segments at 2^20 − 2, so that a circle with its line to the centre, which needs
    // segments + 2 vertices, stays within 2^20. For example, 1,048,574 passes and 1,048,575
    // asserts. Zero segments returns false without an assertion.
    MG_ASSERT_RETURN(segments < kMaxVertices - 1, "DrawPrimitives: too many segments", false);
    return segments > 0;
}

// Samples segments + 1 points from angle to angle + 2π, so the last point repeats the first and
// closes the loop. scaleX and scaleY stretch the offsets from the centre into an ellipse. With
// segments 4, angle 0 and radius r, the points are (r,0), (0,r), (−r,0), (0,−r) and (r,0) again,
// each added to the centre.
std::vector<Vec2> circle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY) {
    const float coef = 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
    std::vector<Vec2> vertices(segments + 1);
    for (unsigned int i = 0; i <= segments; ++i) {
        const float rads = static_cast<float>(i) * coef + angle;
        vertices[i] = Vec2(radius * std::cos(rads) * scaleX + center.x, radius * std::sin(rads) * scaleY + center.y);
    }
    return vertices;
}

// deltaT is the share of t that each span between two points takes: 5 points give 0.25, and one
// point gives 1. The curve is sampled at t = i/segments from 0 to 1 and drawn in the current
// colour.
void drawSpline(PointArray* points, float tension, unsigned int segments) {
    if (!points || points->count() == 0 || !segmentsFit(segments)) return;
    const float deltaT = points->count() > 1 ? 1.0f / static_cast<float>(points->count() - 1) : 1.0f;
    std::vector<Vec2> vertices(segments + 1);
    for (unsigned int i = 0; i <= segments; ++i)
        vertices[i] = cardinalSplinePointAt(*points, deltaT, tension,
                                            static_cast<float>(i) / static_cast<float>(segments));
    draw(GL_LINE_STRIP, vertices, g_color);
}

}  // namespace

void drawPoint(const Vec2& point) { draw(GL_POINTS, &point, 1, g_color); }

void drawPoints(const Vec2* points, unsigned int numberOfPoints) { draw(GL_POINTS, points, numberOfPoints, g_color); }

void drawLine(const Vec2& origin, const Vec2& destination) {
    // Two vertices as one GL_LINES segment.
    const Vec2 vertices[] = {origin, destination};
    draw(GL_LINES, vertices, 2, g_color);
}

void drawRect(const Vec2& origin, const Vec2& destination) {
    // The corners go in order around the rectangle, so the loop traces its edges and never a
    // diagonal.
    const Vec2 vertices[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    draw(GL_LINE_LOOP, vertices, 4, g_color);
}

void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 vertices[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    // A fan from origin makes two triangles that cover the rectangle, using this call's colour.
    draw(GL_TRIANGLE_FAN, vertices, 4, color);
}

void drawPoly(const Vec2* vertices, unsigned int numberOfPoints, bool closePolygon) {
    // closePolygon picks GL_LINE_LOOP, which adds the edge from the last point back to the first.
    draw(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, vertices, numberOfPoints, g_color);
}

void drawSolidPoly(const Vec2* vertices, unsigned int numberOfPoints, const Color4F& color) {
    // A fan from the first vertex fills correctly only when every vertex can be seen from it, as
    // in a convex polygon.
    draw(GL_TRIANGLE_FAN, vertices, numberOfPoints, color);
}

void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                float scaleX, float scaleY) {
    if (!segmentsFit(segments)) return;
    std::vector<Vec2> vertices = circle(center, radius, angle, segments, scaleX, scaleY);
    // The centre goes after the closing point, so the strip ends with a radius from the starting
    // angle to the centre. That adds the second extra vertex that segmentsFit allows for.
    if (drawLineToCenter) vertices.push_back(center);
    draw(GL_LINE_STRIP, vertices, g_color);
}

void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f);
}

void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                     float scaleY) {
    if (!segmentsFit(segments)) return;
    // The fan pivots on the first rim point at angle and uses the current colour, not a colour
    // argument.
    draw(GL_TRIANGLE_FAN, circle(center, radius, angle, segments, scaleX, scaleY), g_color);
}

void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments) {
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f);
}

void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments) {
    if (!segmentsFit(segments)) return;
    std::vector<Vec2> vertices(segments + 1);
    // The loop stops one short, and the last point is set exactly to destination, so rounding in t
    // cannot leave the curve short of its end. With segments 2: t = 0 gives origin, t = 0.5 gives
    // 0.25·origin + 0.5·control + 0.25·destination, and then destination.
    for (unsigned int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        vertices[i] = origin * (u * u) + control * (2 * u * t) + destination * (t * t);
    }
    vertices[segments] = destination;
    draw(GL_LINE_STRIP, vertices, g_color);
}

void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                     unsigned int segments) {
    if (!segmentsFit(segments)) return;
    std::vector<Vec2> vertices(segments + 1);
    // Cubic Bernstein weights that sum to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    for (unsigned int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        vertices[i] = origin * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                      destination * (t * t * t);
    }
    vertices[segments] = destination;
    draw(GL_LINE_STRIP, vertices, g_color);
}

// A cardinal spline with tension 0.5.
void drawCatmullRom(PointArray* points, unsigned int segments) { drawSpline(points, 0.5f, segments); }

void drawCardinalSpline(PointArray* config, float tension, unsigned int segments) {
    drawSpline(config, tension, segments);
}

void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Maps 0–255 to 0–1, so 128 becomes about 0.502. Later calls use it.
    g_color = Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void setDrawColor4F(float r, float g, float b, float a) { g_color = Color4F(r, g, b, a); }

// Affects only later draws.
void setPointSize(float pointSize) { g_pointSize = pointSize; }

}  // namespace DrawPrimitives
}  // namespace mg
