#pragma once
#include "engine/core/Ref.h"
#include "game/base/UIView.h"

namespace hueleaf {

class Image;
class Text;

// The start-up screen: a bar and a percentage that fill over the start-up time.
class InitView : public UIView {
    HUELEAF_COMPONENT(InitView)
public:
    using UIView::Show;
    // Shows the screen and starts the bar over `initTime` seconds.
    void Show(float initTime);
    // The bar fills from empty to full and the label counts 0% to 100% over `animLength`, in step.
    void PlayLoadingBarAnimation(float animLength);

    // The label text for a percentage: eight spaces, the number, "%".
    [[nodiscard]] static std::string PercentText(int percent);

    // Set in the layout.
    void SetLoadingBar(Image* loadingBar);
    void SetLoadingPercentTMP(Text* label);

private:
    Ref<Image> _loadingBar;
    Ref<Text> _loadingPercentTMP;
};

}  // namespace hueleaf
