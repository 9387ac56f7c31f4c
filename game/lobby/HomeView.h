#pragma once
#include "engine/core/Ref.h"
#include "game/base/UIView.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

// The lobby's first screen: one way to the gallery, one to the saved works. It stays underneath
// the list screen; the layout binds its buttons.
class HomeView : public UIView {
    HUELEAF_COMPONENT(HomeView)
public:
    void OnColoringButtonClicked();
    void OnMyWorkButtonClicked();
    // Also shows the start-up's notice, once, in the lobby's message pill.
    void Show() override;

    // Set in the layout (which binds them to the handlers above).
    void SetLayout(Button* coloringButton, Button* myWorkButton);

private:
    void OpenPictureSelect(bool showMyWork);

    Ref<Button> _coloringButton;
    Ref<Button> _myWorkButton;
};

}  // namespace hueleaf
