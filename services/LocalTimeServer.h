#pragma once
// The game's time server on this machine: answers GET "/dev/time" with {"unix": milliseconds since
// 1970-01-01 UTC}. It listens on 127.0.0.1 only. Controls let a test make it slow, answer an error
// status, send a garbled body or report a fixed time.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace services {

class LocalTimeServer {
public:
    LocalTimeServer();
    ~LocalTimeServer();
    LocalTimeServer(const LocalTimeServer&) = delete;
    LocalTimeServer& operator=(const LocalTimeServer&) = delete;

    /// Binds 127.0.0.1:`port` (0: a free port) and serves in the background; false when the port
    /// cannot be bound.
    bool Start(int port = 0);
    /// Stops serving and waits for the server thread (a slow answer in progress is cut short).
    void Stop();
    bool running() const { return running_; }
    int port() const { return port_; }
    /// "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    void SetDelay(double seconds) { delayMs_ = static_cast<long long>(seconds * 1000.0); }
    /// An error status instead of the answer (0: answer normally).
    void SetStatus(int status) { status_ = status; }
    /// A body sent as it is instead of the JSON.
    void SetBody(std::optional<std::string> body);
    /// Report this time instead of the clock's.
    void SetFixedTime(std::optional<long long> unixMs);
    int requestCount() const { return requests_; }

private:
    void WaitUntilListening();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<long long> delayMs_{0};
    std::atomic<int> status_{0};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::optional<std::string> body_;
    std::optional<long long> fixedTime_;
    int port_ = 0;
};

}  // namespace services
