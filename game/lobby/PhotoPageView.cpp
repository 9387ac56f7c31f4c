/*
 * Shows a traced page and carries the player's answer back to the asker through callbacks. Ask
 * stores the callbacks, paints the masks into one framed alpha picture and opens the dialog. A tap
 * on another step of detail locks the keep button and calls the retrace callback; ShowPage, called
 * with the new masks, unlocks it. Keeping, refusing, hiding, disabling or asking anew all pass
 * through Reply, which hands over the answer and forgets both callbacks.
 */
#include "game/lobby/PhotoPageView.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/ClickFeedback.h"

namespace hueleaf {
namespace {

// A step's position here is its button's position in Layout::detailButtons, so the two orders must
// stay the same.
constexpr std::array<PhotoTracer::Detail, 3> kSteps{PhotoTracer::Detail::Low, PhotoTracer::Detail::Medium,
                                                   PhotoTracer::Detail::High};
constexpr const char* kTracing = "Drawing the page again...";

// The frame round the page, in pixels of the template's canvas.
constexpr int kFrame = 6;

// The bounds start inside out, so a box that took nothing is Empty and the first mask sets all
// four sides. Right and bottom are exclusive: a 10 by 5 mask at (3, 4) gives x 3 to 13 and y 4 to
// 9.
struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    void Take(const PictureTemplateWriter::Placed& placed) {
        if (placed.Mask.width == 0 || placed.Mask.height == 0) return;
        x0 = std::min(x0, placed.X);
        y0 = std::min(y0, placed.Y);
        x1 = std::max(x1, placed.X + placed.Mask.width);
        y1 = std::max(y1, placed.Y + placed.Mask.height);
    }
    [[nodiscard]] bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

void Frame(PixelBuffer& page) {
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (x < kFrame || y < kFrame || x >= page.width - kFrame || y >= page.height - kFrame)
                page.bytes[static_cast<std::size_t>(y) * page.stride + x] = 255;
}

}  // namespace

PixelBuffer PhotoPageView::LinesOf(const LineArtTemplate::Masks& masks) {
    // The regions cover the page's paper, the outline its lines: together, the whole page.
    Box box;
    for (const auto& region : masks.Regions) box.Take(region);
    box.Take(masks.Outline);
    PixelBuffer page;
    if (box.Empty()) return page;
    // The margin on both sides keeps the frame off the lines: a box of 100 by 80 becomes a page of
    // 112 by 92.
    page.width = box.x1 - box.x0 + 2 * kFrame;
    page.height = box.y1 - box.y0 + 2 * kFrame;
    page.stride = page.width;
    page.bytes.assign(static_cast<std::size_t>(page.stride) * page.height, 0);
    const PixelBuffer& lines = masks.Outline.Mask;
    for (int y = 0; y < lines.height; ++y) {
        const auto from = lines.bytes.begin() + static_cast<std::ptrdiff_t>(y) * lines.stride;
        // From canvas to page: with box.x0 at 10 and the outline at X 12, its first column lands
        // at 12 - 10 + 6 = 8. The box took the outline too, so the offset is not negative. Rows
        // are copied singly because the strides may differ.
        const std::size_t to = static_cast<std::size_t>(masks.Outline.Y - box.y0 + kFrame + y) * page.stride +
                               static_cast<std::size_t>(masks.Outline.X - box.x0 + kFrame);
        std::copy(from, from + lines.width, page.bytes.begin() + static_cast<std::ptrdiff_t>(to));
    }
    Frame(page);
    return page;
}

void PhotoPageView::SetLayout(const Layout& layout) {
    _page = layout.page;
    _keep.SetButton(layout.keepButton);
    _no.SetButton(layout.noButton);
    for (std::size_t step = 0; step < kSteps.size(); ++step) _details[step].SetButton(layout.detailButtons[step]);
    _chosenFace = layout.chosenFace;
    _otherFace = layout.otherFace;
    _status = layout.status;
    // Remembered so that Mark can put the layout's words back after the tracing message; Ask does
    // the same with the question.
    _statusWords = layout.status != nullptr ? layout.status->GetText() : std::string();
    _question = layout.question;
    _questionWords = layout.question != nullptr ? layout.question->GetText() : std::string();
}

void PhotoPageView::OnEnable() {
    _keep.Bind([this] { OnKeepButtonClick(); });
    _no.Bind([this] { OnNoButtonClick(); });
    for (std::size_t step = 0; step < kSteps.size(); ++step)
        _details[step].Bind([this, detail = kSteps[step]] { OnDetailButtonClick(detail); });
}

void PhotoPageView::OnDisable() {
    _keep.Unbind();
    _no.Unbind();
    for (ButtonBinding& step : _details) step.Unbind();
    // A dialog that goes with its scene was never answered yes.
    Reply(false);
}

void PhotoPageView::Ask(const LineArtTemplate::Masks& masks, PhotoTracer::Detail detail, Answer answer,
                        Retrace retrace, const std::string& question) {
    // A question still open is let go: only one page is asked about at a time.
    Reply(false);
    // Stored after the Reply above, which would otherwise answer the new question with no at once.
    _answer = std::move(answer);
    _retrace = std::move(retrace);
    if (Text* text = _question.Get()) text->SetText(question.empty() ? _questionWords : question);
    for (ButtonBinding& step : _details)
        if (Button* button = step.Get()) button->GetGameObject()->SetActive(static_cast<bool>(_retrace));
    ShowPage(masks, detail);
    UIView::Show();
}

void PhotoPageView::ShowPage(const LineArtTemplate::Masks& masks, PhotoTracer::Detail detail) {
    SetLines(masks);
    Mark(detail, false);
}

void PhotoPageView::SetLines(const LineArtTemplate::Masks& masks) {
    Image* page = _page.Get();
    if (page == nullptr) return;
    PixelBuffer lines = LinesOf(masks);
    const bool any = lines.width > 0;
    page->SetSprite(any ? Sprite::Make("import/photo-page", std::move(lines)) : nullptr);
    // Without a sprite an image is a solid block.
    page->SetEnabled(any);
}

void PhotoPageView::OnDetailButtonClick(PhotoTracer::Detail detail) {
    // Mark sets _shown as soon as a trace is asked for, so a second tap on the same step does
    // nothing.
    if (detail == _shown || !_retrace) return;
    ClickFeedback::Play();
    Mark(detail, true);
    _retrace(detail);
}

void PhotoPageView::Mark(PhotoTracer::Detail detail, bool tracing) {
    _shown = detail;
    for (std::size_t step = 0; step < kSteps.size(); ++step)
        if (Button* button = _details[step].Get())
            if (auto* face = button->GetGameObject()->GetComponent<Image>())
                face->SetColor(kSteps[step] == detail ? _chosenFace : _otherFace);
    if (Button* keep = _keep.Get()) keep->SetInteractable(!tracing);
    if (Text* status = _status.Get()) status->SetText(tracing ? kTracing : _statusWords);
}

void PhotoPageView::OnKeepButtonClick() {
    ClickFeedback::Play();
    // Answered before hiding: once Reply has emptied _answer, a Reply(false) set off by the hide
    // finds nothing to call.
    Reply(true);
    UIView::Hide();
}

void PhotoPageView::OnNoButtonClick() {
    ClickFeedback::Play();
    Hide();
}

void PhotoPageView::Hide() {
    Reply(false);
    UIView::Hide();
}

void PhotoPageView::Reply(bool keep) {
    // The traced page is big: it is not held once answered.
    if (Image* page = _page.Get()) page->SetSprite(nullptr);
    _retrace = nullptr;
    // Taken out of the member before the call, so an answer that leads back here is not given
    // twice.
    if (Answer answer = std::exchange(_answer, nullptr)) answer(keep);
}

}  // namespace hueleaf
