#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, so that `{column * 32, 0.5f}` needs no casts.
    template <class X, class Y>
    constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue))
    {
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }
};

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h))
    {
    }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h) : Rect(Vec2{left, bottom}, Size{w, h})
    {
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// Edges count, here and in `intersects`.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

/// Sides of a box, such as those that a backdrop carries out to the window's edges.
struct Edges {
    bool left = false, right = false, bottom = false, top = false;

    static constexpr Edges all() { return {true, true, true, true}; }
    static constexpr Edges upAndDown() { return {false, false, true, true}; }
    constexpr bool any() const { return left || right || bottom || top; }
    constexpr bool operator==(const Edges&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// A flattened map has no inverse; its stand-in sends every point far away, so that nothing is hit.
    Transform inverse() const;
};

template <class T>
constexpr T mix(T from, T to, float share)
{
    return share == 1 ? to : static_cast<T>(from + (to - from) * share);
}

} // namespace engine
