/*
 * Wraps component properties as getter and setter pairs for Tweens::To. The lambdas capture the
 * plain component pointer, so it must be valid whenever the tween calls them.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hueleaf {

Tween UITweens::DOFade(CanvasGroup* group, float end, float duration) {
    return Tweens::To<float>(
        group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, end, duration);
}

Tween UITweens::DOFade(Graphic* graphic, float end, float duration) {
    return Tweens::To<float>(
        graphic, [graphic] { return graphic->GetColor().a; },
        [graphic](float alpha) {
            // Reading the current colour at each step lets other code change red, green or blue
            // during the fade. A DOColor tween on the same graphic writes alpha too, so the two
            // would compete for it.
            Color color = graphic->GetColor();
            color.a = alpha;
            graphic->SetColor(color);
        },
        end, duration);
}

Tween UITweens::DOColor(Graphic* graphic, const Color& end, float duration) {
    return Tweens::To<Color>(
        graphic, [graphic] { return graphic->GetColor(); }, [graphic](Color color) { graphic->SetColor(color); }, end,
        duration);
}

Tween UITweens::DOFillAmount(Image* image, float end, float duration) {
    return Tweens::To<float>(
        image, [image] { return image->FillAmount(); }, [image](float amount) { image->SetFillAmount(amount); }, end,
        duration);
}

}  // namespace hueleaf
