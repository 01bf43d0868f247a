#include "services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/CurlHttpClient.h"
#include "services/LocalAdverts.h"
#include "services/LocalCloudSave.h"
#include "services/LocalErrorReports.h"
#include "services/LocalGameService.h"
#include "services/LocalNotifications.h"
#include "services/LocalRemoteConfig.h"
#include "services/LocalStoreReview.h"
#include "services/LocalTimeServer.h"

namespace services {

namespace {

constexpr const char* kLocalTimeHost = "local";
constexpr const char* kTimePath = "/dev/time";

std::unique_ptr<LocalServices>& Installed() {
    static std::unique_ptr<LocalServices> installed;
    return installed;
}

// Installs with default arguments on first use, so a caller wanting its own folder or settings
// must call InstallLocal before any accessor; otherwise the default set is built first and then
// replaced.
LocalServices& Current() {
    if (!Installed()) Services::InstallLocal();
    return *Installed();
}

}  // namespace

LocalServices::LocalServices() = default;

LocalServices::~LocalServices() {
    // Stop the server first so a slow answer in progress ends and the HTTP workers can finish.
    if (timeServer) timeServer->Stop();
    // The client goes while the stopped server object still exists, so requests that are finishing
    // do not outlast it.
    http.reset();
    timeServer.reset();
}

LocalServices& Services::InstallLocal(const std::string& dataFolder, std::optional<ServiceSettings> settings) {
    // The old set is destroyed before the new one is built, so the two do not work on the same
    // data folder at once.
    Shutdown();
    auto s = std::make_unique<LocalServices>();
    s->dataFolder = dataFolder.empty() ? engine::Application::persistentDataPath() : dataFolder;
    s->settings = settings ? *settings : ServiceSettings::Load(s->dataFolder);
    s->game = std::make_unique<LocalGameService>(s->dataFolder, s->settings);
    // Built from the game service, so that must exist first. Members are destroyed in reverse
    // order of declaration, which removes cloud before game.
    s->cloud = std::make_unique<LocalCloudSave>(*s->game);
    s->config = std::make_unique<LocalRemoteConfig>(
        s->dataFolder, s->settings.ResolvedRemoteConfigValues(s->dataFolder), kProductionEnvironment);
    s->http = std::make_unique<CurlHttpClient>();
    s->adverts = std::make_unique<LocalAdverts>(s->settings.advertSeconds);
    s->notifications = std::make_unique<services::LocalNotifications>(s->dataFolder);
    s->review = std::make_unique<LocalStoreReview>(s->dataFolder);
    s->reports = std::make_unique<LocalErrorReports>(s->dataFolder, s->settings.errorReportConfigureSeconds);
    if (s->settings.timeHost == kLocalTimeHost) {
        s->timeServer = std::make_unique<LocalTimeServer>();
        // Port 0 lets the system choose a free port, so baseUrl() is read only after Start has
        // succeeded.
        if (s->timeServer->Start(0)) {
            engine::Debug::Log("Local time server listening on " + s->timeServer->baseUrl());
            s->timeUrl = s->timeServer->baseUrl() + kTimePath;
        } else {
            // Requests to port 0 are refused at once, which the game treats as no network.
            engine::Debug::LogError("Local time server: no loopback port could be bound");
            s->timeUrl = std::string("http://127.0.0.1:0") + kTimePath;
        }
    } else {
        std::string host = s->settings.timeHost;
        while (!host.empty() && host.back() == '/') host.pop_back();
        s->timeUrl = host + kTimePath;
    }
    // The set becomes reachable only here. A constructor above that called an accessor such as
    // Services::Game() would find nothing installed and start a nested InstallLocal.
    Installed() = std::move(s);
    return *Installed();
}

// Unlike the accessors below, this does not install anything, so it can be used to test whether a
// set exists.
LocalServices* Services::Local() { return Installed().get(); }

void Services::Shutdown() { Installed().reset(); }

GameService& Services::Game() { return *Current().game; }
CloudSave& Services::Cloud() { return *Current().cloud; }
RemoteConfig& Services::Config() { return *Current().config; }
HttpClient& Services::Http() { return *Current().http; }
Adverts& Services::Ads() { return *Current().adverts; }
Notifications& Services::DeviceNotifications() { return *Current().notifications; }
StoreReview& Services::Review() { return *Current().review; }
ErrorReports& Services::Reports() { return *Current().reports; }
const ServiceSettings& Services::Settings() { return Current().settings; }
const std::string& Services::TimeUrl() { return Current().timeUrl; }

}  // namespace services
