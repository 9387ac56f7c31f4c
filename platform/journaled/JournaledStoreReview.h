#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/StoreReview.h"

namespace hueleaf {

// Journals both steps of the review flow and what each reported ("...Result", error name).
class JournaledStoreReview final : public StoreReview {
public:
    JournaledStoreReview(std::unique_ptr<StoreReview> inner, Journal& journal);
    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(ReviewToken token, LaunchCallback done) override;

private:
    std::unique_ptr<StoreReview> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
