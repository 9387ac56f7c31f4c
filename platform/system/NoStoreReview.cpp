/*
 * Answers both review steps by running the caller's callback inside the call itself, before it
 * returns.
 */
#include "platform/system/NoStoreReview.h"

#include "platform/Log.h"

namespace hueleaf {

void NoStoreReview::RequestReviewFlow(RequestCallback done) {
    Log::Info("In-app review is not available on the desktop");
    // The token is only a default-constructed filler; LaunchReviewFlow ignores its token.
    if (done) done(ReviewErrorCode::Unavailable, ReviewToken{});
}

void NoStoreReview::LaunchReviewFlow(ReviewToken, LaunchCallback done) {
    if (done) done(ReviewErrorCode::Unavailable);
}

}  // namespace hueleaf
