// Enemies drawn for real on the battle screen: each kind its own painted figure over its shadow,
// told apart by the pixels, not only by the name under it. The PNG is written beside the test
// program.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "game/battle/EnemyObject.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/GameTest.h"
#include "tests/support/gl/GlTest.h"

namespace {

using engine::Color;
using namespace game;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Runs the shipped course content through real drawing, so that the figures can be compared by
// their pixels.
class EnemyLooksGl : public testing_support::GlTest {
protected:
    EnemyLooksGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // Built after the graphics base is up and, in TearDown, released before it. The content is
        // loaded into the fresh data store that this setup provides.
        setup_.emplace(testing_support::GameSetupOptions{.shippedContent = true, .freshDataStore = true});
        ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    }
    void TearDown() override {
        setup_.reset();
        GlTest::TearDown();
    }
    static const EnemyObject* Find(const std::string& id) { return engine::DataStore::Shared().Find<EnemyObject>(id); }
    /// The frame's pixels inside the enemy's plate, as seen on screen.
    static std::vector<Color> PixelsOf(const engine::Texture2D& px, Enemy* e) {
        // The plate's world rectangle is used directly as pixel coordinates, which holds because
        // the screen is drawn at the size passed to GlTest. Edges are cut to whole pixels, and the
        // far edge is left out.
        const engine::Rect r = static_cast<const engine::RectTransform*>(e->GetEntityButton()->transform())->worldRect();
        std::vector<Color> out;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) out.push_back(px.GetPixel(x, y));
        return out;
    }
    battle_screen_test::Sides sides;
    std::optional<testing_support::GameSetup> setup_;
};

TEST_F(EnemyLooksGl, EachKindIsItsOwnFigureOverItsShadow) {
    SettingsManager::Instance()->enableBattleAnimations = true;
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    sides.Build(1, 4, {sides.Ability("Jab", EffectType::FIRST)});
    const char* ids[] = {"rolling_greens_front_Tank", "rolling_greens_back_Tank", "forgotten_sands_front_Flyer", "candy_kingdom_front_Lord"};
    // The line-up is replaced before the battle half is switched on, so the fight opens with these
    // four.
    sides.bm->enemyLineUp.clear();
    for (const char* id : ids) {
        // A missing id stops the test here, before a null pointer can enter the line-up or be
        // dereferenced below.
        ASSERT_NE(Find(id), nullptr) << id;
        sides.bm->enemyLineUp.push_back(Find(id));
    }
    sides.half->SetActive(true);
    // Past the entrance, into the idle breath; few frames, each drawn for real.
    StepFrames(4, 0.25f);
    for (size_t i = 0; i < 4; ++i) {
        Enemy* e = sides.parts.enemies[i];
        // Each slot is set to its kind again, so slot i surely holds ids[i] when the pixels are
        // matched with the names, and gets that kind's own colouring.
        e->Init(Find(ids[i]), 1);
        e->SetHueMaterial(*Find(ids[i]), false, false);
    }
    StepFrames(4, 0.25f);
    ASSERT_TRUE(engine::Renderer::Instance().CaptureScreenshot("enemy_looks.png"));
    // The starting size does not matter, since ReadScreen fills the texture with the frame.
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));

    std::vector<std::vector<Color>> shots;
    for (Enemy* e : sides.parts.enemies) shots.push_back(PixelsOf(px, e));
    // Gives the share of pixels that clearly differ, comparing position by position over the
    // shorter list. A pixel counts when its red, green and blue differences add up to more than
    // 0.3: 0.15 + 0.1 + 0.1 = 0.35 counts, 0.1 in each channel does not. Alpha is ignored.
    auto differing = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        size_t n = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            n += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b) > 0.3f;
        // The lower bound of 1 avoids dividing by zero. An empty plate then gives 0, which fails
        // the comparison below instead of passing unnoticed.
        return static_cast<float>(n) / static_cast<float>(std::max<size_t>(a.size(), 1));
    };
    // Starting j after i compares each of the six pairs once, and more than a tenth of the plate
    // has to differ.
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(differing(shots[i], shots[j]), 0.1f) << ids[i] << " and " << ids[j] << " look alike";
}

}  // namespace
