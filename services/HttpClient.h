#pragma once
// One HTTP GET with a time-out. The request runs in the background; its result is delivered on the
// frame loop, so a timed sequence can wait on `done` and read `response` without locking.
#include <functional>
#include <memory>
#include <string>

namespace services {

struct HttpResponse {
    /// No answer at all: refused, unreachable, timed out (the error text says which).
    bool networkError = false;
    /// The HTTP status of an answer; 0 with a network error.
    long status = 0;
    std::string body;
    std::string error;
    /// An answer that came but is not a success (status outside 200-299).
    bool httpError() const { return !networkError && (status < 200 || status > 299); }
    bool ok() const { return !networkError && !httpError(); }
};

struct HttpRequest {
    std::string url;
    /// Set on the frame loop together with `response`.
    bool done = false;
    HttpResponse response;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// Starts a GET; `onDone` (may be empty) runs on the frame loop after `done` is set.
    /// Requests may overlap.
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                             std::function<void(const HttpResponse&)> onDone = {}) = 0;
};

}  // namespace services
