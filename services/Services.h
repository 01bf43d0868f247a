#pragma once
// Where the game finds its outside services. On this machine they are the local stand-ins, made
// on first use for the application's data folder (or installed explicitly, e.g. by a test, with a
// data folder and settings of its own). The stand-ins keep their controls reachable via Local().
#include <memory>
#include <optional>
#include <string>

#include "services/Adverts.h"
#include "services/CloudSave.h"
#include "services/ErrorReports.h"
#include "services/GameService.h"
#include "services/HttpClient.h"
#include "services/Notifications.h"
#include "services/RemoteConfig.h"
#include "services/ServiceSettings.h"
#include "services/StoreReview.h"

namespace services {

class LocalGameService;
class LocalCloudSave;
class LocalRemoteConfig;
class CurlHttpClient;
class LocalTimeServer;
class LocalAdverts;
class LocalNotifications;
class LocalStoreReview;
class LocalErrorReports;

/// The stand-ins of one installation, with their controls.
struct LocalServices {
    LocalServices();
    ~LocalServices();
    std::string dataFolder;
    ServiceSettings settings;
    std::unique_ptr<LocalGameService> game;
    std::unique_ptr<LocalCloudSave> cloud;
    std::unique_ptr<LocalRemoteConfig> config;
    /// Present when the time-host setting names the local server.
    std::unique_ptr<LocalTimeServer> timeServer;
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<LocalAdverts> adverts;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<LocalStoreReview> review;
    std::unique_ptr<LocalErrorReports> reports;
    /// The address of the server-time request ("<host>/dev/time").
    std::string timeUrl;
};

class Services {
public:
    static GameService& Game();
    static CloudSave& Cloud();
    static RemoteConfig& Config();
    static HttpClient& Http();
    static Adverts& Ads();
    static Notifications& DeviceNotifications();
    static StoreReview& Review();
    static ErrorReports& Reports();
    static const ServiceSettings& Settings();
    /// The server-time address: the time host followed by "/dev/time".
    static const std::string& TimeUrl();

    /// Replaces the services by fresh stand-ins for `dataFolder` (empty: the application's data
    /// folder), with `settings` or those read for that folder. Starts the local time server on a
    /// free loopback port when the time host is "local".
    static LocalServices& InstallLocal(const std::string& dataFolder = "",
                                       std::optional<ServiceSettings> settings = std::nullopt);
    /// The installed stand-ins, or none.
    static LocalServices* Local();
    /// Removes the services (stops the time server, waits for HTTP requests still running).
    static void Shutdown();
};

}  // namespace services
