/*
 * Fills one error report with texts, save files and device data, then sends it or keeps it.
 * SubmitError asks the service for a report and does the filling in the callback; the result goes
 * into currentReport_, from which SendCurrentReport takes it.
 */
#include "game/persistence/ErrorReportForm.h"

#include "engine/core/Log.h"
#include "services/ErrorReports.h"
#include "services/Services.h"

namespace game {

namespace {

std::string AsText(const ByteBuffer& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A missing key and an empty value both give the fallback, so the platform dimension never has a
// blank half.
std::string DeviceValue(const services::ErrorReport& report, const std::string& key, const std::string& fallback) {
    auto it = report.deviceData.find(key);
    return it == report.deviceData.end() || it->second.empty() ? fallback : it->second;
}

}  // namespace

bool ErrorReportForm::IsConfigured() const { return services::Services::Reports().IsConfigured(); }

void ErrorReportForm::SubmitError(const std::vector<ErrorReportingSaveData>& errorSaveData, const std::string& stackTrace,
                                  const std::string& logName) {
    if (creatingReport_) return;
    creatingReport_ = true;
    // The callback may run after this component is gone, so it holds a Ref to check and its own
    // copies of the texts and files.
    engine::Ref<ErrorReportForm> self(this);
    services::Services::Reports().CreateReport([self, errorSaveData, stackTrace, logName](std::shared_ptr<services::ErrorReport> report) {
        ErrorReportForm* form = self.get();
        if (!form) return;
        // Cleared before the null check, so a failed creation does not block the next SubmitError.
        form->creatingReport_ = false;
        if (!report) {
            engine::Debug::LogWarning("Warning: the error report could not be made");
            return;
        }
        auto& service = services::Services::Reports();
        report->summary = logName;
        report->description = logName;
        auto categories = service.Categories();
        if (!categories.empty()) report->category = categories.front();
        report->AddAttachment("Stack Trace", "StrackTrace.txt", "text/plain", stackTrace);
        for (const auto& entry : errorSaveData) {
            // A file without bytes is left out; the other attachments still go.
            if (!entry.fileData) continue;
            report->AddAttachment(entry.fileName, entry.fileName + ".txt", "text/plain", AsText(*entry.fileData));
        }
        // Platform "Android" with Version "13" gives "Android.13"; with neither known it is
        // "Unknown.0.0".
        report->AddDimension("Platform.Version",
                             DeviceValue(*report, "Platform", "Unknown") + "." + DeviceValue(*report, "Version", "0.0"));
        form->currentReport_ = report;
        if (service.silentMode()) form->SendCurrentReport();
    });
}

void ErrorReportForm::SendCurrentReport() {
    if (!currentReport_) return;
    auto report = currentReport_;
    // The form lets go of the report before sending, so a second press finds nothing and cannot
    // send it twice.
    currentReport_.reset();
    services::Services::Reports().Send(report);
}

}  // namespace game
