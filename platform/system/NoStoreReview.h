#pragma once
#include "platform/StoreReview.h"

namespace hueleaf {

// There is no app store on the desktop or in the browser: both steps report Unavailable at once,
// so callers take their store-page fallback, as they would on a phone without the store.
class NoStoreReview final : public StoreReview {
public:
    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(ReviewToken token, LaunchCallback done) override;
};

}  // namespace hueleaf
