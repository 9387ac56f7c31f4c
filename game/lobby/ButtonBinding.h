#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hueleaf {

// One button bound to one handler while its owner is active. Owners bind in OnEnable and unbind
// in OnDisable, so a hidden or destroyed screen never reacts to a tap. Copies (made when a cell
// template is instantiated) start unbound: the copy binds itself when it becomes active.
class ButtonBinding {
public:
    ButtonBinding() = default;
    ButtonBinding(const ButtonBinding& other) : _button(other._button) {}
    ButtonBinding& operator=(const ButtonBinding& other) {
        if (this != &other) {
            Unbind();
            _button = other._button;
        }
        return *this;
    }
    ~ButtonBinding() = default;

    void SetButton(Button* button) { _button = button; }
    [[nodiscard]] Button* Get() const { return _button.Get(); }

    void Bind(std::function<void()> handler) {
        Unbind();
        if (Button* button = _button.Get()) _handle = button->onClick.AddListener(std::move(handler));
    }
    void Unbind() {
        if (Button* button = _button.Get(); button && _handle != 0) button->onClick.RemoveListener(_handle);
        _handle = 0;
    }

private:
    Ref<Button> _button;
    Event<>::Handle _handle = 0;
};

}  // namespace hueleaf
