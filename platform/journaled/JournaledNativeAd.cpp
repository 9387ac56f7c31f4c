/*
 * Records which game element is registered for which part of a native ad, then lets the wrapped ad
 * do the registration. Each registration passes through Note first and returns the inner ad's
 * answer unchanged.
 */
#include "platform/journaled/JournaledNativeAd.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace hueleaf {

JournaledNativeAd::JournaledNativeAd(std::shared_ptr<NativeAd> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

// Builds the entry name by prefixing "Native", so "RegisterIconImageGameObject" becomes
// "NativeRegisterIconImageGameObject", with the element's path as its one argument.
void JournaledNativeAd::Note(const char* call, GameObject& element) {
    _journal.Record("ads-secondary", std::string("Native") + call, {element.Path()});
}

bool JournaledNativeAd::RegisterIconImageGameObject(GameObject& element) {
    // Noted before the inner call, so a registration that returns false is in the journal too; the
    // result itself is not recorded.
    Note("RegisterIconImageGameObject", element);
    return _inner->RegisterIconImageGameObject(element);
}

bool JournaledNativeAd::RegisterAdChoicesLogoGameObject(GameObject& element) {
    Note("RegisterAdChoicesLogoGameObject", element);
    return _inner->RegisterAdChoicesLogoGameObject(element);
}

bool JournaledNativeAd::RegisterHeadlineTextGameObject(GameObject& element) {
    Note("RegisterHeadlineTextGameObject", element);
    return _inner->RegisterHeadlineTextGameObject(element);
}

bool JournaledNativeAd::RegisterCallToActionGameObject(GameObject& element) {
    Note("RegisterCallToActionGameObject", element);
    return _inner->RegisterCallToActionGameObject(element);
}

bool JournaledNativeAd::RegisterAdvertiserTextGameObject(GameObject& element) {
    Note("RegisterAdvertiserTextGameObject", element);
    return _inner->RegisterAdvertiserTextGameObject(element);
}

}  // namespace hueleaf
