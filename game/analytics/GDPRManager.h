#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class ConsentFormView;

// Asks the consent service whether the player must be asked about personalised ads and shows the
// consent form until they have answered. It sits on the form's persistent layer, so the question
// stays on screen while the lobby loads beneath it; nothing waits for it. The settings screen's
// "Privacy choices" shows the form again.
class GDPRManager : public Component {
    HUELEAF_COMPONENT(GDPRManager)
public:
    [[nodiscard]] static GDPRManager* Instance() { return instance.Get(); }

    void OnConsentInfoUpdated(const std::string& error);
    void LoadConsentForm();
    void OnLoadConsentForm(ConsentFormView* consentForm, const std::string& error);
    void OnShowForm(const std::string& error);
    // Shows the form whatever the status, so a choice can be changed.
    void ShowPrivacyChoices();
    // Tells the analytics service what the consent service now says (the ad requests read it
    // themselves): after the update and after every answer on the form.
    static void ApplyConsent();

    // Set in the layout: the form this manager shows.
    void SetConsentForm(ConsentFormView* form);

    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }

protected:
    // Creation: the manager and its form survive scene loads.
    void Awake() override;
    // First frame: the consent information is brought up to date.
    void Start() override;

private:
    Ref<ConsentFormView> _layoutForm;
    // The loaded form, none until loaded.
    Ref<ConsentFormView> _consentForm;
    static inline Ref<GDPRManager> instance;
};

}  // namespace hueleaf
