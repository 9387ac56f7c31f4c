#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"

namespace hueleaf {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The lobby screens' shared look: the art in assets/ui/lobby, the ink and accent colours the
// colouring screen uses, and the few control shapes every lobby screen is made of.
class LobbyLayoutKit {
public:
    // Colours of the lobby's palette.
    [[nodiscard]] static Color Ink();      // headings and labels on paper
    [[nodiscard]] static Color Rose();     // main actions
    [[nodiscard]] static Color Sky();      // second actions
    [[nodiscard]] static Color Mist();     // quiet actions
    [[nodiscard]] static Color Gold();     // the rate action

    // "ui/lobby/<name>".
    [[nodiscard]] static std::shared_ptr<const Sprite> Art(const std::string& name);
    // An image showing a sprite at the given rectangle from the parent's top-left.
    static Image* ArtImage(const std::string& name, GameObject* parent, std::shared_ptr<const Sprite> sprite,
                           const Color& tint);
    // A full-screen backdrop that also swallows taps meant for the screens beneath; on a
    // landscape screen it covers the bands beside the portrait layout too.
    static Image* Backdrop(GameObject* root, const std::string& art, const Color& tint);
    // A round icon button: a tinted disc with a white icon.
    static Button* IconButton(const std::string& name, GameObject* parent, const std::string& icon, const Color& disc);
    // A pill button with a bold white label.
    static Button* PillButton(const std::string& name, GameObject* parent, const std::string& label, const Color& face,
                              int fontSize = 56);
    // A label that takes no taps.
    static Text* Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                       const Color& color, bool bold = false);
    // The no-network band near the bottom of the screen (icon, message, settings button); the
    // button it returns opens the network settings.
    static Button* NoInternetBand(GameObject* parent);
    // Centred on the parent, for rectangles that scale or are captured about their centre.
    static void PlaceCentred(RectTransform& rect, float centreX, float centreY, float width, float height);
    // A dialog title centred in the header band of the "panel" art (the band is its top 17%,
    // stretched with the panel), `width` wide and clear of the band's lower edge.
    static void PlaceInHeaderBand(RectTransform& title, float panelHeight, float width);
};

}  // namespace hueleaf
