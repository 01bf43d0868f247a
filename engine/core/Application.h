#pragma once
// The running application: data folder, build flags, device identity, frame rate and links.
#include <functional>
#include <string>

namespace engine {

/// Which phone platform the game's rules branch on; the Linux build is neither.
enum class PlatformFamily { Desktop, PlatformA, PlatformB };

class Application {
public:
    /// Per-user writable root of the save folders.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// Folder of the designer data.
    static const std::string& contentPath();
    static void SetContentPath(std::string path);

    static bool isDebugBuild();
    /// Stands in for "running inside the editor": developer panels, test environments, designer tools.
    static bool isDeveloperMode();
    static void SetDeveloperMode(bool on);
    static bool isHeadless();
    static void SetHeadless(bool on);

    static const std::string& version();
    static void SetVersion(std::string v);
    static PlatformFamily platform() { return PlatformFamily::Desktop; }
    static std::string platformName() { return "Linux"; }

    /// Stable per installation: made once and kept in the data folder.
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    static std::string graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    static int screenWidth();
    static int screenHeight();
    static int screenRefreshRate();
    static void SetScreen(int width, int height, int refreshRate);

    /// -1 means the display's refresh rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// 0 for "never sleep", -1 for the system setting.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    /// Asks the frame loop to stop after this frame.
    static void Quit();
    /// The status the process ends with when the frame loop itself ended well: 0, or what a
    /// component set on the way out (a quit whose save failed).
    static int exitStatus();
    static void SetExitStatus(int status);

    /// The host provides these; without one they log what would have happened.
    static void OpenURL(const std::string& url);
    static void SetClipboard(const std::string& text);
    static std::string clipboard();
    static void SetPlatformHandlers(std::function<void(const std::string&)> openUrl,
                                    std::function<void(const std::string&)> setClipboard,
                                    std::function<std::string()> getClipboard);
    static const std::string& lastOpenedURL();
};

}  // namespace engine
