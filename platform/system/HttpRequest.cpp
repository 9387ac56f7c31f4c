/*
 * Runs one blocking HTTP exchange through libcurl and reports every outcome in an HttpResponse.
 * Send sets the options on a fresh handle, and curl calls back into OnHeader, OnBody and
 * OnProgress, which reach the request and the response through one Exchange. Send does not judge
 * the address: callers ask IsAllowedEndpoint first. The browser build has a Send that only reports
 * an error.
 */
#include "platform/system/HttpRequest.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace hueleaf {

namespace {
std::string Lower(std::string text) {
    // The unsigned char matters: tolower is undefined for negative values, which bytes above 127
    // can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

bool HttpRequest::IsAllowedEndpoint(const std::string& url, std::string& reason) {
    const std::string lower = Lower(url);
    // The length test refuses a bare scheme with no host after it. The reason is written only on
    // refusal.
    if (lower.rfind("https://", 0) == 0 && lower.size() > 8) return true;
    if (lower.rfind("http://", 0) == 0) {
        const std::string rest = lower.substr(7);
        for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
            const std::string name(host);
            if (rest.rfind(name, 0) == 0 && (rest.size() == name.size() || rest[name.size()] == ':' ||
                                             rest[name.size()] == '/'))
                return true;
        }
        reason = "plain http is used only for this computer; use https";
        return false;
    }
    reason = "not an http or https address";
    return false;
}

#ifndef __EMSCRIPTEN__

namespace {

void GlobalInit() {
    static std::once_flag once;
    // Curl's global set-up must not race between threads, and requests may run on several.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Exchange {
    const HttpRequest* Request = nullptr;
    HttpResponse* Response = nullptr;
};

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this return, blank text would reach substr with npos. Otherwise " 120\r\n" has its
    // first character at 1 and its last at 3, giving "120".
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the limit: at 65536 bytes, 65000 held
    // plus 536 fits, plus 537 does not.
    if (exchange->Response->Body.size() + bytes > exchange->Request->MaxBodyBytes) {
        exchange->Response->BodyTooLarge = true;
        return 0;  // ends the transfer
    }
    exchange->Response->Body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    const std::string line(data, size * count);
    const auto colon = line.find(':');
    // The status line and the closing blank line normally have no colon and are skipped. Only the
    // first colon splits, so a time in a value keeps its own.
    if (colon != std::string::npos)
        exchange->Response->Headers[Lower(TrimBlanks(line.substr(0, colon)))] = TrimBlanks(line.substr(colon + 1));
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* exchange = static_cast<Exchange*>(user);
    // A non-zero return makes curl abort the transfer.
    return exchange->Request->Abort != nullptr && exchange->Request->Abort->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpResponse HttpRequest::Send() const {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.Error = "cannot start an HTTP exchange";
        return response;
    }
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const auto& [name, value] : Headers) {
        const std::string line = name + ": " + value;
        // Curl copies the line but not the list, which must therefore outlive the transfer.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    Exchange exchange{this, &response};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as its plain 3xx status for the caller to judge.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for time-outs, which would be unsafe off the main thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(Timeout.count()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Timeout.count()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    // Despite its name this turns progress calls on; without it Abort would go unnoticed.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    if (Method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // Curl keeps only this pointer, so Body must stay unchanged until the transfer ends. The
        // explicit size lets gzip bodies contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, Body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Body.size()));
    }
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.Status);
    // Checked first, since curl itself reports only a write error when OnBody stops the transfer.
    if (response.BodyTooLarge) {
        response.Error = "the answer is longer than " + std::to_string(MaxBodyBytes / 1024) + " KB";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.Error = "no answer within " + std::to_string(Timeout.count()) + " ms";
    } else if (code == CURLE_PEER_FAILED_VERIFICATION) {
        response.Error = "the server's certificate is not trusted by this computer (" +
                         std::string(curl_easy_strerror(code)) + ")";
    } else if (code != CURLE_OK) {
        response.Error = curl_easy_strerror(code);
    }
    // A transfer can fail after its 200 has arrived; zeroing keeps a cut-off answer from passing
    // for a complete one.
    if (!response.Error.empty()) response.Status = 0;
    return response;
}

#else

// The browser build speaks no HTTP of its own; its remote configuration and analytics addresses
// are empty by default, so nothing asks.
HttpResponse HttpRequest::Send() const {
    HttpResponse response;
    // Status stays 0, so callers handle this like any failed exchange.
    response.Error = "HTTP requests are not available in the browser build";
    return response;
}

#endif

}  // namespace hueleaf
