/*
 * Implements Mat4 over column-major storage. The create functions overwrite all of dst. Members
 * such as translate, scale and rotate right-multiply (this = this · op), so the new step acts on
 * points before the existing transform. determinant and inverse share one set of 2x2 minors.
 * decompose splits a matrix back into translation, scale and a quaternion, and the transform
 * functions apply the matrix to 3- and 4-component vectors without a perspective divide.
 */
#include "engine/math/Mat4.h"

#include <cmath>
#include <cstring>

namespace mg {
namespace {
// Used by byte copy and byte compare in setIdentity and isIdentity.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// A determinant or scale length whose magnitude is at or below this counts as zero in inverse and
// decompose.
constexpr float kTolerance = 2e-37f;
}  // namespace

// The default constructor already gives the identity.
const Mat4 Mat4::IDENTITY;
const Mat4 Mat4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

Mat4::Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
           float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44) {
    set(m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44);
}

Mat4::Mat4(const float* mat) { set(mat); }

void Mat4::set(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
               float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44) {
    // The arguments come row by row and are transposed into storage: m14 (row 1, column 4) lands
    // in m[12], the x translation.
    m[0] = m11; m[1] = m21; m[2] = m31; m[3] = m41;
    m[4] = m12; m[5] = m22; m[6] = m32; m[7] = m42;
    m[8] = m13; m[9] = m23; m[10] = m33; m[11] = m43;
    m[12] = m14; m[13] = m24; m[14] = m34; m[15] = m44;
}

void Mat4::set(const float* mat) { std::memcpy(m, mat, sizeof m); }
void Mat4::setIdentity() { std::memcpy(m, kIdentity, sizeof m); }
void Mat4::setZero() { std::memset(m, 0, sizeof m); }
// A byte compare: an entry of -0.0f makes this false even though it equals 0.
bool Mat4::isIdentity() const { return std::memcmp(m, kIdentity, sizeof m) == 0; }

Mat4 Mat4::translationOf(float x, float y, float z) {
    // Starts as the identity, so only the translation column changes.
    Mat4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

void Mat4::createTranslation(const Vec3& t, Mat4* dst) { *dst = translationOf(t.x, t.y, t.z); }
void Mat4::createTranslation(float x, float y, float z, Mat4* dst) { *dst = translationOf(x, y, z); }
void Mat4::createScale(const Vec3& s, Mat4* dst) { createScale(s.x, s.y, s.z, dst); }

void Mat4::createScale(float x, float y, float z, Mat4* dst) {
    dst->setIdentity();
    dst->m[0] = x;
    dst->m[5] = y;
    dst->m[10] = z;
}

void Mat4::createRotation(const Quaternion& q, Mat4* dst) {
    // The products are doubled once here and reused across the entries. The result is a pure
    // rotation only for a unit quaternion; e.g. 90° about z, (0, 0, 0.7071, 0.7071), gives m[0]=0,
    // m[1]=1, m[4]=−1, m[5]=0, taking x onto y.
    float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
    float xx2 = q.x * x2, yy2 = q.y * y2, zz2 = q.z * z2;
    float xy2 = q.x * y2, xz2 = q.x * z2, yz2 = q.y * z2;
    float wx2 = q.w * x2, wy2 = q.w * y2, wz2 = q.w * z2;
    dst->m[0] = 1.0f - yy2 - zz2;
    dst->m[1] = xy2 + wz2;
    dst->m[2] = xz2 - wy2;
    dst->m[3] = 0.0f;
    dst->m[4] = xy2 - wz2;
    dst->m[5] = 1.0f - xx2 - zz2;
    dst->m[6] = yz2 + wx2;
    dst->m[7] = 0.0f;
    dst->m[8] = xz2 + wy2;
    dst->m[9] = yz2 - wx2;
    dst->m[10] = 1.0f - xx2 - yy2;
    dst->m[11] = 0.0f;
    dst->m[12] = dst->m[13] = dst->m[14] = 0.0f;
    dst->m[15] = 1.0f;
}

void Mat4::createRotation(const Vec3& axis, float angle, Mat4* dst) {
    createRotation(Quaternion(axis, angle), dst);
}

void Mat4::createRotationX(float angle, Mat4* dst) {
    dst->setIdentity();
    float c = std::cos(angle), s = std::sin(angle);
    dst->m[5] = c;
    // m[6] is row 3 of column 2, so the y axis goes to (0, c, s): at 90°, y turns onto z.
    dst->m[6] = s;
    dst->m[9] = -s;
    dst->m[10] = c;
}

void Mat4::createRotationY(float angle, Mat4* dst) {
    dst->setIdentity();
    float c = std::cos(angle), s = std::sin(angle);
    dst->m[0] = c;
    // x goes to (c, 0, −s) and z to (s, 0, c): at 90°, z turns onto x.
    dst->m[2] = -s;
    dst->m[8] = s;
    dst->m[10] = c;
}

void Mat4::createRotationZ(float angle, Mat4* dst) {
    dst->setIdentity();
    float c = std::cos(angle), s = std::sin(angle);
    dst->m[0] = c;
    // x goes to (c, s, 0): at 90°, x turns onto y.
    dst->m[1] = s;
    dst->m[4] = -s;
    dst->m[5] = c;
}

void Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst) {
    // The z axis points from target to eye, so the view looks down −z. The rows are the camera
    // axes, and the last column moves the eye to the origin.
    Vec3 zaxis = (eye - target).getNormalized();
    Vec3 xaxis = up.getNormalized().cross(zaxis).getNormalized();
    Vec3 yaxis = zaxis.cross(xaxis).getNormalized();
    dst->set(xaxis.x, xaxis.y, xaxis.z, -xaxis.dot(eye),
             yaxis.x, yaxis.y, yaxis.z, -yaxis.dot(eye),
             zaxis.x, zaxis.y, zaxis.z, -zaxis.dot(eye),
             0.0f, 0.0f, 0.0f, 1.0f);
}

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst) {
    float fn = 1.0f / (zFar - zNear);
    // Degrees become the half-angle in radians; factor is its cotangent, e.g. 90° gives tan 45° =
    // 1 and factor 1.
    float theta = fieldOfView * 0.5f * 3.14159265358979f / 180.0f;
    float divisor = std::tan(theta);
    // A zero tangent or zero aspect gives 0 entries instead of dividing by zero.
    float factor = divisor != 0.0f ? 1.0f / divisor : 0.0f;
    dst->setZero();
    dst->m[0] = aspectRatio != 0.0f ? factor / aspectRatio : 0.0f;
    dst->m[5] = factor;
    dst->m[10] = -(zFar + zNear) * fn;
    // Row 4 reads −z into w; with m[10] and m[14], z = −zNear ends at −1 and z = −zFar at +1 after
    // the divide.
    dst->m[11] = -1.0f;
    dst->m[14] = -2.0f * zFar * zNear * fn;
}

void Mat4::createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst) {
    float hw = width / 2.0f, hh = height / 2.0f;
    // Centres the volume on the origin: width 4 gives left −2 and right 2.
    createOrthographicOffCenter(-hw, hw, -hh, hh, zNear, zFar, dst);
}

void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                       float zFar, Mat4* dst) {
    dst->setZero();
    // Maps left..right and bottom..top onto −1..1, and z = −zNear..−zFar onto −1..1; e.g. x = left
    // gives 2l/(r−l) + (l+r)/(l−r) = −1.
    dst->m[0] = 2.0f / (right - left);
    dst->m[5] = 2.0f / (top - bottom);
    dst->m[10] = 2.0f / (zNear - zFar);
    dst->m[12] = (left + right) / (left - right);
    dst->m[13] = (top + bottom) / (bottom - top);
    dst->m[14] = (zNear + zFar) / (zNear - zFar);
    dst->m[15] = 1.0f;
}

namespace {
// The 2x2 minors of the upper (a) and lower (b) half, shared by the
// determinant and the inverse.
struct Minors {
    // The a values are 2x2 minors of the first two stored columns (m[0..7]) and the b values of
    // the last two (m[8..15]); each a pairs with its complementary b.
    float a0, a1, a2, a3, a4, a5;
    float b0, b1, b2, b3, b4, b5;
    explicit Minors(const float* m)
        : a0(m[0] * m[5] - m[1] * m[4]), a1(m[0] * m[6] - m[2] * m[4]), a2(m[0] * m[7] - m[3] * m[4]),
          a3(m[1] * m[6] - m[2] * m[5]), a4(m[1] * m[7] - m[3] * m[5]), a5(m[2] * m[7] - m[3] * m[6]),
          b0(m[8] * m[13] - m[9] * m[12]), b1(m[8] * m[14] - m[10] * m[12]), b2(m[8] * m[15] - m[11] * m[12]),
          b3(m[9] * m[14] - m[10] * m[13]), b4(m[9] * m[15] - m[11] * m[13]), b5(m[10] * m[15] - m[11] * m[14]) {}
    // Expands the determinant by complementary 2x2 minors, which uses 12 products for the minors
    // instead of a full cofactor expansion.
    float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};
}  // namespace

float Mat4::determinant() const { return Minors(m).determinant(); }

bool Mat4::inverse() {
    const Minors k(m);
    const float det = k.determinant();
    if (std::fabs(det) <= kTolerance) return false;

    // inv gets the adjugate (transposed cofactors) and is scaled by 1/det below; it is a separate
    // matrix because every entry reads the original m.
    Mat4 inv;
    inv.m[0] = m[5] * k.b5 - m[6] * k.b4 + m[7] * k.b3;
    inv.m[1] = -m[1] * k.b5 + m[2] * k.b4 - m[3] * k.b3;
    inv.m[2] = m[13] * k.a5 - m[14] * k.a4 + m[15] * k.a3;
    inv.m[3] = -m[9] * k.a5 + m[10] * k.a4 - m[11] * k.a3;
    inv.m[4] = -m[4] * k.b5 + m[6] * k.b2 - m[7] * k.b1;
    inv.m[5] = m[0] * k.b5 - m[2] * k.b2 + m[3] * k.b1;
    inv.m[6] = -m[12] * k.a5 + m[14] * k.a2 - m[15] * k.a1;
    inv.m[7] = m[8] * k.a5 - m[10] * k.a2 + m[11] * k.a1;
    inv.m[8] = m[4] * k.b4 - m[5] * k.b2 + m[7] * k.b0;
    inv.m[9] = -m[0] * k.b4 + m[1] * k.b2 - m[3] * k.b0;
    inv.m[10] = m[12] * k.a4 - m[13] * k.a2 + m[15] * k.a0;
    inv.m[11] = -m[8] * k.a4 + m[9] * k.a2 - m[11] * k.a0;
    inv.m[12] = -m[4] * k.b3 + m[5] * k.b1 - m[6] * k.b0;
    inv.m[13] = m[0] * k.b3 - m[1] * k.b1 + m[2] * k.b0;
    inv.m[14] = -m[12] * k.a3 + m[13] * k.a1 - m[14] * k.a0;
    inv.m[15] = m[8] * k.a3 - m[9] * k.a1 + m[10] * k.a0;
    const float s = 1.0f / det;
    for (float& v : inv.m) v *= s;
    *this = inv;
    return true;
}

Mat4 Mat4::getInversed() const {
    Mat4 r(*this);
    // The result of inverse is dropped, so a singular matrix comes back as an unchanged copy.
    r.inverse();
    return r;
}

void Mat4::transpose() { *this = getTransposed(); }

Mat4 Mat4::getTransposed() const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
    return r;
}

void Mat4::multiply(const Mat4& m1, const Mat4& m2, Mat4* dst) { *dst = m1 * m2; }

Mat4 Mat4::operator*(const Mat4& b) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            // Entry (row, c) is the dot product of this matrix's row with column c of b. Applied
            // to a point, a·b acts with b first and a second.
            r.m[c * 4 + row] = m[row] * b.m[c * 4] + m[4 + row] * b.m[c * 4 + 1] +
                               m[8 + row] * b.m[c * 4 + 2] + m[12 + row] * b.m[c * 4 + 3];
        }
    }
    return r;
}

Mat4 Mat4::operator+(const Mat4& b) const {
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = m[i] + b.m[i];
    return r;
}

Mat4 Mat4::operator-(const Mat4& b) const {
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = m[i] - b.m[i];
    return r;
}

// Bytewise: -0 and 0 differ, and identical NaN bit patterns compare equal.
bool Mat4::operator==(const Mat4& b) const { return std::memcmp(m, b.m, sizeof m) == 0; }

bool Mat4::decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const {
    if (translation) translation->set(m[12], m[13], m[14]);
    // Returns before any length or square-root work when only the translation is asked for.
    if (!scale && !rotation) return true;

    Vec3 xaxis(m[0], m[1], m[2]);
    Vec3 yaxis(m[4], m[5], m[6]);
    Vec3 zaxis(m[8], m[9], m[10]);
    float sx = xaxis.length(), sy = yaxis.length(), sz = zaxis.length();
    // A mirroring matrix has a negative determinant; the sign is put on z alone, so the rotation
    // left over is proper.
    if (determinant() < 0) sz = -sz;
    if (scale) scale->set(sx, sy, sz);
    if (!rotation) return true;

    // By now scale has already been written; only rotation is skipped.
    if (std::fabs(sx) < kTolerance || std::fabs(sy) < kTolerance || std::fabs(sz) < kTolerance) return false;
    xaxis = xaxis * (1.0f / sx);
    yaxis = yaxis * (1.0f / sy);
    zaxis = zaxis * (1.0f / sz);

    // For a rotation, diagonal + 1 = 4w². This branch is used when w is not near 0, e.g. the
    // identity gives trace 4, s = 0.25, w = 1 and x = y = z = 0.
    float trace = xaxis.x + yaxis.y + zaxis.z + 1.0f;
    if (trace > 1e-6f) {
        float s = 0.5f / std::sqrt(trace);
        rotation->w = 0.25f / s;
        rotation->x = (yaxis.z - zaxis.y) * s;
        rotation->y = (zaxis.x - xaxis.z) * s;
        rotation->z = (xaxis.y - yaxis.x) * s;
    } else if (xaxis.x > yaxis.y && xaxis.x > zaxis.z) {
        float s = 0.5f / std::sqrt(1.0f + xaxis.x - yaxis.y - zaxis.z);
        rotation->w = (yaxis.z - zaxis.y) * s;
        rotation->x = 0.25f / s;
        rotation->y = (yaxis.x + xaxis.y) * s;
        rotation->z = (zaxis.x + xaxis.z) * s;
    } else if (yaxis.y > zaxis.z) {
        float s = 0.5f / std::sqrt(1.0f + yaxis.y - xaxis.x - zaxis.z);
        rotation->w = (zaxis.x - xaxis.z) * s;
        rotation->x = (yaxis.x + xaxis.y) * s;
        rotation->y = 0.25f / s;
        rotation->z = (zaxis.y + yaxis.z) * s;
    } else {
        float s = 0.5f / std::sqrt(1.0f + zaxis.z - xaxis.x - yaxis.y);
        rotation->w = (xaxis.y - yaxis.x) * s;
        rotation->x = (zaxis.x + xaxis.z) * s;
        rotation->y = (zaxis.y + yaxis.z) * s;
        rotation->z = 0.25f / s;
    }
    return true;
}

void Mat4::scale(float x, float y, float z) {
    Mat4 s;
    createScale(x, y, z, &s);
    // Right-multiplied: the scale acts on points before the existing transform.
    multiply(s);
}

void Mat4::rotate(const Quaternion& q) {
    Mat4 r;
    createRotation(q, &r);
    multiply(r);
}

void Mat4::rotateX(float angle) {
    Mat4 r;
    createRotationX(angle, &r);
    multiply(r);
}

void Mat4::rotateY(float angle) {
    Mat4 r;
    createRotationY(angle, &r);
    multiply(r);
}

void Mat4::rotateZ(float angle) {
    Mat4 r;
    createRotationZ(angle, &r);
    multiply(r);
}

void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const {
    // Only the top three rows are used: w = 0 drops the translation, and there is no divide by w.
    // x, y and z arrive by value, so dst may be the source vector.
    dst->set(x * m[0] + y * m[4] + z * m[8] + w * m[12],
             x * m[1] + y * m[5] + z * m[9] + w * m[13],
             x * m[2] + y * m[6] + z * m[10] + w * m[14]);
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const {
    // Built in r first, because dst can be v itself when called from transformVector(Vec4*).
    Vec4 r(v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12],
           v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
           v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
           v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]);
    *dst = r;
}

Vec3 Mat4::operator*(const Vec3& v) const {
    Vec3 r;
    // w = 0, so the translation is not applied; transformPoint is the form that moves points.
    transformVector(v.x, v.y, v.z, 0.0f, &r);
    return r;
}

Vec4 Mat4::operator*(const Vec4& v) const {
    Vec4 r;
    transformVector(v, &r);
    return r;
}

}  // namespace mg
