#pragma once
#include "engine/tween/Ease.h"

namespace hueleaf {

// The curves of Ease: each maps time 0..1 to progress, 0 at 0 and 1 at 1 (Back and Elastic
// overshoot on the way).
class EaseCurve {
public:
    [[nodiscard]] static float Evaluate(Ease ease, float t);
};

}  // namespace hueleaf
