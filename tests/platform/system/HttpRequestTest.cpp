/*
 * Checks which addresses a request may go to, that a redirect is handed back instead of followed,
 * and how a Retry-After value becomes a point in time. The address and time checks are plain calls
 * with fixed input; only the redirect test needs a server.
 */
#include "platform/system/HttpRequest.h"

#include <gtest/gtest.h>

#include "platform/system/UtcTime.h"
#include "tests/platform/LoopbackServer.h"

namespace hueleaf {
namespace {

// Hosts that merely begin with a loopback name, such as 127.0.0.1.example.org, must be refused, so
// comparing prefixes would not do.
TEST(HttpRequestTest, PlainHttpOnlyReachesThisComputer) {
    const std::pair<const char*, bool> cases[] = {
        {"https://collector.example.org", true},  {"HTTPS://collector.example.org/x", true},
        {"http://127.0.0.1:8000/", true},         {"http://localhost", true},
        {"http://[::1]:9/batch", true},           {"http://collector.example.org", false},
        {"http://127.0.0.1.example.org/", false}, {"http://localhost.example.org", false},
        {"ftp://127.0.0.1/", false},              {"file:///etc/passwd", false},
        {"https://", false},                      {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        std::string reason;
        EXPECT_EQ(HttpRequest::IsAllowedEndpoint(url, reason), allowed) << url;
        // The reason is filled in exactly when the address is refused.
        EXPECT_EQ(reason.empty(), allowed) << url;
    }
}

// The second handler only raises a flag, so following the redirect would show even if the status
// looked right.
TEST(HttpRequestTest, RedirectsAreNotFollowed) {
    testing::LoopbackServer server;
    bool followed = false;
    server.Http().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/elsewhere");
    });
    server.Http().Get("/elsewhere", [&](const httplib::Request&, httplib::Response&) { followed = true; });
    server.Start();
    HttpRequest request;
    request.Url = server.Url("/moved");
    const HttpResponse response = request.Send();
    EXPECT_EQ(response.Status, 302);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(followed);
}

// The seconds form is relative to now and capped at 24 hours, whereas a date is returned as it
// stands, even one before now as here.
TEST(UtcTimeTest, RetryAfterTakesSecondsOrAnHttpDate) {
    const auto now = UtcTime::Clock::from_time_t(1700000000);
    EXPECT_EQ(UtcTime::RetryAfter("120", now), now + std::chrono::seconds(120));
    EXPECT_EQ(UtcTime::RetryAfter("99999999", now), now + std::chrono::hours(24)) << "a day at most";
    EXPECT_EQ(UtcTime::RetryAfter("Wed, 21 Oct 2015 07:28:00 GMT", now), UtcTime::Clock::from_time_t(1445412480));
    EXPECT_FALSE(UtcTime::RetryAfter("-5", now));
    EXPECT_FALSE(UtcTime::RetryAfter("soon", now));
    EXPECT_FALSE(UtcTime::RetryAfter("", now));
    EXPECT_EQ(UtcTime::Iso8601(UtcTime::Clock::from_time_t(1445412480)), "2015-10-21T07:28:00Z");
}

}  // namespace
}  // namespace hueleaf
