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

/// Steps frames of 1/60 s (with short real pauses, for answers from worker threads) until `done`
/// holds; returns whether it does. It gives up once `seconds` have passed both on the game's clock
/// and on the wall's: a busy machine runs frames slowly, and a worker's answer takes its real time.
inline bool StepUntil(TestWorld& world, const std::function<bool()>& done, double seconds = 10.0) {
    constexpr float kFrame = 1.0f / 60.0f;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    double played = 0.0;
    while (!done()) {
        if (played >= seconds && std::chrono::steady_clock::now() > end) return false;
        world.Step(kFrame);
        played += kFrame;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
