#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/UIView.h"

namespace hueleaf {

class Button;

// The game's own consent form: personalised ads allowed or not, with a short privacy text. The
// player's choice goes to the consent service, which keeps it, and the form closes. It stays until
// answered: while it is up it takes the back key without acting, so nothing below it (a
// full-screen ad, a screen) is reached.
class ConsentFormView : public UIView {
    HUELEAF_COMPONENT(ConsentFormView)
public:
    // Called once the player has chosen; an empty text means no error.
    using Closed = std::function<void(const std::string& error)>;

    // Shows the form; `closed` runs when the player has chosen.
    void ShowForm(Closed closed);
    void OnAllowClick();
    void OnDenyClick();

    struct Layout {
        Button* allowButton = nullptr;
        Button* denyButton = nullptr;
        // Where the form stands among the back key's layers: its drawing order.
        int backKeyOrder = 0;
    };
    void SetLayout(const Layout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Decide(bool personalisedAdsAllowed);

    Ref<Button> _allowButton;
    Ref<Button> _denyButton;
    Event<>::Handle _allowHandle = 0;
    Event<>::Handle _denyHandle = 0;
    int _backKeyOrder = 0;
    std::uint64_t _backKeyHandler = 0;
    Closed _closed;
};

}  // namespace hueleaf
