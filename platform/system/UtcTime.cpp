/*
 * Formats moments as UTC text and reads a server's retry delay back into a moment. RetryAfter
 * tries a plain number first and falls back to date parsing, by a fixed format in the browser
 * build and by libcurl elsewhere.
 */
#include "platform/system/UtcTime.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace hueleaf {

std::string UtcTime::Iso8601(Clock::time_point moment, bool withMilliseconds) {
    const std::time_t seconds = Clock::to_time_t(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::string result(text);
    if (withMilliseconds) {
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count() % 1000;
        char fraction[8];
        // Zero padding keeps three digits, so 5 ms is written as .005 rather than .5.
        std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis < 0 ? millis + 1000 : millis));
        result += fraction;
    }
    return result + "Z";
}

std::optional<UtcTime::Clock::time_point> UtcTime::RetryAfter(const std::string& value, Clock::time_point now) {
    if (value.empty()) return std::nullopt;
    long long seconds = 0;
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data(), end, seconds);
    // The number must fill the whole value; "120" gives now plus two minutes, while "12x" goes on
    // to the date parser.
    if (parsed.ec == std::errc() && parsed.ptr == end) {
        // A day at most: a server asking for longer is treated as asking for a day.
        if (seconds < 0) return std::nullopt;
        // The cap is applied before the addition, so a huge number cannot overflow the time point:
        // 100000 becomes 86400.
        return now + std::chrono::seconds(std::min(seconds, 86400LL));
    }
#ifdef __EMSCRIPTEN__
    // No libcurl in the browser build: the preferred HTTP date form only.
    std::tm parts{};
    const char* rest = strptime(value.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // Text left over after GMT is rejected. timegm reads the fields as UTC, where mktime would
    // apply the local zone.
    const std::time_t date = rest != nullptr && *rest == '\0' ? timegm(&parts) : -1;
#else
    const std::time_t date = curl_getdate(value.c_str(), nullptr);
#endif
    // Both parsers signal failure with -1, so dates before 1970 are refused as well.
    if (date < 0) return std::nullopt;
    return Clock::from_time_t(date);
}

}  // namespace hueleaf
