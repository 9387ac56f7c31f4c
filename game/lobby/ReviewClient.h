#pragma once
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "platform/StoreReview.h"

namespace hueleaf {

// Runs the store's in-app review: request a token, launch the flow with it. Whenever either step
// fails, the app's page in the store is opened instead ("market://details?id=<app id>").
class ReviewClient : public Component {
    HUELEAF_COMPONENT(ReviewClient)
public:
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    // Starts the review routine on this component and returns at once. While one request is
    // still running a second one does nothing: the store would otherwise be asked twice.
    void StartRequestReview();
    [[nodiscard]] bool IsRequestPending() const { return _isPending; }
    // The store page of this app.
    [[nodiscard]] static std::string StorePageUrl();

private:
    Task<> ReviewRoutine();
    static void OpenStorePage();

    StoreReview* reviewManager = nullptr;
    std::optional<ReviewToken> playReviewInfo;
    bool _isPending = false;
};

}  // namespace hueleaf
