#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class Image;

// An on/off control with two looks. It does not flip itself: a tap gives feedback and tells the
// owner, who acts and then sets IsOn to what really happened.
class SwitchButton : public Component {
    HUELEAF_COMPONENT(SwitchButton)
public:
    Event<> onClick;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void OnClick();

    // Set in the layout.
    void SetSprites(std::shared_ptr<const Sprite> onSprite, std::shared_ptr<const Sprite> offSprite);

    void DescribeState(StateWriter& writer) const override;

protected:
    // Creation: the image and button on the same object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isOn = false;
    std::shared_ptr<const Sprite> _onSprite;
    std::shared_ptr<const Sprite> _offSprite;
    Ref<Image> _image;
    ButtonBinding _button;
};

}  // namespace hueleaf
