#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/RemoteConfigService.h"

namespace hueleaf {

// Journals the defaults, each fetch and its result (when it is handed back), and activations.
class JournaledRemoteConfig final : public RemoteConfigService {
public:
    JournaledRemoteConfig(std::unique_ptr<RemoteConfigService> inner, Journal& journal);
    [[nodiscard]] DependencyStatus CheckDependencies() override;
    void SetDefaults(const nlohmann::json& defaults) override;
    void FetchAsync(FetchCallback done) override;
    void Activate() override;
    [[nodiscard]] nlohmann::json GetValue(const std::string& key) override;
    void DeliverResults() override;
    void AwaitOutstanding() override;

private:
    std::unique_ptr<RemoteConfigService> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
