#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/PictureTheme.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class Image;

// One tab of the gallery's theme row. It only says which theme it stands for; the controller
// decides what that means.
class ThemeSelectButton : public Component {
    HUELEAF_COMPONENT(ThemeSelectButton)
public:
    Event<PictureTheme> OnClick;

    void OnButtonClick();
    // The highlight marker's object on / off.
    void HighLight();
    void Normalize();

    [[nodiscard]] PictureTheme Theme() const { return _theme; }

    // Set in the layout.
    void SetLayout(PictureTheme theme, Image* selectedImage, Button* button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PictureTheme _theme = PictureTheme::All;
    Ref<Image> _selectedImage;
    ButtonBinding _button;
};

}  // namespace hueleaf
