/*
 * Simulates the store's review prompt and logs its events to a JSON array on disk. A caller
 * requests a flow, then passes it to the launch; both outcomes are decided by the controls and
 * reported through callbacks, where an empty error string means success.
 */
#include "services/LocalStoreReview.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/ServiceFiles.h"

namespace services {

LocalStoreReview::LocalStoreReview(std::string dataFolder) : file_(ServiceFolder(dataFolder, "store") + "/reviews.json") {}

// Reads the whole array, appends one event and writes it back. A missing or unreadable log starts
// as an empty array.
void LocalStoreReview::Record(const std::string& what) {
    nlohmann::json all = nlohmann::json::array();
    if (auto text = ReadWholeFile(file_)) {
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_array()) all = j;
    }
    all.push_back({{"event", what}, {"unixMs", UnixMillisNow()}});
    if (!WriteFileAtomic(file_, all.dump(2))) engine::Debug::LogWarning("Store review: cannot record " + what);
}

void LocalStoreReview::RequestReviewFlow(std::function<void(const std::string&, std::shared_ptr<ReviewFlow>)> done) {
    controls_.Deliver("request", [this, done = std::move(done)](bool ok) {
        Record(ok ? "request" : "request failed");
        // The callback is called without a check here, so callers have to pass one; for a launch
        // it may be empty.
        if (!ok) return done("The review service is not available", nullptr);
        auto flow = std::make_shared<ReviewFlow>();
        flow->id = nextFlow_++;
        done("", flow);
    });
}

void LocalStoreReview::LaunchReviewFlow(const std::shared_ptr<ReviewFlow>& flow, std::function<void(const std::string&)> done) {
    controls_.Deliver("launch", [this, flow, done = std::move(done)](bool ok) {
        // A null flow is reported as an error before anything is counted or recorded.
        if (!flow) {
            if (done) done("No review flow to launch");
            return;
        }
        // Failed launches count too, so launchCount gives attempts rather than prompts shown.
        ++launches_;
        Record(ok ? "launch" : "launch failed");
        engine::Debug::Log(ok ? "Store review: the review prompt was shown" : "Store review: the review prompt failed");
        if (done) done(ok ? "" : "The review flow could not be launched");
    });
}

void LocalStoreReview::OpenStorePage(const std::string& link) {
    Record("store page " + link);
    engine::Debug::Log("Store review: opening the store page " + link);
    engine::Application::OpenURL(link);
}

}  // namespace services
