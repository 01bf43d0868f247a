#pragma once
// The error-report form: builds one report from the failing scene's texts and save files and
// sends it through the error-report service (at once in silent mode, else it waits in the form for
// the player to send it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/persistence/ErrorReportingSaveData.h"

namespace services {
struct ErrorReport;
}

namespace game {

class ErrorReportForm : public engine::Component {
public:
    /// Whether the service has finished configuring and reports can be made.
    bool IsConfigured() const;
    /// Builds and sends one report; ignored while a report is still being made.
    void SubmitError(const std::vector<ErrorReportingSaveData>& errorSaveData, const std::string& stackTrace,
                     const std::string& logName);
    /// Sends the report waiting in the form (the player's send button when not in silent mode).
    void SendCurrentReport();

    bool creatingReport() const { return creatingReport_; }
    const std::shared_ptr<services::ErrorReport>& currentReport() const { return currentReport_; }

private:
    bool creatingReport_ = false;
    std::shared_ptr<services::ErrorReport> currentReport_;
};

}  // namespace game
