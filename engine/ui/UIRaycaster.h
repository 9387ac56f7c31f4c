#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace hueleaf {

class GameObject;
class Graphic;

// Finds what lies under a screen point, in the order the player sees it: the canvas with the
// highest sorting order first, and inside a canvas the graphic drawn last first.
class UIRaycaster {
public:
    // Every graphic hit, topmost first. A graphic counts when it is a raycast target, its own
    // shape is hit (alpha threshold included), the point is inside every mask and scroll viewport
    // above it, and no fade group above it lets raycasts through.
    [[nodiscard]] static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the point survives the clipping of every ancestor of `graphic`.
    [[nodiscard]] static bool InsideClips(const Graphic& graphic, Vector2 screenPoint);
    // The object's world rectangle cut by the masks and scroll viewports above it (what a player
    // can see of it); none when nothing of it is visible.
    [[nodiscard]] static std::optional<Rect> VisibleWorldRect(const GameObject& object);

private:
    [[nodiscard]] static bool IsHit(const Graphic& graphic, Vector2 screenPoint);
};

}  // namespace hueleaf
