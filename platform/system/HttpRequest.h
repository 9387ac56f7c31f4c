#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hueleaf {

// What a server answered, or why there was no answer.
struct HttpResponse {
    // 0 when no answer arrived (see Error).
    long Status = 0;
    std::string Body;
    // Header names in lower case; a repeated header keeps its last value.
    std::map<std::string, std::string> Headers;
    // Empty when an answer arrived. Set for transport failures, the time-out and an over-long body.
    std::string Error;
    bool BodyTooLarge = false;

    [[nodiscard]] bool IsSuccess() const { return Error.empty() && Status >= 200 && Status < 300; }
};

// One HTTP exchange on libcurl, run on the calling thread. Only http and https are spoken, the
// peer's certificate is always verified, redirects are not followed, and the body is read up to a
// limit, so a misbehaving server can neither point the game elsewhere nor fill its memory.
class HttpRequest {
public:
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::chrono::milliseconds Timeout{10000};
    std::size_t MaxBodyBytes = 64 * 1024;
    // Set from another thread to end the exchange early (reported as an error).
    const std::atomic<bool>* Abort = nullptr;

    [[nodiscard]] HttpResponse Send() const;

    // Where the game may send its requests: https anywhere, plain http only to this computer
    // (127.0.0.1, ::1, localhost), so nothing leaves the machine unencrypted. False with a reason
    // otherwise.
    [[nodiscard]] static bool IsAllowedEndpoint(const std::string& url, std::string& reason);
};

}  // namespace hueleaf
