#pragma once
#include <cstdint>
#include <functional>

namespace hueleaf {

// Result codes of the store's in-app review service; anything but NoError is a failure.
enum class ReviewErrorCode : std::int32_t {
    NoError = 0,
    Unavailable = 1,        // no store on this device
    RequestFailed = 2,
    LaunchFailed = 3,
};

// What a successful request hands to the launch step.
struct ReviewToken {
    std::int64_t Id = 0;
};

// The store's in-app review flow: request a token, then launch the flow with it. Callbacks may
// run before the call returns.
class StoreReview {
public:
    using RequestCallback = std::function<void(ReviewErrorCode error, ReviewToken token)>;
    using LaunchCallback = std::function<void(ReviewErrorCode error)>;
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(ReviewToken token, LaunchCallback done) = 0;
};

[[nodiscard]] const char* ReviewErrorName(ReviewErrorCode error);

}  // namespace hueleaf
