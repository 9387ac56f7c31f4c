#pragma once
#include <vector>

#include "engine/draw/DrawCommand.h"

namespace hueleaf {

// The frame's drawing, back to front. Built anew every frame by whoever walks the scene (the UI
// walker in the game); the compositor compares it with the previous frame's list to find what
// changed. Push and Pop entries must balance.
class DrawList {
public:
    void Clear() { _commands.clear(); }
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return _commands; }
    [[nodiscard]] std::size_t Size() const { return _commands.size(); }
    [[nodiscard]] bool Empty() const { return _commands.empty(); }

    // Appends an entry and returns it for the caller to fill in.
    DrawCommand& Add(DrawOp op);
    // A tinted sprite (none: a plain rectangle) covering `rect`.
    DrawCommand& AddImage(const Affine2D& transform, const Rect& rect, std::shared_ptr<const Sprite> sprite,
                          const Color& tint);
    DrawCommand& AddText(const Affine2D& transform, const Rect& rect, std::string text, float fontSize,
                         const Color& color);
    void PushClip(const Affine2D& transform, const Rect& rect);
    DrawCommand& PushMask(const Affine2D& transform, const Rect& rect, std::shared_ptr<const Sprite> sprite);
    void Pop();
    // Drops the entries from `size` on (a clip that turned out to hold nothing).
    void Truncate(std::size_t size) {
        if (size < _commands.size()) _commands.resize(size);
    }

private:
    std::vector<DrawCommand> _commands;
};

}  // namespace hueleaf
