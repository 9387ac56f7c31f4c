#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/draw/PixelBuffer.h"
#include "game/base/UIView.h"
#include "game/linework/LineArtTemplate.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class Image;

// "Make a colouring page from this photo?": shows the page a dropped photo was traced into, its
// lines on paper, before anything is written, with a button to keep it and one (the back key's)
// to let it go.
class PhotoPageView : public UIView {
    HUELEAF_COMPONENT(PhotoPageView)
public:
    // The answer: true to keep the page.
    using Answer = std::function<void(bool keep)>;
    // Shows the page of `masks` (its lines in ink, in a frame the page's size) and asks; `answer`
    // is called once, with false too when the dialog is closed some other way.
    void Ask(const LineArtTemplate::Masks& masks, Answer answer);
    // The page's lines and frame as one alpha mask, the page's own size.
    [[nodiscard]] static PixelBuffer LinesOf(const LineArtTemplate::Masks& masks);

    void OnKeepButtonClick();
    void OnNoButtonClick();
    void Hide() override;

    struct Layout {
        Image* page = nullptr;
        Button* keepButton = nullptr;
        Button* noButton = nullptr;
    };
    void SetLayout(const Layout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using UIView::Show;
    void Reply(bool keep);

    Ref<Image> _page;
    ButtonBinding _keep;
    ButtonBinding _no;
    Answer _answer;
};

}  // namespace hueleaf
