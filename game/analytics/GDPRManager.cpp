/*
 * Runs the consent flow at start-up: refresh the consent information, apply it to analytics, then
 * show the form if a decision is required. Each step calls the next through a callback, and an
 * error is logged and ends the flow. After an answer OnShowForm goes back to LoadConsentForm,
 * which checks the status again.
 */
#include "game/analytics/GDPRManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/analytics/ConsentFormView.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void GDPRManager::Awake() {
    instance = this;
    Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject());
}

void GDPRManager::SetConsentForm(ConsentFormView* form) { _layoutForm = form; }

void GDPRManager::Start() {
    ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    Services::Current().Consent().RequestConsentInfoUpdate(
        parameters, [self = Ref<GDPRManager>(this)](const std::string& error) {
            if (GDPRManager* manager = self.Get()) manager->OnConsentInfoUpdated(error);
        });
}

// Static, so the form can apply a new choice without a manager.
void GDPRManager::ApplyConsent() {
    Services& services = Services::Current();
    services.Analytics().SetUsageConsent(services.Consent().Usage());
}

void GDPRManager::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        Log::Error("Consent information update failed: " + error);
        return;
    }
    // Applied before the form is considered, so consent already on record takes effect even when
    // no form is shown.
    ApplyConsent();
    if (Services::Current().Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRManager::LoadConsentForm() {
    ConsentFormView* form = _layoutForm.Get();
    OnLoadConsentForm(form, form == nullptr ? "no consent form in this layout" : "");
}

void GDPRManager::OnLoadConsentForm(ConsentFormView* consentForm, const std::string& error) {
    if (!error.empty()) {
        Log::Error("Consent form failed to load: " + error);
        return;
    }
    _consentForm = consentForm;
    // This ends the loop: once the recorded choice moves the status away from Required, the pass
    // after the answer returns here. While it stays Required, the form is shown again.
    if (Services::Current().Consent().Status() != ConsentStatus::Required) return;
    consentForm->ShowForm([self = Ref<GDPRManager>(this)](const std::string& showError) {
        if (GDPRManager* manager = self.Get()) manager->OnShowForm(showError);
    });
}

void GDPRManager::OnShowForm(const std::string& error) {
    if (!error.empty()) {
        Log::Error("Consent form failed to show: " + error);
        return;
    }
    LoadConsentForm();
}

void GDPRManager::ShowPrivacyChoices() {
    if (ConsentFormView* form = _layoutForm.Get())
        form->ShowForm(nullptr);
    else
        Log::Error("Privacy choices: no consent form in this layout");
}

}  // namespace hueleaf
