#pragma once
#include "engine/async/Task.h"
#include "game/base/PersistentSingletonMono.h"
#include "platform/RemoteConfigService.h"

namespace hueleaf {

// Starts the remote configuration: from its first frame it asks once a second, at most
// `maxTime` times, whether the service can run, and when it can, initialises RemoteConfigControl.
// One manager lives for the whole run.
class CloudServicesManager : public PersistentSingletonMono<CloudServicesManager> {
    HUELEAF_COMPONENT(CloudServicesManager)
public:
    void DescribeState(StateWriter& writer) const override;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool isInitialized = false;
    float callRate = 1.0f;
    float maxTime = 60.0f;
    // Checks started so far.
    float time = 0.0f;

protected:
    // Creation: the first manager takes the place and keeps its object across scene loads; a
    // later one removes its own object.
    void Awake() override;
    // First frame: the checks begin.
    void Start() override;

private:
    Task<> CheckDependencies();
    void OnDependencyResult(DependencyStatus status);

};

}  // namespace hueleaf
