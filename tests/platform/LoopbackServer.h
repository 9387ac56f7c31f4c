#pragma once
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace hueleaf::testing {

// A real HTTP server on 127.0.0.1 at a free port, answering on its own thread while it lives.
// Routes are added to Http() before Start().
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] httplib::Server& Http() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("no free loopback port");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        for (int i = 0; i < 500 && !_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void Stop() {
        if (!_thread.joinable()) return;
        _server.stop();
        _thread.join();
    }
    [[nodiscard]] int Port() const { return _port; }
    [[nodiscard]] std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace hueleaf::testing
