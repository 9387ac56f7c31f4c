#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/ColorGroupConfig.h"

namespace hueleaf {

class Button;
class GameObject;
class Text;

// One colour-group button of the palette, labelled with the group's name. It decides nothing
// itself: it announces the pick, and the colouring screen and the tutorial act on it.
class BaseColorButton : public Component {
    HUELEAF_COMPONENT(BaseColorButton)
public:
    // Raised when any colour-group button is pressed or selected by code.
    static inline Event<BaseColorButton*> Clicked;

    [[nodiscard]] const ColorGroupConfig& Config() const { return _config; }

    void Init(const ColorGroupConfig& config);
    void OnSelfClick();
    void Highlight();
    void Normalize();
    [[nodiscard]] bool IsHighlighted() const;

    // Set in the layout.
    void SetLabels(Text* colorName, Text* selectedColorName);
    void SetSelectedImage(GameObject* selectedImage) { _selectedImage = selectedImage; }

    void DescribeState(StateWriter& writer) const override;

protected:
    void Awake() override;
    // The button's press reaches OnSelfClick only while this button is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    ColorGroupConfig _config;
    Ref<Text> _colorNameTMP;
    Ref<Text> _selectedColorNameTMP;
    Ref<GameObject> _selectedImage;
    Ref<Button> _button;
    std::uint64_t _clickBinding = 0;
};

}  // namespace hueleaf
