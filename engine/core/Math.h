/*
 * Small value types for positions, rectangles and 2D transforms. TRS builds a matrix, the product
 * chains two of them, Apply maps a point and Inverse maps it back. Equality compares floats
 * exactly, without tolerance.
 */
#pragma once
#include <cmath>

namespace hueleaf {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// Axis-aligned rectangle: position of its lower-left corner and its size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both.
    [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scales first, then rotates counter-clockwise, then translates; the z parts are ignored. With
    // scale 2, 90 degrees and translation (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and
    // finally (5, 2).
    static Affine2D TRS(Vector3 translation, float degrees, Vector3 scale) {
        const float radians = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The right-hand transform applies first. If m moves x by 10 and n doubles it, m * n takes 3
    // to 16, while n * m takes it to 26.
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b,        m.b * n.a + m.d * n.b,        m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d,        m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    [[nodiscard]] Affine2D Inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens an axis, such as a scale of 0, has no inverse; the all-zero
        // result sends every point to the origin.
        if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace hueleaf
