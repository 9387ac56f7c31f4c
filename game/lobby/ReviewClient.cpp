#include "game/lobby/ReviewClient.h"

#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// What one asynchronous review step reported; the service may answer within the call.
struct StepResult {
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewToken token;
};

// Clears the pending flag however the routine ends, stopped with its component included.
class PendingScope {
public:
    explicit PendingScope(bool& pending) : _pending(pending) { _pending = true; }
    ~PendingScope() { _pending = false; }
    PendingScope(const PendingScope&) = delete;
    PendingScope& operator=(const PendingScope&) = delete;

private:
    bool& _pending;
};

}  // namespace

void ReviewClient::StartRequestReview() {
    if (_isPending) return;
    StartRoutine(*this, ReviewRoutine());
}

std::string ReviewClient::StorePageUrl() {
    return std::string(kStorePagePrefix) + Services::Current().DeviceInfo().ApplicationIdentifier();
}

void ReviewClient::OpenStorePage() {
    if (!Services::Current().Urls().OpenUrl(StorePageUrl())) Log::Warning("Review: the store page could not be opened");
}

Task<> ReviewClient::ReviewRoutine() {
    const PendingScope pending(_isPending);
    reviewManager = &Services::Current().Review();
    auto request = std::make_shared<StepResult>();
    reviewManager->RequestReviewFlow([request](ReviewErrorCode error, ReviewToken token) {
        request->error = error;
        request->token = token;
        request->done = true;
    });
    // Polled per frame rather than through a capturing predicate in the await: g++ 12 destroys
    // such a temporary lambda twice, releasing the shared state under our feet.
    while (!request->done) co_await NextFrame();
    if (request->error != ReviewErrorCode::NoError) {
        OpenStorePage();
        co_return;
    }
    playReviewInfo = request->token;
    auto launch = std::make_shared<StepResult>();
    reviewManager->LaunchReviewFlow(*playReviewInfo, [launch](ReviewErrorCode error) {
        launch->error = error;
        launch->done = true;
    });
    while (!launch->done) co_await NextFrame();
    playReviewInfo.reset();
    if (launch->error != ReviewErrorCode::NoError) {
        OpenStorePage();
        co_return;
    }
    co_await NextFrame();
}

}  // namespace hueleaf
