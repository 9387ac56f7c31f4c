#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

namespace hueleaf {

class GameplayController;
class Picture;
class PictureLayer;

// Sits on the picture area of the colouring screen, under the layers: a tap that reaches it hit no
// layer (it fell on an outline line with nothing painted beneath, or just beside a small region).
// Such a tap goes to the region the player meant: the one a tap would have reached at the nearest
// point within a few pixels of the finger. The reach is fixed on the screen, so the further the
// picture is zoomed in, the less of the picture it covers. A tap farther than that from every
// region still does nothing.
class PictureTapAssist : public Component, public IPointerClickHandler {
    HUELEAF_COMPONENT(PictureTapAssist)
public:
    // The reach in reference pixels (the portrait layout's), about a fingertip's edge.
    static constexpr float kRadiusReference = 12.0f;

    // The reach in screen pixels on the screen as it is now.
    [[nodiscard]] static float RadiusPixels();
    // The layer that a tap would reach at the point nearest `screen` (within `radius` screen
    // pixels) where any tappable layer of the picture is hit, the topmost one there; none when no
    // layer can be tapped that close.
    [[nodiscard]] static PictureLayer* FindNearestLayer(const Picture& picture, Vector2 screen, float radius);

    void OnPointerClick(PointerEventData& eventData) override;

    // Set in the layout: the screen whose picture is being coloured.
    void SetScreen(GameplayController* screen) { _screen = screen; }

private:
    Ref<GameplayController> _screen;
};

}  // namespace hueleaf
