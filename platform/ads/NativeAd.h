#pragma once
#include <memory>
#include <string>

#include "engine/draw/Sprite.h"

namespace hueleaf {

class GameObject;

// One loaded native ad: its creative's parts, and the registration of the game's elements that
// show them, so the service can count the impression (the first frame a registered element is on
// screen) and clicks (a tap on a registered element). Main thread only.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    [[nodiscard]] virtual std::shared_ptr<const Sprite> GetIconTexture() = 0;
    [[nodiscard]] virtual std::shared_ptr<const Sprite> GetAdChoicesLogoTexture() = 0;
    [[nodiscard]] virtual std::string GetHeadlineText() = 0;
    [[nodiscard]] virtual std::string GetAdvertiserText() = 0;
    [[nodiscard]] virtual std::string GetCallToActionText() = 0;

    // True when the element was registered.
    virtual bool RegisterIconImageGameObject(GameObject& element) = 0;
    virtual bool RegisterAdChoicesLogoGameObject(GameObject& element) = 0;
    virtual bool RegisterHeadlineTextGameObject(GameObject& element) = 0;
    virtual bool RegisterCallToActionGameObject(GameObject& element) = 0;
    virtual bool RegisterAdvertiserTextGameObject(GameObject& element) = 0;
};

}  // namespace hueleaf
