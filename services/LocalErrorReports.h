#pragma once
// Error reports written as folders under <data>/services/errorreports/ (nothing leaves the
// machine): report.json with the texts, dimensions and device data, and one file per attachment.
// The service finishes configuring `configureSeconds` of unscaled engine time after it was made.
//
// Controls: ConfigureAfter / NeverConfigure; controls() operations "create" and "send" (fail,
// hang, delay); sent() lists the reports written.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "services/ErrorReports.h"
#include "services/ServiceControls.h"

namespace services {

class LocalErrorReports : public ErrorReports {
public:
    LocalErrorReports(std::string dataFolder, double configureSeconds);

    bool IsConfigured() const override;
    std::vector<std::string> Categories() const override;
    void CreateReport(std::function<void(std::shared_ptr<ErrorReport>)> done) override;
    void Send(const std::shared_ptr<ErrorReport>& report, std::function<void(bool)> done = {}) override;
    bool silentMode() const override { return silent_; }
    void SetSilentMode(bool on) override { silent_ = on; }

    /// Supplies PNG bytes of the current frame; without one (no window) reports carry none.
    void SetScreenshotSource(std::function<std::optional<std::string>()> source) { screenshot_ = std::move(source); }

    ServiceControls& controls() { return controls_; }
    void ConfigureAfter(double seconds);
    void NeverConfigure() { configuredAt_ = std::numeric_limits<double>::infinity(); }
    struct Sent {
        std::string folder;
        ErrorReport report;
    };
    const std::vector<Sent>& sent() const { return sent_; }
    const std::string& folder() const { return folder_; }

private:
    std::optional<std::string> WriteReport(const ErrorReport& report);

    std::string folder_;
    double configuredAt_;
    bool silent_ = true;
    ServiceControls controls_;
    std::function<std::optional<std::string>()> screenshot_;
    std::vector<Sent> sent_;
    int serial_ = 0;
};

}  // namespace services
