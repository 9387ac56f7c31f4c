/*
 * Answers both review steps by running the callback, if there is one, before returning; the
 * request hands over a default-made token.
 */
#include "platform/system/DesktopStoreReview.h"

#include "platform/Log.h"

namespace hueleaf {

void DesktopStoreReview::RequestReviewFlow(RequestCallback done) {
    Log::Info("In-app review is not available on the desktop");
    if (done) done(ReviewErrorCode::Unavailable, ReviewToken{});
}

void DesktopStoreReview::LaunchReviewFlow(ReviewToken, LaunchCallback done) {
    if (done) done(ReviewErrorCode::Unavailable);
}

}  // namespace hueleaf
