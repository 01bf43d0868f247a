/*
 * Holds process-wide application settings behind static functions. All of them read and write one
 * shared state object, created on first use, and the setters mostly just store a value for other
 * code to read. The exceptions are the device identifier, which is loaded from or written to the
 * data folder on demand, quitting, which is passed to the current engine, and links and clipboard,
 * which go to host callbacks when those are set. Nothing here locks, so use from several threads
 * needs outside ordering.
 */
#include "engine/core/Application.h"

#include <fstream>
#include <random>
#include <sstream>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct AppState {
    std::string dataPath = ".";
    std::string contentPath = "content";
    std::string version = "1.030r";
    std::string gpu = "null";
    std::string deviceId;
    bool developer = false;
    bool headless = true;
    int width = 720, height = 1280, refresh = 60;
    int targetFps = 60;
    int sleepTimeout = -1;
    int exitStatus = 0;
    std::function<void(const std::string&)> openUrl, setClipboard;
    std::function<std::string()> getClipboard;
    std::string clipboard, lastUrl;
};
// A function-local static, so it is ready even when another file's static initialiser calls in
// first.
AppState& S() {
    static AppState s;
    return s;
}
std::string NewDeviceId() {
    std::random_device rd;
    std::uniform_int_distribution<int> d(0, 15);
    std::string out;
    // 32 digits of 4 random bits each, 128 bits in all. The length must match the check in
    // deviceUniqueIdentifier, or a stored identifier would be rejected and replaced on the next
    // start.
    for (int i = 0; i < 32; ++i) out += "0123456789abcdef"[d(rd)];
    return out;
}
}  // namespace

const std::string& Application::persistentDataPath() { return S().dataPath; }
void Application::SetPersistentDataPath(std::string p) {
    S().dataPath = std::move(p);
    // The identifier belongs to the data folder, so the cached one is dropped and the next request
    // reads the new folder's file.
    S().deviceId.clear();
}
const std::string& Application::contentPath() { return S().contentPath; }
void Application::SetContentPath(std::string p) { S().contentPath = std::move(p); }

bool Application::isDebugBuild() {
#ifdef NDEBUG
    // Decided by the flags this source file is compiled with, not those of the caller.
    return false;
#else
    return true;
#endif
}
bool Application::isDeveloperMode() { return S().developer; }
void Application::SetDeveloperMode(bool on) { S().developer = on; }
bool Application::isHeadless() { return S().headless; }
void Application::SetHeadless(bool on) { S().headless = on; }
const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string v) { S().version = std::move(v); }

// Looks in memory, then in the file, and only then makes a new identifier. Set the data path
// before the first call, or the file lands in the default folder.
std::string Application::deviceUniqueIdentifier() {
    auto& s = S();
    if (!s.deviceId.empty()) return s.deviceId;
    namespace fs = std::filesystem;
    fs::path file = fs::path(s.dataPath) / "device-id";
    std::ifstream in(file);
    std::string id;
    // Only the length is checked; a missing, empty or cut-off first line leads to a new identifier
    // that overwrites the file.
    if (in && std::getline(in, id) && id.size() == 32) {
        s.deviceId = id;
        return id;
    }
    id = NewDeviceId();
    std::error_code ec;
    // An error is ignored here because opening the file below would then fail and log the warning.
    fs::create_directories(s.dataPath, ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << "\n";
    if (!out) Debug::LogWarning("Warning: could not store the device identifier in " + file.string());
    // Cached even if storing failed, so the value stays the same until the data path changes.
    s.deviceId = id;
    return id;
}

std::string Application::deviceModel() { return "Linux PC"; }
std::string Application::graphicsDeviceName() { return S().gpu; }
void Application::SetGraphicsDeviceName(std::string name) { S().gpu = std::move(name); }
int Application::screenWidth() { return S().width; }
int Application::screenHeight() { return S().height; }
int Application::screenRefreshRate() { return S().refresh; }
void Application::SetScreen(int w, int h, int r) {
    S().width = w;
    S().height = h;
    S().refresh = r;
}
int Application::targetFrameRate() { return S().targetFps; }
void Application::SetTargetFrameRate(int fps) { S().targetFps = fps; }
int Application::sleepTimeout() { return S().sleepTimeout; }
void Application::SetSleepTimeout(int v) { S().sleepTimeout = v; }

int Application::exitStatus() { return S().exitStatus; }
void Application::SetExitStatus(int status) { S().exitStatus = status; }

void Application::Quit() {
    // Without a running engine the request is dropped, not remembered.
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

void Application::OpenURL(const std::string& url) {
    S().lastUrl = url;
    if (S().openUrl)
        S().openUrl(url);
    else
        Debug::Log("Open link: " + url);
}
void Application::SetClipboard(const std::string& text) {
    // The local copy is what clipboard() returns when the host gave no getter.
    S().clipboard = text;
    if (S().setClipboard) S().setClipboard(text);
}
std::string Application::clipboard() { return S().getClipboard ? S().getClipboard() : S().clipboard; }
void Application::SetPlatformHandlers(std::function<void(const std::string&)> openUrl,
                                      std::function<void(const std::string&)> setClipboard,
                                      std::function<std::string()> getClipboard) {
    // All three are replaced together; passing an empty function brings back the built-in fallback
    // for that one.
    S().openUrl = std::move(openUrl);
    S().setClipboard = std::move(setClipboard);
    S().getClipboard = std::move(getClipboard);
}
const std::string& Application::lastOpenedURL() { return S().lastUrl; }

}  // namespace engine
