/*
 * Measures where a screen's labels end up and turns what is wrong into readable messages.
 * Measure() rasterizes each visible label and maps its inked block to world space; Faults() runs
 * that result through the pill check and a pairwise overlap check. Contrast and size are judged
 * straight from the text components, with no rasterizing. The functions keep no state between
 * calls, and an empty list of messages means nothing was found.
 */
#include "tests/game/scenes/LabelExtents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/CairoSurface.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hueleaf::testing {
namespace {

// Walks up to the root, putting each parent's name in front, so the result reads from the top
// down, such as "Screen/Row/Label".
std::string PathOf(const GameObject& object) {
    std::string path = object.GetName();
    for (const GameObject* up = object.GetParent(); up; up = up->GetParent()) path = up->GetName() + "/" + path;
    return path;
}

// Maps two opposite corners and orders them again, so a mirrored parent still gives a positive
// size: a span of 0 to 10 under a scale of -1 becomes x -10, width 10. Two corners suffice while
// the transform moves, scales or mirrors without tilting.
Rect WorldBox(const RectTransform& rect, const Rect& own) {
    const Affine2D world = rect.LocalToWorld();
    const Vector2 a = world.Apply({own.x, own.y}), b = world.Apply({own.xMax(), own.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The columns of the mask that hold ink: a wrapped block is as wide as its wrap width, its
// lines are not.
std::pair<int, int> InkColumns(const CairoSurface& mask) {
    // Starts with first past the right edge and last before the left, so a mask without ink comes
    // back with last < first, which Measure() takes as nothing to place.
    int first = mask.Width(), last = -1;
    // Read as one byte per pixel, with rows set apart by the stride, which may be larger than the
    // width.
    const unsigned char* data = mask.Data();
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (data[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.Stride()) + static_cast<std::size_t>(x)] != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Boxes that just touch do not count, so lines stacked edge to edge raise no fault.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Same text with lower left corners under one world unit apart on both axes: 0.6 apart is the same
// face, 1.0 is not. Size is left out of the comparison.
bool SameFace(const LabelExtents::Label& a, const LabelExtents::Label& b) {
    return a.text->GetText() == b.text->GetText() && std::abs(a.box.x - b.box.x) < 1.0f && std::abs(a.box.y - b.box.y) < 1.0f;
}

}  // namespace

// The result can be shorter than the list of texts: inactive or empty labels, failed rasterizing
// and masks without ink are passed over. Positions are worked out in layout units and turned into
// world units last.
std::vector<LabelExtents::Label> LabelExtents::Measure(const GameObject& root, TextRasterizer& rasterizer,
                                                       float pixelsPerUnit) {
    std::vector<Label> labels;
    for (Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const RectTransform& rect = *text->GetRectTransform();
        const Rect own = rect.GetRect();
        // The same request the compositor makes at that scale.
        const float scale = pixelsPerUnit;
        TextRasterizer::Request request;
        request.text = text->GetText();
        // Rounded to whole pixels and kept at 1 or more: font size 40 at a scale of 1/3 gives
        // 13.33, so 13. This rounding is why a label can fit at one scale and not at another.
        request.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text->FontSize()) * scale)));
        request.bold = text->Bold();
        // Rounded down so that lines are not allowed more room than the label's rectangle: 100
        // units at 1/3 wrap at 33 pixels. A label that does not wrap passes 0.
        request.wrapWidth = text->Wrap() ? std::max(1, static_cast<int>(std::floor(own.width * scale))) : 0;
        request.alignX = HorizontalShare(text->Alignment());
        const auto mask = rasterizer.Rasterize(request);
        if (!mask) continue;
        const auto [firstInk, lastInk] = InkColumns(*mask);
        if (lastInk < firstInk) continue;
        // Placed as the compositor places the block; across, the ink; down, the line boxes.
        const float width = static_cast<float>(mask->Width()) / scale, height = static_cast<float>(mask->Height()) / scale;
        // The share splits the spare room: a block 120 wide in a rectangle of 200 with a share of
        // 0.5 starts 40 in. The whole block is aligned first and the ink's offset added after, or
        // narrow lines would shift.
        const float left = own.x + (own.width - width) * request.alignX;
        // Measured down from the upper edge, as y grows upwards: 60 units of spare height with a
        // share of 0.5 put the top 30 below the edge.
        const float top = own.yMax() - (own.height - height) * VerticalShareFromTop(text->Alignment());
        // The ink columns are inclusive, hence the + 1: first 3 and last 12 make 10 columns.
        const Rect block{left + static_cast<float>(firstInk) / scale, top - height,
                         static_cast<float>(lastInk - firstInk + 1) / scale, height};
        // Keeps a bare pointer to the text, so a Label must not outlive the screen it was measured
        // from.
        labels.push_back({text, PathOf(*text->GetGameObject()), WorldBox(rect, block)});
    }
    return labels;
}

// An empty string stands for no fault. It is also the answer when the direct parent has no image,
// since a label on a grandparent's image is not held to any pill.
std::string LabelExtents::Overflow(const Label& label) {
    const GameObject* parent = label.text->GetGameObject()->GetParent();
    const Image* pill = parent ? parent->GetComponent<Image>() : nullptr;
    if (!pill) return "";
    const Rect face = WorldBox(*parent->GetRectTransform(), parent->GetRectTransform()->GetRect());
    // Font size 40 keeps 12 units clear on either side. Up and down there is no padding but half a
    // unit of slack, because the box holds full line heights and not just the ink.
    const float pad = kSidePadding * static_cast<float>(label.text->FontSize());
    const bool fits = label.box.x >= face.x + pad && label.box.xMax() <= face.xMax() - pad &&
                      label.box.y >= face.y - 0.5f && label.box.yMax() <= face.yMax() + 0.5f;
    if (fits) return "";
    return "\"" + label.text->GetText() + "\" (" + label.path + ", " + std::to_string(static_cast<int>(label.box.width)) +
           " x " + std::to_string(static_cast<int>(label.box.height)) + ") does not fit its pill of " +
           std::to_string(static_cast<int>(face.width)) + " x " + std::to_string(static_cast<int>(face.height));
}

std::vector<std::string> LabelExtents::Faults(const GameObject& root, TextRasterizer& rasterizer,
                                              float pixelsPerUnit) {
    const std::vector<Label> labels = Measure(root, rasterizer, pixelsPerUnit);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (std::string overflow = Overflow(labels[i]); !overflow.empty()) faults.push_back(std::move(overflow));
        // Starts at i + 1, so a clashing pair is reported once and a label is not compared with
        // itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (Overlap(labels[i].box, labels[j].box) && !SameFace(labels[i], labels[j]))
                faults.push_back("\"" + labels[i].text->GetText() + "\" (" + labels[i].path + ") overlaps \"" +
                                 labels[j].text->GetText() + "\" (" + labels[j].path + ")");
    }
    return faults;
}

std::vector<std::string> LabelExtents::ContrastFaults(const GameObject& root, float minimum) {
    std::vector<std::string> faults;
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const GameObject* parent = text->GetGameObject()->GetParent();
        const Image* pill = parent ? parent->GetComponent<Image>() : nullptr;
        const Color face = pill ? pill->GetColor() : Color::White();
        if (text->GetColor() == Color::White() && face == Color::White()) continue;
        // The face comes from the image's tint alone, not from the pixels of its art. A ratio
        // exactly at the minimum passes.
        const float ratio = ColorUtility::ContrastRatio(text->GetColor(), face);
        if (ratio < minimum)
            faults.push_back("\"" + text->GetText() + "\" (" + PathOf(*text->GetGameObject()) + ") has " +
                             std::to_string(ratio) + ":1 against " + ColorUtility::ToHtmlStringRGB(face));
    }
    return faults;
}

std::vector<std::string> LabelExtents::SizeFaults(const GameObject& root, float pixelsPerUnit, float minimumPixels) {
    std::vector<std::string> faults;
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        // Includes the scale inherited from the parents, made positive for mirrored ones: font
        // size 30 at 0.5 pixels per unit under a scale of 0.8 is 12 px. Not rounded, unlike the
        // size handed to the rasterizer.
        const float pixels = static_cast<float>(text->FontSize()) * pixelsPerUnit * std::abs(text->GetRectTransform()->LossyScale().y);
        if (pixels < minimumPixels)
            faults.push_back("\"" + text->GetText() + "\" (" + PathOf(*text->GetGameObject()) + ") is " +
                             std::to_string(pixels) + " px");
    }
    return faults;
}

}  // namespace hueleaf::testing
