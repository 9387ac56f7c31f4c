/*
 * Shows the consent form and carries out the player's choice. ShowForm stores the callback, both
 * buttons lead to Decide, and Decide records the choice, applies it, hides the form and then runs
 * the callback. Button and back-key handlers are attached only while the component is enabled.
 */
#include "game/analytics/ConsentFormView.h"

#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "game/analytics/GDPRManager.h"
#include "platform/services/Services.h"

namespace hueleaf {

void ConsentFormView::SetLayout(const Layout& layout) {
    _allowButton = layout.allowButton;
    _denyButton = layout.denyButton;
    _backKeyOrder = layout.backKeyOrder;
}

void ConsentFormView::ShowForm(Closed closed) {
    _closed = std::move(closed);
    Show();
}

void ConsentFormView::OnAllowClick() { Decide(true); }

void ConsentFormView::OnDenyClick() { Decide(false); }

void ConsentFormView::Decide(bool personalisedAdsAllowed) {
    // A click that arrives after the form has closed must not record a second decision.
    if (!IsShowing()) return;
    // Recorded first, because ApplyConsent reads the usage back from the consent service.
    Services::Current().Consent().RecordDecision(personalisedAdsAllowed);
    GDPRManager::ApplyConsent();
    Hide();
    // Taken out first: the callback may show the form again with a new one.
    Closed closed = std::move(_closed);
    _closed = nullptr;
    if (closed) closed("");
}

void ConsentFormView::OnEnable() {
    if (Button* allow = _allowButton.Get()) _allowHandle = allow->onClick.AddListener([this] { OnAllowClick(); });
    if (Button* deny = _denyButton.Get()) _denyHandle = deny->onClick.AddListener([this] { OnDenyClick(); });
    // Returning true claims the back key, so it passes on only while the form is hidden.
    _backKeyHandler = BackKey::Current().AddHandler(_backKeyOrder, [this] { return IsShowing(); });
}

void ConsentFormView::OnDisable() {
    if (Button* allow = _allowButton.Get(); allow && _allowHandle != 0) allow->onClick.RemoveListener(_allowHandle);
    if (Button* deny = _denyButton.Get(); deny && _denyHandle != 0) deny->onClick.RemoveListener(_denyHandle);
    // Zero marks a handle as unattached, which the checks above rely on.
    _allowHandle = _denyHandle = 0;
    BackKey::Current().RemoveHandler(_backKeyHandler);
    _backKeyHandler = 0;
}

}  // namespace hueleaf
