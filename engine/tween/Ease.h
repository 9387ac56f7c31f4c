#pragma once

namespace hueleaf {

// Shapes of a tween's progress over its time. OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    InOutSine,
    OutSine,
    OutElastic,
    OutBounce,
};

}  // namespace hueleaf
