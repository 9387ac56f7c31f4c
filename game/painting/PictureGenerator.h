#pragma once
#include "engine/core/Component.h"

namespace hueleaf {

class GameObject;
class RectTransform;

// Turns a raw picture (a root whose children are the region images, in drawing order, followed by
// the outline image) into a picture template. Added to the raw root and run once when the
// template is made; it removes itself when done.
class PictureGenerator : public Component {
    HUELEAF_COMPONENT(PictureGenerator)
public:
    // Adds Picture, sets up every region as a layer (id = its child index) and the outline as
    // not taking taps, then centres the children and sizes the root around them.
    void Generator();
    // The finishing step of every picture template: runs the generator on a raw picture.
    static void Finish(GameObject& rawPicture);
    // Sizes `parent` to the bounding box of its direct children and centres them on it.
    static void FitParentToChildren(RectTransform& parent);
};

}  // namespace hueleaf
