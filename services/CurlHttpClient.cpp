/*
 * Runs each GET on its own thread with a blocking libcurl call and hands the outcome back through
 * the frame-loop inbox. Get takes the inbox on the calling thread, the worker fills an
 * HttpResponse in Perform, and the posted callback stores it in the shared HttpRequest, so the
 * request needs no lock. Threads stay in workers_ until a later Get or the destructor joins them.
 */
#include "services/CurlHttpClient.h"

#include <curl/curl.h>

#include <cmath>

#include "engine/core/Log.h"
#include "services/FrameLoopDispatch.h"

namespace services {

namespace {

// libcurl hands the body over in pieces, so this appends. Returning anything but the offered byte
// count would make it abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

HttpResponse Perform(const std::string& url, double timeoutSeconds) {
    HttpResponse r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.networkError = true;
        r.error = "cannot start an HTTP request";
        return r;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    // Rounding up keeps a tiny positive time-out from becoming 0, which libcurl takes as no limit:
    // 0.0004 s gives 1 ms.
    long timeoutMs = static_cast<long>(std::ceil(timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Signals cannot be used from worker threads; a loopback server must never go through a proxy.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    // A redirect comes back as the answer itself: a 302 is outside 200-299 and so counts as an
    // HTTP error.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        r.networkError = true;
        // A transfer can fail after part of the body has arrived; that part is dropped.
        r.body.clear();
        r.error = std::string(curl_easy_strerror(code)) + (errorBuffer[0] ? std::string(": ") + errorBuffer : "");
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
        if (r.httpError()) r.error = "HTTP/1.1 " + std::to_string(r.status);
    }
    curl_easy_cleanup(curl);
    return r;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.thread.joinable()) w.thread.join();
}

void CurlHttpClient::ReapFinished() {
    // The caller holds mutex_. Setting the flag is the last statement of a worker, so this join
    // hardly waits.
    std::erase_if(workers_, [](Worker& w) {
        if (!w.finished->load()) return false;
        if (w.thread.joinable()) w.thread.join();
        return true;
    });
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, double timeoutSeconds,
                                                 std::function<void(const HttpResponse&)> onDone) {
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    ++requests_;
    engine::Debug::Log("HTTP GET " + url);
    auto inbox = CurrentInbox();
    std::lock_guard lock(mutex_);
    ReapFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([request, url, timeoutSeconds, inbox, finished, onDone = std::move(onDone)] {
        HttpResponse response = Perform(url, timeoutSeconds);
        inbox->Post([request, response, onDone] {
            request->response = response;
            request->done = true;
            if (onDone) onDone(request->response);
        });
        finished->store(true);
    });
    workers_.push_back({std::move(thread), finished});
    return request;
}

}  // namespace services
