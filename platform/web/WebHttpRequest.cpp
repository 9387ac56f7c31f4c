// HttpRequest::Send of the browser build: the exchange is the page's fetch, started on the page's
// own thread (fetch belongs to it) while the calling thread (the remote configuration's or the
// event uploader's worker) waits for the answer, with the desktop's rules: redirects are not
// followed, the body is read up to the limit, the time-out and Abort end it. No cookies or other
// credentials go with it. A server on another origin must allow the page's origin (CORS) and
// expose the headers the game reads (ETag, Retry-After).
#include <emscripten.h>
#include <emscripten/threading.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/system/HttpRequest.h"

namespace hueleaf {

namespace {

struct Exchange {
    const HttpRequest* Request = nullptr;
    std::string HeadersJson;
    // Read by the page's thread every tenth of a second: non-zero ends the fetch.
    std::atomic<std::int32_t> Abort{0};
    std::mutex Mutex;
    std::condition_variable Finished;
    bool Done = false;
    HttpResponse Response;
};

EM_JS(void, hueleaf_http_start,
      (Exchange * exchange, const char* method, const char* url, const char* headers, const std::uint8_t* body,
       int bodyLength, int timeoutMs, int maxBytes, std::int32_t* abort),
      {
    const controller = new AbortController();
    let why = "";
    const stop = (reason) => {
        why = why || reason;
        controller.abort();
    };
    const timer = setTimeout(() => stop("timed out"), timeoutMs);
    const watch = setInterval(() => {
        if (Atomics.load(HEAP32, abort >> 2) !== 0) stop("aborted");
    }, 100);
    const init = {method : UTF8ToString(method), headers : JSON.parse(UTF8ToString(headers)), redirect : "manual",
                  credentials : "omit", cache : "no-store", signal : controller.signal};
    if (bodyLength > 0) init.body = HEAPU8.slice(body, body + bodyLength);
    let asked;
    try {
        asked = typeof fetch === "function" ? fetch(UTF8ToString(url), init)
                                            : Promise.reject(new Error("no fetch in this runtime"));
    } catch (error) {
        asked = Promise.reject(error);
    }
    const finish = (status, bytes, names, error, tooLarge) => {
        clearTimeout(timer);
        clearInterval(watch);
        const target = _hueleaf_http_body(exchange, bytes.length);
        HEAPU8.set(bytes, target);
        _hueleaf_http_finished(exchange, status, allocateUTF8(names), allocateUTF8(error), tooLarge ? 1 : 0);
    };
    asked
        .then(async (answer) => {
            if (answer.type === "opaqueredirect") throw new Error("redirects are not followed");
            let lines = "";
            answer.headers.forEach((value, name) => { lines += name + "\n" + value + "\n"; });
            const chunks = [];
            let length = 0;
            let tooLarge = false;
            if (answer.body) {
                const reader = answer.body.getReader();
                for (;;) {
                    const {done, value} = await reader.read();
                    if (done) break;
                    if (length + value.length > maxBytes) {
                        tooLarge = true;
                        reader.cancel();
                        break;
                    }
                    chunks.push(value);
                    length += value.length;
                }
            }
            const bytes = new Uint8Array(length);
            let at = 0;
            for (const chunk of chunks) {
                bytes.set(chunk, at);
                at += chunk.length;
            }
            finish(answer.status, bytes, lines, "", tooLarge);
        })
        .catch((error) => finish(0, new Uint8Array(0), "", why || String((error && error.message) || error), false));
});

// On the page's thread: the fetch begins there.
void StartOnPage(Exchange* exchange) {
    const HttpRequest& request = *exchange->Request;
    hueleaf_http_start(exchange, request.Method.c_str(), request.Url.c_str(), exchange->HeadersJson.c_str(),
                       reinterpret_cast<const std::uint8_t*>(request.Body.data()), static_cast<int>(request.Body.size()),
                       static_cast<int>(request.Timeout.count()), static_cast<int>(request.MaxBodyBytes),
                       reinterpret_cast<std::int32_t*>(&exchange->Abort));
}

}  // namespace

// The fetch's answer arrives through these two, on the page's thread.
extern "C" EMSCRIPTEN_KEEPALIVE char* hueleaf_http_body(Exchange* exchange, int length) {
    exchange->Response.Body.resize(static_cast<std::size_t>(length));
    return exchange->Response.Body.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void hueleaf_http_finished(Exchange* exchange, int status, char* headerLines,
                                                          char* error, int tooLarge) {
    HttpResponse& response = exchange->Response;
    response.Status = status;
    response.Error = error;
    response.BodyTooLarge = tooLarge != 0;
    if (response.BodyTooLarge && response.Error.empty()) response.Error = "the answer is longer than allowed";
    // Names come lower-case from the browser, each followed by its value, one a line.
    const std::string lines = headerLines;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t nameEnd = lines.find('\n', at);
        const std::size_t valueEnd = nameEnd == std::string::npos ? nameEnd : lines.find('\n', nameEnd + 1);
        if (valueEnd == std::string::npos) break;
        response.Headers[lines.substr(at, nameEnd - at)] = lines.substr(nameEnd + 1, valueEnd - nameEnd - 1);
        at = valueEnd + 1;
    }
    std::free(headerLines);
    std::free(error);
    {
        const std::lock_guard lock(exchange->Mutex);
        exchange->Done = true;
    }
    exchange->Finished.notify_all();
}

HttpResponse HttpRequest::Send() const {
    HttpResponse refused;
    if (!IsAllowedEndpoint(Url, refused.Error)) return refused;
    // The page's thread cannot wait for its own fetch.
    if (emscripten_is_main_runtime_thread()) {
        refused.Error = "HTTP requests are made from a worker thread in the browser build";
        return refused;
    }
    Exchange exchange;
    exchange.Request = this;
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : Headers) headers[name] = value;
    exchange.HeadersJson = headers.dump();
    emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, &StartOnPage, &exchange);
    std::unique_lock lock(exchange.Mutex);
    // The page ends the fetch by its time-out; Abort is passed on to it.
    while (!exchange.Finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return exchange.Done; }))
        if (Abort != nullptr && Abort->load()) exchange.Abort.store(1);
    return std::move(exchange.Response);
}

}  // namespace hueleaf
