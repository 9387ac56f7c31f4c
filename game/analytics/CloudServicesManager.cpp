/*
 * Polls the remote configuration service until it reports itself available or the checks run out.
 * Start launches the CheckDependencies routine, which passes each status to OnDependencyResult;
 * success there sets isInitialized, and that ends the loop.
 */
#include "game/analytics/CloudServicesManager.h"

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/StateWriter.h"
#include "game/analytics/RemoteConfigControl.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void CloudServicesManager::Awake() {
    if (!TakePlace()) return;
}

void CloudServicesManager::Start() {
    // Only the manager holding the place polls, so a duplicate never starts a second routine.
    if (Instance() == this) StartRoutine(*this, CheckDependencies());
}

Task<> CloudServicesManager::CheckDependencies() {
    // `time` counts checks, not seconds: with maxTime at 60, the 60th check raises it to 60 and
    // the loop ends.
    while (!isInitialized && time < maxTime) {
        time += 1.0f;
        OnDependencyResult(Services::Current().RemoteConfig().CheckDependencies());
        co_await Delay(callRate);
    }
}

void CloudServicesManager::OnDependencyResult(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error(std::string("Could not resolve all remote configuration dependencies: ") + DependencyStatusName(status));
        return;
    }
    Log::Info("Remote configuration service is ready");
    isInitialized = true;
    // Without a control nothing is initialised, yet polling still stops.
    if (RemoteConfigControl* control = RemoteConfigControl::Instance()) control->InitializeService();
}

void CloudServicesManager::DescribeState(StateWriter& writer) const {
    writer.Set("dependencyStatus", std::string(DependencyStatusName(dependencyStatus)));
    writer.Set("isInitialized", isInitialized);
    writer.Set("time", time);
}

}  // namespace hueleaf
