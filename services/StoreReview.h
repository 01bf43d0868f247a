#pragma once
// The store's in-app review prompt and the game's store page.
#include <functional>
#include <memory>
#include <string>

namespace services {

/// A review flow handed out by RequestReviewFlow, to be launched once.
struct ReviewFlow {
    int id = 0;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    /// `done(error, flow)`: an empty error and a flow on success, else an error text and no flow.
    virtual void RequestReviewFlow(std::function<void(const std::string& error, std::shared_ptr<ReviewFlow>)> done) = 0;
    /// `done(error)`: empty on success.
    virtual void LaunchReviewFlow(const std::shared_ptr<ReviewFlow>& flow, std::function<void(const std::string& error)> done) = 0;
    /// Opens the game's store page (in the browser when a window exists).
    virtual void OpenStorePage(const std::string& link) = 0;
};

}  // namespace services
