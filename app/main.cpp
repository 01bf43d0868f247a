// The fairlune executable: parses the command line, sets up the engine and runs the frame loop.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Core.h"
#include "engine/core/DataFolderLock.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"
#include "game/authoring/AuthoringScene.h"
#include "game/live/authoring/LivePublisher.h"
#include "game/persistence/ServicesCloudSaveStore.h"
#include "game/scenes/SceneList.h"
#include "services/AdvertOverlay.h"
#include "services/LocalRemoteConfig.h"
#include "services/ScreenshotSource.h"
#include "services/Services.h"
#include "services/ServiceSettings.h"

namespace {

// Turns the command line into process-wide application settings, then builds one engine, loads a
// first scene and gives control to a windowed or headless host until it returns. ParseArgs either
// fills an Args or settles the exit code, and main then works in a fixed order: data folder, lock,
// clean-up, paths, scenes, remote values, service hooks, host. Later steps read what earlier ones
// set, such as the content path used for seeding. Exit code 2 means unusable arguments, and 1 a
// data folder or window that could not be had.
constexpr const char* kVersion = "1.030r";

void PrintHelp() {
    std::cout << "Usage: fairlune [options]\n"
                 "\n"
                 "Options:\n"
                 "  --help            show this text and exit\n"
                 "  --version         print the game's version and exit\n"
                 "  --data-dir DIR    keep saves and settings in DIR\n"
                 "                    (default: $XDG_DATA_HOME/fairlune, else ~/.local/share/fairlune)\n"
                 "  --headless        run without a window or sound\n"
                 "  --frames N        stop after N frames\n"
                 "  --scene NAME      start in the named scene instead of the first one\n"
                 "  --account NAME    sign in to the game-service account NAME\n"
                 "  --developer       developer mode (developer panel, test environments)\n"
                 "  --tool NAME       open a designer tool instead of the game: calendar (the login\n"
                 "                    calendar's month), week (the week of daily events) or mastershop\n"
                 "                    (the master shop's featured offers); Generate JSON copies the\n"
                 "                    encrypted payload and saves it to the data folder's remote values\n";
}

// A variable that is set but empty counts as unset; otherwise an empty HOME would put saves under
// /.local at the root. The last resort is relative, so it depends on the directory the game is
// started from.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fairlune";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fairlune";
    return "./fairlune-data";
}

std::string FindContentDir(const char* argv0) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("FAIRLUNE_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    // canonical follows symlinks, so a link to the executable still leads to the content beside
    // the real one. A name that does not resolve from the working directory sets ec, which leads
    // to the source-tree fallback instead of an exception.
    fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        // Climbs to the nearest ancestor holding a content folder: /a/build/bin/fairlune tries
        // /a/build/bin, /a/build, then /a. The root test ends the loop, because the parent of the
        // root is the root itself.
        for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
            if (fs::is_directory(p / "content")) return (p / "content").string();
    }
    return std::string(FAIRLUNE_SOURCE_DIR) + "/content";
}

// An empty string stands for an option not given, so --data-dir "" falls back to the default
// folder.
struct Args {
    std::string dataDir;
    std::string scene;
    std::string account;
    std::string tool;
    // -1 means --frames was absent. ParseArgs accepts only 0 and up, so no typed value can be
    // mistaken for it.
    long long frames = -1;
    bool headless = false;
    bool developer = false;
};

// Returns -1 to carry on, or an exit code that main returns at once. Options take effect left to
// right: a repeated one keeps its last value, and --help wins only over mistakes that come after
// it.
int ParseArgs(int argc, char** argv, Args& out) {
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& s = a[i];
        // Advances the loop's own i, so the value is not then read as an option: in --scene X
        // --headless, i goes from 0 to 1 here and the loop moves on to 2. The next word is taken
        // whatever it looks like, even if it starts with dashes.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= a.size()) {
                std::cerr << "fairlune: " << flag << " needs a value\n";
                return nullptr;
            }
            return &a[++i];
        };
        if (s == "--help" || s == "-h") {
            PrintHelp();
            return 0;
        } else if (s == "--version") {
            std::cout << kVersion << "\n";
            return 0;
        } else if (s == "--headless") {
            out.headless = true;
        } else if (s == "--developer") {
            out.developer = true;
        } else if (s == "--data-dir") {
            auto* v = value("--data-dir");
            if (!v) return 2;
            out.dataDir = *v;
        } else if (s == "--account") {
            auto* v = value("--account");
            if (!v) return 2;
            out.account = *v;
        } else if (s == "--scene") {
            auto* v = value("--scene");
            if (!v) return 2;
            out.scene = *v;
        } else if (s == "--tool") {
            auto* v = value("--tool");
            if (!v) return 2;
            // Rejecting unknown names here is what lets main dereference the same lookup without a
            // test.
            if (!game::authoring::AuthoringToolNamed(*v)) {
                std::cerr << "fairlune: no tool named '" << *v << "'. Tools:";
                for (const auto& n : game::authoring::AuthoringToolNames()) std::cerr << " " << n;
                std::cerr << "\n";
                return 2;
            }
            out.tool = *v;
        } else if (s == "--frames") {
            auto* v = value("--frames");
            if (!v) return 2;
            char* end = nullptr;
            // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE
            // would reject a good number.
            errno = 0;
            long long n = std::strtoll(v->c_str(), &end, 10);
            // strtoll clamps a number too big to hold; taking the clamp would run a different count.
            if (!v->empty() && *end == '\0' && errno == ERANGE && n > 0) {
                std::cerr << "fairlune: --frames " << *v << " is more frames than can be counted (at most "
                          << std::numeric_limits<long long>::max() << ")\n";
                return 2;
            }
            // Catches "" and "12x" (end stops at the x), "-5", and negatives too large to hold,
            // which the check above lets through. 0 is accepted.
            if (v->empty() || *end != '\0' || n < 0 || errno == ERANGE) {
                std::cerr << "fairlune: --frames needs a whole number of frames, not '" << *v << "'\n";
                return 2;
            }
            out.frames = n;
        } else {
            std::cerr << "fairlune: unknown option '" << s << "' (try --help)\n";
            return 2;
        }
    }
    return -1;
}

// The remote values stand in for what the designers publish to the live service. A data folder
// without them starts with the shipped month, week and codes, so the calendar, the week's events
// and the reward codes work on a fresh install; values already there are never touched.
void SeedRemoteValues(const std::string& dataDir) {
    const std::string values = game::LiveValuesFile(dataDir);
    std::error_code ec;
    // If the check itself fails, the file may still exist, so it is left alone as well.
    if (std::filesystem::exists(values, ec) || ec) return;
    if (!game::PublishLivePayloads(engine::Application::contentPath(), values, services::kProductionEnvironment))
        std::cerr << "fairlune: the shipped live content could not be published to " << values << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (int rc = ParseArgs(argc, argv, args); rc >= 0) return rc;
    if (!args.tool.empty() && !args.scene.empty()) {
        std::cerr << "fairlune: --tool opens its own scene; leave out --scene\n";
        return 2;
    }
    if (args.dataDir.empty()) args.dataDir = DefaultDataDir();

    std::error_code ec;
    std::filesystem::create_directories(args.dataDir, ec);
    // ec is tested rather than the return value, which is also false when the folder already
    // exists.
    if (ec) {
        std::cerr << "fairlune: cannot create the data folder " << args.dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    // A second game on the same folder would write over this one's records: refuse it before
    // anything is read or written.
    engine::DataFolderLock lock;
    // The lock is declared before eng and so outlives it; in a narrower block it would end while
    // the game still runs.
    if (std::string why; !lock.Acquire(args.dataDir, why)) {
        std::cerr << "fairlune: " << why << "\n";
        return 1;
    }
    // Done only with the lock held, since before that an unfinished file could belong to a game
    // still writing it.
    if (int n = engine::RemoveAtomicWriteLeftovers(args.dataDir); n > 0)
        std::cerr << "fairlune: removed " << n << " unfinished save file(s) left by an earlier run\n";
    engine::Application::SetPersistentDataPath(args.dataDir);
    engine::Application::SetContentPath(FindContentDir(argv[0]));
    engine::Application::SetVersion(kVersion);
    engine::Application::SetDeveloperMode(args.developer);
    if (!args.headless) {
        std::string why;
        if (!engine::WindowHost::CanOpenWindow(why)) {
            std::cerr << "fairlune: " << why << ".\n"
                         "Run with --headless to play without a window, or set SDL_VIDEODRIVER=offscreen to draw\n"
                         "without a screen.\n";
            return 1;
        }
    }
    engine::Application::SetHeadless(args.headless);

    engine::Engine eng;
    game::RegisterScenes(eng.scenes());
    // Without --scene, the order of SceneNames decides where the game starts.
    std::string first = args.scene.empty() ? game::SceneNames().front() : args.scene;
    if (!args.tool.empty()) {
        game::authoring::RegisterAuthoringScene(eng.scenes(), *game::authoring::AuthoringToolNamed(args.tool));
        first = game::authoring::AUTHORING_SCENE;
    }
    if (!eng.scenes().Has(first)) {
        std::cerr << "fairlune: no scene named '" << first << "'. Scenes:";
        for (auto& n : eng.scenes().Names()) std::cerr << " " << n;
        std::cerr << "\n";
        return 2;
    }
    if (!args.account.empty()) services::ServiceSettings::SetCommandLineAccount(args.account);
    SeedRemoteValues(args.dataDir);
    // The stand-ins are made here, after the account flag, so error reports can take screenshots.
    services::Services::Reports();
    services::InstallScreenshotSource();
    services::InstallAdvertOverlay();
    game::ServicesCloudSaveStore cloudStore;
    // Installs the address of a local, so it has to be withdrawn before main returns; eng is
    // destroyed after cloudStore and must not find a dangling pointer.
    game::CloudSaveStore::Install(&cloudStore);

    eng.scenes().LoadSceneNow(first);
    engine::HostOptions options;
    options.frames = args.frames;
    int rc = args.headless ? engine::HeadlessHost().Run(eng, options) : engine::WindowHost().Run(eng, options);
    game::CloudSaveStore::Install(nullptr);
    services::Services::Shutdown();
    // A host failure takes precedence: rc 1 with status 3 returns 1, while rc 0 with status 3
    // returns 3.
    return rc != 0 ? rc : engine::Application::exitStatus();
}
