/*
 * Provides the value types and helpers for vectors, rotations, colours, rectangles and
 * interpolation. Angles are passed in and out in degrees and become radians only around the
 * trigonometric calls. Euler builds a Quat from three AxisAngle turns, multiplication combines
 * rotations, Rotate applies one to a vector and EulerAngles reads the angles back. The rotation
 * code relies on unit quaternions, and none of these operators normalises its result.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares components exactly, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        float l = Length();
        // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing, so
        // the result is not always of unit length.
        return l > 1e-6f ? *this / l : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // The unsigned angle between two vectors in degrees, 0 when either has no length.
    static float Angle(Vec2 a, Vec2 b);
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is wanted, with z at 0. The way back is
    // xy(), which drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y, {1,0,0} and {0,1,0}, gives {0,0,1}, and swapping them flips the
    // sign.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // Unlike the float Lerp below, t is not clamped: 1.5 goes half the span beyond b.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Unit quaternion rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    // The axis must have unit length, or the result is no unit quaternion. A turn of 90 degrees
    // about y gives y and w of about 0.7071 each.
    static Quat AxisAngle(Vec3 axis, float degrees) {
        float half = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(half);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    // Rotation by z, then x, then y (degrees), the usual order for euler angles.
    static Quat Euler(float ex, float ey, float ez) {
        // The rightmost factor acts first, so the product is written in the reverse of the order
        // of turns.
        return AxisAngle({0, 1, 0}, ey) * AxisAngle({1, 0, 0}, ex) * AxisAngle({0, 0, 1}, ez);
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // This is the conjugate, which equals the inverse only at unit length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        // Gives q * v * inverse(q) with two cross products. For 90 degrees about z and v =
        // {1,0,0}, t is {0,1.414,0}, t * w is {0,1,0} and the last cross is {-1,0,0}, which add up
        // to {0,1,0}.
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    // EulerAngles().y alone, for the hot checks of which way a unit faces.
    float EulerY() const;
    bool ApproxEquals(Quat o, float eps = 1e-4f) const {
        // The absolute value is needed because q and -q are the same rotation. The dot is the
        // cosine of half the angle between them, so the default eps accepts about 1.6 degrees.
        float d = std::abs(x * o.x + y * o.y + z * o.z + w * o.w);
        return d > 1.0f - eps;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    // A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    // Clamping keeps the result between a and b: Lerp(10, 20, 1.5) gives 20.
    return a + (b - a) * Clamp01(t);
}
// One step of a critically damped spring from `current` towards `target`, reaching it in about
// `smoothTime` seconds without overshoot; `velocity` carries the spring's state between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
inline float MoveTowards(float current, float target, float maxDelta) {
    // Lands on the target rather than stepping over it: with maxDelta 3, going to 10, 9 gives 10
    // and 0 gives 3. A negative maxDelta moves away.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine
