#pragma once
// For tests of the game's own code: the save key its files are encrypted with and, on request, the
// shipped content, the phone's portrait screen and an empty designer-data store, all put back
// when done. Derive a fixture from GameTest, or hold a GameSetup beside another harness (GlTest).
// Header-only, so only test programs that link the game need it.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/items/ItemCatalogueContent.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

/// The key every game test's save files are encrypted with.
inline constexpr char kTestSaveKey[] = "0123456789abcdef";

/// The game's content folder. __FILE__ may be relative to the build folder (compiler caches
/// rewrite it), while tests run one folder below it.
inline std::filesystem::path ContentDir() {
    const std::filesystem::path p = (std::filesystem::path(__FILE__).parent_path() / "../../content").lexically_normal();
    if (p.is_absolute() || std::filesystem::exists(p)) return p;
    return (std::filesystem::path("..") / p).lexically_normal();
}

/// Empties the shared designer data. The item catalogue lives on for the process and its weapons
/// point at the ability records once a screen has shown them, so they are unbound first.
inline void ClearDesignerData() {
    game::ItemCatalogueContent::ForgetBoundAbilities();
    engine::DataStore::Shared().Clear();
}

/// What a game test sets up beyond the save key.
struct GameSetupOptions {
    bool shippedContent = false;  ///< the content path at ContentDir(); the old one comes back after
    bool freshDataStore = false;  ///< the shared designer data emptied before and after
    bool phoneScreen = false;     ///< a 1080 x 1920 screen at 60 Hz
};

/// Sets up on construction, puts everything back on destruction.
class GameSetup {
public:
    explicit GameSetup(GameSetupOptions with = {}) : with_(with), oldContent_(engine::Application::contentPath()) {
        setenv("FAIRLUNE_SAVE_KEY", kTestSaveKey, 1);
        if (with_.shippedContent) engine::Application::SetContentPath(ContentDir().string());
        if (with_.phoneScreen) engine::Application::SetScreen(1080, 1920, 60);
        if (with_.freshDataStore) ClearDesignerData();
    }
    ~GameSetup() {
        if (with_.freshDataStore) ClearDesignerData();
        if (with_.shippedContent) engine::Application::SetContentPath(oldContent_);
        unsetenv("FAIRLUNE_SAVE_KEY");
    }
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

private:
    GameSetupOptions with_;
    std::string oldContent_;
};

/// An engine test inside a GameSetup: the set-up is made after the world and undone after the
/// world is gone, so what the scene saves on the way out is still written with the test's key.
class GameTest : public EngineTest {
protected:
    explicit GameTest(GameSetupOptions with = {}) : with_(with) {}
    void SetUp() override {
        EngineTest::SetUp();
        setup_.emplace(with_);
    }
    /// The world goes first (a fixture that must release something between may take the world
    /// down itself with EngineTest::TearDown() before calling this).
    void TearDown() override {
        EngineTest::TearDown();
        setup_.reset();
    }

private:
    GameSetupOptions with_;
    std::optional<GameSetup> setup_;
};

}  // namespace testing_support
