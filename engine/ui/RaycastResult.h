#pragma once

namespace hueleaf {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    // The canvas the graphic is drawn in (the one that sorts it).
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
};

}  // namespace hueleaf
