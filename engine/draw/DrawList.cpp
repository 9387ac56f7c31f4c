/*
 * Appends entries in drawing order, each helper setting the fields its kind needs and leaving the
 * rest at their defaults for the caller to adjust. Nothing here checks that pushes and pops
 * balance; that is up to the caller.
 */
#include "engine/draw/DrawList.h"

namespace hueleaf {

DrawCommand& DrawList::Add(DrawOp op) {
    // The reference points into the vector, so a later append may invalidate it. Finish one entry
    // before adding the next.
    DrawCommand& command = _commands.emplace_back();
    command.op = op;
    return command;
}

DrawCommand& DrawList::AddImage(const Affine2D& transform, const Rect& rect, std::shared_ptr<const Sprite> sprite,
                                const Color& tint) {
    DrawCommand& command = Add(DrawOp::Image);
    command.transform = transform;
    command.rect = rect;
    command.sprite = std::move(sprite);
    command.color = tint;
    return command;
}

DrawCommand& DrawList::AddText(const Affine2D& transform, const Rect& rect, std::string text, float fontSize,
                               const Color& color) {
    DrawCommand& command = Add(DrawOp::Text);
    command.transform = transform;
    command.rect = rect;
    command.text = std::move(text);
    command.fontSize = fontSize;
    command.color = color;
    return command;
}

void DrawList::PushClip(const Affine2D& transform, const Rect& rect) {
    DrawCommand& command = Add(DrawOp::PushClip);
    command.transform = transform;
    command.rect = rect;
}

DrawCommand& DrawList::PushMask(const Affine2D& transform, const Rect& rect, std::shared_ptr<const Sprite> sprite) {
    DrawCommand& command = Add(DrawOp::PushMask);
    command.transform = transform;
    command.rect = rect;
    command.sprite = std::move(sprite);
    return command;
}

// Carries no geometry: which clip or mask it ends follows from its place in the list.
void DrawList::Pop() { Add(DrawOp::Pop); }

}  // namespace hueleaf
