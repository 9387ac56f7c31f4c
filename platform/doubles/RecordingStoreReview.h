#pragma once
#include "platform/StoreReview.h"

namespace hueleaf {

// A review service whose answers the test sets; both steps succeed until told otherwise.
// Callbacks run at once.
class RecordingStoreReview final : public StoreReview {
public:
    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(ReviewToken token, LaunchCallback done) override;

    void SetRequestResult(ReviewErrorCode error) { _requestResult = error; }
    void SetLaunchResult(ReviewErrorCode error) { _launchResult = error; }

private:
    ReviewErrorCode _requestResult = ReviewErrorCode::NoError;
    ReviewErrorCode _launchResult = ReviewErrorCode::NoError;
    std::int64_t _nextToken = 1;
};

}  // namespace hueleaf
