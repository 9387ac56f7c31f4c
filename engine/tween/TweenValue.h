#pragma once
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace hueleaf {

// How each tweenable type moves from a start by a fraction of its change. Integers round to the
// nearest whole value, halves to even.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float At(float start, float end, float p) { return start + (end - start) * p; }
};

template <>
struct TweenValue<int> {
    static int At(int start, int end, float p) {
        const double exact = static_cast<double>(start) + (static_cast<double>(end) - start) * p;
        return static_cast<int>(std::nearbyint(exact));
    }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 At(Vector2 start, Vector2 end, float p) { return start + (end - start) * p; }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 At(Vector3 start, Vector3 end, float p) { return start + (end - start) * p; }
};

template <>
struct TweenValue<Color> {
    static Color At(Color start, Color end, float p) {
        return {start.r + (end.r - start.r) * p, start.g + (end.g - start.g) * p,
                start.b + (end.b - start.b) * p, start.a + (end.a - start.a) * p};
    }
};

template <class T>
concept Tweenable = requires(T a, T b, float p) {
    { TweenValue<T>::At(a, b, p) };
};

}  // namespace hueleaf
