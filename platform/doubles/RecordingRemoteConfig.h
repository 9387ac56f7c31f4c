#pragma once
#include <vector>

#include "platform/RemoteConfigService.h"

namespace hueleaf {

// A remote configuration whose answers the test sets. It is unavailable until told otherwise;
// a fetch answers at the next DeliverResults with the result set, and a successful one brings
// the document set.
class RecordingRemoteConfig final : public RemoteConfigService {
public:
    [[nodiscard]] DependencyStatus CheckDependencies() override { return _dependencies; }
    void SetDefaults(const nlohmann::json& defaults) override { _defaults = defaults; }
    void FetchAsync(FetchCallback done) override;
    void Activate() override;
    [[nodiscard]] nlohmann::json GetValue(const std::string& key) override;
    void DeliverResults() override;
    void AwaitOutstanding() override {}

    void SetDependencyStatus(DependencyStatus status) { _dependencies = status; }
    // What the next fetches bring: the document (on success) and the result.
    void SetDocument(nlohmann::json document) { _document = std::move(document); }
    void SetFetchResult(RemoteConfigFetch result) { _result = std::move(result); }
    [[nodiscard]] int FetchCount() const { return _fetches; }

private:
    DependencyStatus _dependencies = DependencyStatus::UnavailableOther;
    nlohmann::json _defaults = nlohmann::json::object();
    nlohmann::json _document = nlohmann::json::object();
    nlohmann::json _fetched;
    nlohmann::json _activated = nlohmann::json::object();
    RemoteConfigFetch _result;
    std::vector<FetchCallback> _waiting;
    int _fetches = 0;
};

}  // namespace hueleaf
