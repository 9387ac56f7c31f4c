/*
 * Runs a table of addresses through the policy that decides what may be handed to the system for
 * opening.
 */
#include <gtest/gtest.h>

#include "platform/UrlPolicy.h"

namespace hueleaf {
namespace {

TEST(UrlPolicyTest, OnlyAbsoluteUrlsWithASchemeMayBeOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // A scheme starts with a letter and may go on with digits, "+", "-" or "."; something must
    // follow the colon. Spaces and line breaks are refused, and so is the file scheme in either
    // case.
    const Case cases[] = {
        {"market://details?id=app.hueleaf.coloring", true},
        {"https://example.org/a?b=c&d=e", true},
        {"mailto:someone@example.org", true},
        {"x-custom+app.v2:thing", true},
        {"", false},
        {"example.org/page", false},
        {":nothing-before", false},
        {"https:", false},
        {"-h:x", false},                     // would read as an option to the opener
        {"1abc://host", false},
        {"ht tp://host", false},
        {"https://host/a b", false},
        {"https://host/\n--option", false},
        {"file:///etc/passwd", false},
        {"FILE:///home/me/run.desktop", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(UrlPolicy::IsOpenable(c.url, reason), c.openable) << '"' << c.url << '"';
        // The reason doubles as a signal: it stays empty for an accepted address.
        EXPECT_EQ(reason.empty(), c.openable) << '"' << c.url << "\" must give a reason exactly when refused";
    }
}

}  // namespace
}  // namespace hueleaf
