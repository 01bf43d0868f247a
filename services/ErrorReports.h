#pragma once
// Error reports: made with the device data (and a screenshot when a window exists), filled by the
// game and sent. The service needs time to finish configuring before reports can be made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

struct ReportAttachment {
    std::string title;
    std::string fileName;
    std::string mimeType;
    std::string bytes;
};

struct ErrorReport {
    std::string summary;
    std::string description;
    std::string category;
    std::vector<ReportAttachment> attachments;
    std::map<std::string, std::string> dimensions;
    /// Captured when the report was made: "Platform", "Version", "Device", "GPU", "Screen", ...
    std::map<std::string, std::string> deviceData;
    /// PNG bytes, empty without a window.
    std::string screenshot;

    void AddAttachment(std::string title, std::string fileName, std::string mimeType, std::string bytes) {
        attachments.push_back({std::move(title), std::move(fileName), std::move(mimeType), std::move(bytes)});
    }
    void AddDimension(const std::string& name, const std::string& value) { dimensions[name] = value; }
};

class ErrorReports {
public:
    virtual ~ErrorReports() = default;
    virtual bool IsConfigured() const = 0;
    /// The categories reports can take; the first is the default.
    virtual std::vector<std::string> Categories() const = 0;
    /// Makes a report (device data, screenshot); `done` runs on the frame loop, with none when the
    /// service has not finished configuring.
    virtual void CreateReport(std::function<void(std::shared_ptr<ErrorReport>)> done) = 0;
    /// Sends the report; `done` (may be empty) gets whether it was delivered.
    virtual void Send(const std::shared_ptr<ErrorReport>& report, std::function<void(bool)> done = {}) = 0;
    /// Whether reports go out without the player's form.
    virtual bool silentMode() const = 0;
    virtual void SetSilentMode(bool on) = 0;
};

}  // namespace services
