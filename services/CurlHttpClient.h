#pragma once
// HttpClient on libcurl: one worker thread per request, results posted to the frame loop.
// Destroying the client waits for requests still running (each is bounded by its time-out).
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "services/HttpClient.h"

namespace services {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                     std::function<void(const HttpResponse&)> onDone = {}) override;
    int requestCount() const { return requests_; }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    /// Joins the workers whose request is over, so a long session does not pile up threads.
    void ReapFinished();

    std::mutex mutex_;
    std::vector<Worker> workers_;
    int requests_ = 0;
};

}  // namespace services
