#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/draw/PixelBuffer.h"
#include "game/base/UIView.h"
#include "game/linework/LineArtTemplate.h"
#include "game/linework/PhotoTracer.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class Image;
class Text;

// "Make a colouring page from this photo?": shows the page a dropped photo was traced into, its
// lines on paper, before anything is written, with a button to keep it and one (the back key's)
// to let it go, and three steps of detail to trace it with again. A drawing with too many areas
// is shown the same way, its smallest joined, under a question of its own and without the steps.
class PhotoPageView : public UIView {
    HUELEAF_COMPONENT(PhotoPageView)
public:
    // The answer: true to keep the page.
    using Answer = std::function<void(bool keep)>;
    // Another step of detail asked for: the page is to be traced again and shown (ShowPage).
    using Retrace = std::function<void(PhotoTracer::Detail detail)>;
    // Shows the page of `masks`, traced at `detail` (its lines in ink, in a frame the page's size)
    // and asks; `answer` is called once, with false too when the dialog is closed some other way.
    // Without `retrace` the steps of detail are not shown; `question` replaces the layout's one.
    void Ask(const LineArtTemplate::Masks& masks, PhotoTracer::Detail detail, Answer answer, Retrace retrace = {},
             const std::string& question = {});
    // The page traced again at `detail`; it can be kept again.
    void ShowPage(const LineArtTemplate::Masks& masks, PhotoTracer::Detail detail);
    // The page's lines and frame as one alpha mask, the page's own size.
    [[nodiscard]] static PixelBuffer LinesOf(const LineArtTemplate::Masks& masks);

    void OnKeepButtonClick();
    void OnNoButtonClick();
    void OnDetailButtonClick(PhotoTracer::Detail detail);
    void Hide() override;

    struct Layout {
        Image* page = nullptr;
        Button* keepButton = nullptr;
        Button* noButton = nullptr;
        // Low, medium and high.
        std::array<Button*, 3> detailButtons{};
        // The face of the step shown and of the others.
        Color chosenFace;
        Color otherFace;
        // The line under the page: the layout's words, or that the page is being traced again.
        Text* status = nullptr;
        Text* question = nullptr;
    };
    void SetLayout(const Layout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using UIView::Show;
    void Reply(bool keep);
    // Marks the step shown; while `tracing` the page cannot be kept (it is about to change).
    void Mark(PhotoTracer::Detail detail, bool tracing);
    void SetLines(const LineArtTemplate::Masks& masks);

    Ref<Image> _page;
    ButtonBinding _keep;
    ButtonBinding _no;
    std::array<ButtonBinding, 3> _details;
    Color _chosenFace;
    Color _otherFace;
    Ref<Text> _status;
    std::string _statusWords;
    Ref<Text> _question;
    std::string _questionWords;
    Answer _answer;
    Retrace _retrace;
    PhotoTracer::Detail _shown = PhotoTracer::Detail::Medium;
};

}  // namespace hueleaf
