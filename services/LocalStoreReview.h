#pragma once
// The review prompt on this machine: every request and launch is recorded in
// <data>/services/store/reviews.json; the store page goes to the browser through the host.
// Controls: controls() operations "request" and "launch" (fail, hang, delay; counted).
#include <string>

#include "services/ServiceControls.h"
#include "services/StoreReview.h"

namespace services {

class LocalStoreReview : public StoreReview {
public:
    explicit LocalStoreReview(std::string dataFolder);
    void RequestReviewFlow(std::function<void(const std::string&, std::shared_ptr<ReviewFlow>)> done) override;
    void LaunchReviewFlow(const std::shared_ptr<ReviewFlow>& flow, std::function<void(const std::string&)> done) override;
    void OpenStorePage(const std::string& link) override;

    ServiceControls& controls() { return controls_; }
    int launchCount() const { return launches_; }

private:
    void Record(const std::string& what);
    std::string file_;
    ServiceControls controls_;
    int nextFlow_ = 1;
    int launches_ = 0;
};

}  // namespace services
