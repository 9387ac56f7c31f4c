#include "platform/doubles/RecordingStoreReview.h"

namespace hueleaf {

void RecordingStoreReview::RequestReviewFlow(RequestCallback done) {
    ReviewToken token;
    if (_requestResult == ReviewErrorCode::NoError) token.Id = _nextToken++;
    if (done) done(_requestResult, token);
}

void RecordingStoreReview::LaunchReviewFlow(ReviewToken token, LaunchCallback done) {
    // A launch without a token from a successful request fails, as the real service does.
    const ReviewErrorCode result = token.Id == 0 ? ReviewErrorCode::LaunchFailed : _launchResult;
    if (done) done(result);
}

}  // namespace hueleaf
