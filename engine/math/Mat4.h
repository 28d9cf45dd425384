/*
 * Declares a 4x4 float matrix with its builders, algebra and vector transforms. Values are stored
 * column-major in the public array, while the 16-value constructor and set take rows. Builders
 * fill a caller's matrix, and in-place operations right-multiply, so each new step acts on points
 * before the transform already held. The transform functions differ only in w: 1 applies the
 * translation, 0 does not.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace mg {

// A 4x4 matrix in column-major storage: m[column * 4 + row], the translation
// in m[12], m[13], m[14].
class Mat4 {
public:
    // Public; readers index it directly, e.g. m[12..14] for the translation.
    float m[16];

    // The identity.
    constexpr Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    // Elements given row by row.
    Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
         float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44);
    // 16 floats in storage order.
    explicit Mat4(const float* mat);

    // Arguments in row order; stored transposed.
    void set(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
             float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44);
    // Copies 16 floats that must already be in column-major order.
    void set(const float* mat);
    void setIdentity();
    void setZero();
    bool isIdentity() const;

    // Every create function overwrites all 16 entries of dst.
    static void createTranslation(const Vec3& translation, Mat4* dst);
    static void createTranslation(float x, float y, float z, Mat4* dst);
    static void createScale(const Vec3& scale, Mat4* dst);
    static void createScale(float x, float y, float z, Mat4* dst);
    static void createRotation(const Quaternion& q, Mat4* dst);
    static void createRotation(const Vec3& axis, float angle, Mat4* dst);
    // Angles in radians, as passed to std::cos and std::sin.
    static void createRotationX(float angle, Mat4* dst);
    static void createRotationY(float angle, Mat4* dst);
    static void createRotationZ(float angle, Mat4* dst);
    static void createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst);
    // fieldOfView in degrees.
    static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst);
    static void createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst);
    static void createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                            float zFar, Mat4* dst);

    float determinant() const;
    // False (and unchanged) when the matrix is singular.
    bool inverse();
    // Returns an unchanged copy when the matrix is singular.
    Mat4 getInversed() const;
    void transpose();
    Mat4 getTransposed() const;
    // this = this · mat, so mat acts on points first.
    void multiply(const Mat4& mat) { *this = *this * mat; }
    // dst may be m1 or m2, since the product is computed before it is assigned.
    static void multiply(const Mat4& m1, const Mat4& m2, Mat4* dst);

    // Splits into scale, rotation and translation; false when a scale axis is 0
    // (then rotation is left as it was).
    bool decompose(Vec3* scale, Quaternion* rotation, Vec3* translation) const;
    // The result is dropped, since getting the scale alone cannot fail.
    void getScale(Vec3* scale) const { decompose(scale, nullptr, nullptr); }
    // False for a zero scale axis, leaving rotation as it was.
    bool getRotation(Quaternion* rotation) const { return decompose(nullptr, rotation, nullptr); }
    void getTranslation(Vec3* translation) const { decompose(nullptr, nullptr, translation); }

    // Right-multiplied, so the offset is in the matrix's own frame: on a scale-2 matrix,
    // translate(1, 0, 0) moves the origin to x = 2.
    void translate(float x, float y, float z) { multiply(translationOf(x, y, z)); }
    void translate(const Vec3& t) { translate(t.x, t.y, t.z); }
    void scale(float x, float y, float z);
    // Uniform scale on all three axes.
    void scale(float value) { scale(value, value, value); }
    void rotate(const Quaternion& q);
    void rotateX(float angle);
    void rotateY(float angle);
    void rotateZ(float angle);

    // Point: w = 1, so the translation applies. Vector: w = 0.
    void transformPoint(Vec3* point) const { transformVector(point->x, point->y, point->z, 1.0f, point); }
    void transformPoint(const Vec3& point, Vec3* dst) const { transformVector(point.x, point.y, point.z, 1.0f, dst); }
    void transformVector(Vec3* vector) const { transformVector(vector->x, vector->y, vector->z, 0.0f, vector); }
    void transformVector(const Vec3& vector, Vec3* dst) const { transformVector(vector.x, vector.y, vector.z, 0.0f, dst); }
    void transformVector(float x, float y, float z, float w, Vec3* dst) const;
    void transformVector(Vec4* vector) const { transformVector(*vector, vector); }
    void transformVector(const Vec4& vector, Vec4* dst) const;

    Mat4 operator*(const Mat4& mat) const;
    // The same as multiply, returning *this.
    Mat4& operator*=(const Mat4& mat) { return *this = *this * mat; }
    // Uses w = 0, so the translation is not applied.
    Vec3 operator*(const Vec3& v) const;
    Vec4 operator*(const Vec4& v) const;
    Mat4 operator+(const Mat4& mat) const;
    Mat4 operator-(const Mat4& mat) const;
    // Compares the bytes of all 16 entries.
    bool operator==(const Mat4& mat) const;
    bool operator!=(const Mat4& mat) const { return !(*this == mat); }

    static const Mat4 ZERO;
    static const Mat4 IDENTITY;

private:
    // The identity with x, y and z in the translation slots.
    static Mat4 translationOf(float x, float y, float z);
};

}  // namespace mg
