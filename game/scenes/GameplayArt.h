#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace hueleaf {

class Button;
class GameObject;
class Image;
class Sprite;
class Text;

// The colouring scene's drawing vocabulary: its sprites by short name and the few kinds of control
// its screens are made of, so that every screen of the scene looks like one family.
class GameplayArt {
public:
    // "undo" is ui/gameplay/undo.
    [[nodiscard]] static std::shared_ptr<const Sprite> Get(const std::string& name);
    // Starts decoding the colouring screen's art on a thread, so choosing a picture does not wait
    // for it.
    static void DecodeAhead();
    static Image* AddSprite(const std::string& name, GameObject* parent, const std::string& sprite,
                            const Color& tint = Color::White());
    // A round, tinted button with a white icon in its middle.
    static Button* AddRoundButton(const std::string& name, GameObject* parent, const std::string& icon,
                                  const Color& face, float size);
    // A pill-shaped, tinted button with a label.
    static Button* AddPillButton(const std::string& name, GameObject* parent, const std::string& label,
                                 const Color& face, int fontSize = 48);
    static Text* AddLabel(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                          const Color& color, bool bold = true);

    // The scene's palette of interface colours.
    static Color Rose();
    static Color Plum();
    static Color Mint();
    static Color Sky();
    static Color Sun();
    static Color Ink();
};

}  // namespace hueleaf
