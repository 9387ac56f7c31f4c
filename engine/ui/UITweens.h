#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace hueleaf {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of UI properties. Each tween's target is the component it changes, so
// Tweens::Kill(component) stops it and destroying the component drops it.
class UITweens {
public:
    // A fade group's alpha.
    static Tween DOFade(CanvasGroup* group, float end, float duration);
    // A graphic's tint alpha (the rest of its colour stays as it is at each step).
    static Tween DOFade(Graphic* graphic, float end, float duration);
    static Tween DOColor(Graphic* graphic, const Color& end, float duration);
    static Tween DOFillAmount(Image* image, float end, float duration);
};

}  // namespace hueleaf
