#pragma once
// 4x4 matrices in column-major order (as OpenGL reads them). Points are columns: M * p.
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

struct Matrix4x4 {
    /// m[column * 4 + row].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    /// Affine transform of a point (w = 1), with the perspective divide when w is not 1.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform of a point, ignoring the projective row.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    /// General inverse; a singular matrix gives the identity.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
    /// Right-handed clip space from a left-handed view (+z forward), depth -1..1.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

/// The box around `b` after `m` (all eight corners transformed).
Bounds TransformBounds(const Bounds& b, const Matrix4x4& m);

}  // namespace engine
