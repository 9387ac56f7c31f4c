/*
 * Journals the two steps of a store review, with one entry for each request and one for each
 * answer. The first step yields a token that the caller passes to the second; this class forwards
 * it but keeps no copy.
 */
#include "platform/journaled/JournaledStoreReview.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {
constexpr const char* kService = "review";
}

JournaledStoreReview::JournaledStoreReview(std::unique_ptr<StoreReview> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledStoreReview::RequestReviewFlow(RequestCallback done) {
    _journal.Record(kService, "RequestReviewFlow");
    Journal& journal = _journal;
    // Only the error name is journaled, not the token; the caller gets both, after the entry is
    // made.
    _inner->RequestReviewFlow([&journal, done = std::move(done)](ReviewErrorCode error, ReviewToken token) {
        journal.Record(kService, "RequestReviewFlowResult", {ReviewErrorName(error)});
        if (done) done(error, token);
    });
}

void JournaledStoreReview::LaunchReviewFlow(ReviewToken token, LaunchCallback done) {
    _journal.Record(kService, "LaunchReviewFlow");
    Journal& journal = _journal;
    // The callback refers to the journal and not to this object, so the journal must live until
    // the answer comes.
    _inner->LaunchReviewFlow(token, [&journal, done = std::move(done)](ReviewErrorCode error) {
        journal.Record(kService, "LaunchReviewFlowResult", {ReviewErrorName(error)});
        if (done) done(error);
    });
}

}  // namespace hueleaf
