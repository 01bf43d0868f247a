#pragma once
// For tests of code that runs on the outside services: installs fresh local stand-ins for a test's
// data folder (and a cloud folder of the test's choosing) and removes them when done. Reach the
// controls through stand-ins(): game->controls(), cloud->ProduceConflict(...), adverts->SetNextEnd(...).
// Header-only, so only test programs that link the services need it.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "services/CurlHttpClient.h"
#include "services/LocalAdverts.h"
#include "services/LocalCloudSave.h"
#include "services/LocalErrorReports.h"
#include "services/LocalGameService.h"
#include "services/LocalNotifications.h"
#include "services/LocalRemoteConfig.h"
#include "services/LocalStoreReview.h"
#include "services/LocalTimeServer.h"
#include "services/Services.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class LocalServicesScope {
public:
    /// `cloudFolder` empty: the cloud lives inside the data folder.
    explicit LocalServicesScope(const std::string& dataFolder, std::string cloudFolder = "",
                                services::ServiceSettings settings = {}) {
        if (!cloudFolder.empty()) settings.cloudFolder = std::move(cloudFolder);
        local_ = &services::Services::InstallLocal(dataFolder, settings);
    }
    ~LocalServicesScope() { services::Services::Shutdown(); }
    LocalServicesScope(const LocalServicesScope&) = delete;
    LocalServicesScope& operator=(const LocalServicesScope&) = delete;

    services::LocalServices& standIns() { return *local_; }

private:
    services::LocalServices* local_;
};

/// Steps frames (with short real pauses, for answers from worker threads) until `done` holds or
/// `realSeconds` of wall time have passed; returns whether it holds.
inline bool StepUntil(TestWorld& world, const std::function<bool()>& done, double realSeconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
