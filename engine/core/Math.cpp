/*
 * Converts quaternions to Euler angles, builds them from directions and interpolates between them.
 * Inputs are expected to be unit length, and the building and blending functions normalize what
 * they compute. Because q and -q are the same rotation, blending and angle measurement first deal
 * with the sign of the dot product to follow the shorter way round.
 */
#include "engine/core/Math.h"

namespace engine {

namespace {
float WrapDegrees(float a) {
    // fmod keeps the sign of its input: 450 becomes 90, while -90 stays -90 and needs the addition
    // to reach 270.
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // fmod can land exactly on 360 after the addition for tiny negative inputs.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz. Work in double so exact angles (270, 90) read back exactly.
    double qx = x, qy = y, qz = z, qw = w;
    double sinX = 2.0 * (qw * qx - qy * qz);
    double ex, ey, ez;
    // Within about 0.08 degrees of straight up or down, y and z turn about the same axis and
    // cannot be told apart. The whole turn is given to y and z is set to 0.
    if (sinX > 0.999999) {
        ex = M_PI / 2.0;
        ey = 2.0 * std::atan2(qy, qw);
        ez = 0.0;
    } else if (sinX < -0.999999) {
        ex = -M_PI / 2.0;
        ey = 2.0 * std::atan2(qy, qw);
        ez = 0.0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0 * (qw * qy + qx * qz), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qw * qz + qx * qy), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    constexpr double r2d = 180.0 / M_PI;
    auto tidy = [](double deg) {
        // Snap values within float noise of a whole degree so 270 reads as 270, not 269.99998.
        double r = std::round(deg);
        if (std::fabs(deg - r) < 1e-4) deg = r;
        return WrapDegrees(static_cast<float>(deg));
    };
    return {tidy(ex * r2d), tidy(ey * r2d), tidy(ez * r2d)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // normalized() returns zero for a near-zero vector, which has no direction to look in.
    if (f.sqrMagnitude() < 1e-10f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Forward parallel to up: any right vector perpendicular to forward will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f);
    }
    r = r.normalized();
    // f and r are unit and perpendicular, so u is already unit length.
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component known to be large, which avoids dividing by
    // nearly zero. No rotation has trace 3, so s = 4 and w = 1; a half turn about y has trace -1
    // and takes the m11 branch, giving y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite vectors have a near-zero cross product, so any axis perpendicular to a serves. If a
    // lies along x, the first cross product vanishes and up is used.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and the last part is 1 + cos, which normalizes to the
    // half-angle form. At 90 degrees both are 1 and become 0.7071.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosom = Dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal rotations sinom approaches zero, so linear weights replace the division.
    if (cosom > 0.9995f) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = Dot(a, bIn) < 0.0f ? Quaternion{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
    // The straight blend cuts inside the unit sphere, hence the normalizing. Unlike Slerp, the
    // turning speed varies along the way.
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, hence the doubling below. Above the
    // threshold, about 0.16 degrees, the result is exactly 0.
    float d = std::fabs(Dot(a, b));
    if (d > 0.999999f) return 0.0f;
    return std::acos(Mathf::Min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is one third.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

}  // namespace engine
