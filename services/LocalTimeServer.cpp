/*
 * Runs a small HTTP server on a background thread that reports the time, with settings that alter
 * its answers. Start binds on the caller's thread and then listens on its own; Stop ends the wait
 * of a slow answer, stops the server and joins the thread. Handlers run on server threads, so the
 * settings they share with callers are atomics or guarded by the mutex.
 */
#include "services/LocalTimeServer.h"

#include <httplib.h>

#include <chrono>

#include "services/ServiceFiles.h"

namespace services {

namespace {
constexpr const char* kLoopback = "127.0.0.1";
constexpr long long kSleepSliceMs = 20;
// Each turn sleeps 1 ms, so the wait is bounded at roughly two seconds.
constexpr int kListenWaitSlices = 2000;
}  // namespace

struct LocalTimeServer::Impl {
    httplib::Server server;
};

LocalTimeServer::LocalTimeServer() : impl_(std::make_unique<Impl>()) {
    impl_->server.Get("/dev/time", [this](const httplib::Request&, httplib::Response& res) {
        ++requests_;
        // Sleep in slices so Stop can cut a slow answer short.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs_.load());
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(kSleepSliceMs));
        // Status, body and time are read after the delay, so a change made during it still
        // applies. An error status wins over a body, and a body over a fixed time.
        if (int status = status_.load(); status != 0) {
            res.status = status;
            res.set_content("{\"error\": " + std::to_string(status) + "}", "application/json");
            return;
        }
        // Locked only after the sleep, so a slow answer does not block the setters.
        std::lock_guard lock(mutex_);
        if (body_) {
            res.set_content(*body_, "application/json");
            return;
        }
        long long now = fixedTime_ ? *fixedTime_ : UnixMillisNow();
        res.set_content("{\"unix\": " + std::to_string(now) + "}", "application/json");
    });
}

void LocalTimeServer::WaitUntilListening() {
    for (int i = 0; i < kListenWaitSlices && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalTimeServer::~LocalTimeServer() { Stop(); }

bool LocalTimeServer::Start(int port) {
    // A call while running keeps the current port, whichever port is asked for.
    if (running_) return true;
    // Stop leaves this set, which would make later answers skip their delay.
    stopping_ = false;
    if (port == 0) {
        port_ = impl_->server.bind_to_any_port(kLoopback);
        if (port_ <= 0) return false;
    } else {
        if (!impl_->server.bind_to_port(kLoopback, port)) return false;
        port_ = port;
    }
    running_ = true;
    thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
    // The server cannot be stopped before it listens, so wait (bounded) until it does.
    WaitUntilListening();
    return true;
}

void LocalTimeServer::Stop() {
    if (!running_) return;
    // Set before stopping the server, so a handler in its delay leaves within about one 20 ms
    // slice and the join is not held up.
    stopping_ = true;
    WaitUntilListening();
    impl_->server.stop();
    if (thread_.joinable()) thread_.join();
    running_ = false;
}

std::string LocalTimeServer::baseUrl() const { return std::string("http://") + kLoopback + ":" + std::to_string(port_); }

void LocalTimeServer::SetBody(std::optional<std::string> body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
}

void LocalTimeServer::SetFixedTime(std::optional<long long> unixMs) {
    std::lock_guard lock(mutex_);
    fixedTime_ = unixMs;
}

}  // namespace services
