/*
 * Builds error reports in memory and writes each sent one as a folder of files below the service's
 * own folder. CreateReport hands out a report prefilled with device data and, where possible, a
 * screenshot; the caller fills in the rest and passes it to Send, which stores it through
 * WriteReport. Both operations answer through controls_, so a forced failure reaches the callback
 * like a real one. Readiness is a point in engine time held in configuredAt_, and CreateReport
 * tests it when the answer is delivered, not when the call is made.
 */
#include "services/LocalErrorReports.h"

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/ServiceFiles.h"

namespace services {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Without a running engine the clock stands at 0, so a positive configuring delay does not elapse
// until an engine exists, while a delay of 0 counts as configured at once.
double Now() { return engine::Engine::HasCurrent() ? engine::Engine::Current().time().unscaledTime : 0.0; }

std::map<std::string, std::string> CaptureDeviceData() {
    using engine::Application;
    return {{"Platform", Application::platformName()},
            {"Version", Application::version()},
            {"Device", Application::deviceModel()},
            {"DeviceId", Application::deviceUniqueIdentifier()},
            {"GPU", Application::graphicsDeviceName()},
            {"Screen", std::to_string(Application::screenWidth()) + "x" + std::to_string(Application::screenHeight())},
            {"RefreshRate", std::to_string(Application::screenRefreshRate())}};
}

}  // namespace

LocalErrorReports::LocalErrorReports(std::string dataFolder, double configureSeconds)
    : folder_(ServiceFolder(dataFolder, "errorreports")), configuredAt_(Now() + configureSeconds) {}

bool LocalErrorReports::IsConfigured() const { return Now() >= configuredAt_; }

void LocalErrorReports::ConfigureAfter(double seconds) { configuredAt_ = Now() + seconds; }

std::vector<std::string> LocalErrorReports::Categories() const { return {"Bug", "Crash", "Feedback"}; }

// The callback gets null when the operation fails or the service is not configured yet. It is
// called without a check for emptiness, so callers must pass a real function.
void LocalErrorReports::CreateReport(std::function<void(std::shared_ptr<ErrorReport>)> done) {
    controls_.Deliver("create", [this, done = std::move(done)](bool ok) {
        if (!ok || !IsConfigured()) {
            engine::Debug::LogWarning("Error reports: no report made (the service is not ready)");
            return done(nullptr);
        }
        auto report = std::make_shared<ErrorReport>();
        report->deviceData = CaptureDeviceData();
        // A headless run has no frame to capture, so the source is not asked. A source that
        // returns nothing leaves the screenshot empty, which WriteReport records as false.
        if (screenshot_ && !engine::Application::isHeadless())
            if (auto png = screenshot_()) report->screenshot = std::move(*png);
        done(report);
    });
}

// Returns the folder written, or nothing after removing whatever had been stored. report.json goes
// last, after the files it describes.
std::optional<std::string> LocalErrorReports::WriteReport(const ErrorReport& report) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path dir;
    std::error_code ec;
    // The UTC stamp has a resolution of one second, so serial_ separates reports made within the
    // same second. It restarts at 1 with each object, and the loop then counts past folders left
    // by an earlier run.
    do {
        dir = fs::path(folder_) / (std::string(stamp) + "-" + std::to_string(++serial_));
    } while (fs::exists(dir, ec));
    // A report is written whole or not at all.
    auto fail = [&dir]() -> std::optional<std::string> {
        std::error_code rmEc;
        fs::remove_all(dir, rmEc);
        return std::nullopt;
    };
    json attachments = json::array();
    for (size_t i = 0; i < report.attachments.size(); ++i) {
        auto& a = report.attachments[i];
        // The number keeps two attachments of the same name apart; the name is made path-safe.
        std::string file = std::to_string(i) + "-" + SafeComponent(a.fileName);
        if (!WriteFileAtomic((dir / "attachments" / file).string(), a.bytes)) return fail();
        attachments.push_back({{"title", a.title}, {"fileName", a.fileName}, {"mimeType", a.mimeType}, {"file", file},
                               {"size", a.bytes.size()}});
    }
    if (!report.screenshot.empty() && !WriteFileAtomic((dir / "screenshot.png").string(), report.screenshot))
        return fail();
    json j = {{"summary", report.summary},       {"description", report.description},
              {"category", report.category},     {"dimensions", report.dimensions},
              {"deviceData", report.deviceData}, {"attachments", attachments},
              {"screenshot", !report.screenshot.empty()}};
    // The replace handler swaps invalid UTF-8 in the texts for a replacement character; the
    // default handler would throw out of the callback.
    if (!WriteFileAtomic((dir / "report.json").string(), j.dump(2, ' ', false, json::error_handler_t::replace)))
        return fail();
    return dir.string();
}

void LocalErrorReports::Send(const std::shared_ptr<ErrorReport>& report, std::function<void(bool)> done) {
    if (!report) {
        if (done) controls_.Post([done] { done(false); });
        return;
    }
    // The copy fixes the contents at the time of the call, so edits the caller makes before
    // delivery do not reach the files or sent_.
    ErrorReport copy = *report;
    controls_.Deliver("send", [this, copy, done = std::move(done)](bool ok) {
        std::optional<std::string> dir;
        if (ok) dir = WriteReport(copy);
        if (dir) {
            sent_.push_back({*dir, copy});
            engine::Debug::Log("Error reports: report \"" + copy.summary + "\" written to " + *dir);
        } else {
            engine::Debug::LogWarning("Error reports: the report could not be sent");
        }
        if (done) done(dir.has_value());
    });
}

}  // namespace services
