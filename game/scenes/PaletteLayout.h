#pragma once

namespace hueleaf {

class BaseColorButtonManager;
class ColorSlider;
class GameObject;
class SelectedColorImage;
class VariantColorButtonManager;

// The tray under the picture: the colour-group row, the eight shade buttons, the swatch and the
// shade slider.
class PaletteLayout {
public:
    static constexpr int kShadeButtons = 8;
    // Reference pixels from the top of the screen.
    static constexpr float kTrayTop = 1200.0f;
    static constexpr float kGroupRowTop = 1250.0f;
    static constexpr float kGroupRowHeight = 110.0f;
    static constexpr float kShadeRowTop = 1392.0f;
    static constexpr float kSliderRowTop = 1560.0f;
    static constexpr float kShadeSize = 112.0f;
    static constexpr float kShadeLeft = 36.0f;
    static constexpr float kShadeStep = 128.0f;
    static constexpr float kGroupWidth = 200.0f;
    static constexpr float kGroupPadding = 24.0f;
    static constexpr float kGroupSpacing = 16.0f;

    struct Parts {
        BaseColorButtonManager* Groups = nullptr;
        VariantColorButtonManager* Shades = nullptr;
        SelectedColorImage* Swatch = nullptr;
        ColorSlider* Slider = nullptr;
    };
    static Parts Build(GameObject* screen);

private:
    static BaseColorButtonManager* BuildGroupRow(GameObject* screen);
    static VariantColorButtonManager* BuildShadeRow(GameObject* screen);
    static SelectedColorImage* BuildSwatch(GameObject* screen);
    static ColorSlider* BuildSlider(GameObject* screen);
};

}  // namespace hueleaf
