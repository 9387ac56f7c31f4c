/*
 * Journals an activity start before the wrapped bridge acts, so the entry is written even when the
 * start then returns false.
 */
#include "platform/journaled/JournaledActivityBridge.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledActivityBridge::JournaledActivityBridge(std::unique_ptr<ActivityBridge> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

bool JournaledActivityBridge::StartActivity(const std::string& intentAction) {
    _journal.Record("activity", "StartActivity", {intentAction});
    return _inner->StartActivity(intentAction);
}

}  // namespace hueleaf
