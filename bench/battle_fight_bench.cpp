// One fight of four against four, both sides played by the AI, resolved headless on a manual
// clock: the player and three caddies of the first course against four of its enemies drawn by
// the battle for an ordinary battle on hole 16. The battle half is built as the golf scene builds
// it, each fight on a fresh scene with the same seeds, so every iteration plays the same fight.
// Reports the median CPU time of the whole fight (from the battle half switched on to the
// fight's end) and its ratio to a 60 Hz frame (goal: under 1 ms), the game time and frames the
// fight took, and the fight's outcome so a change that alters the fight shows.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "game/battle/AIManager.h"
#include "game/battle/BattleContent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/caddies/CaddieManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/CourseDropLocation.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerBattleEquipment.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kHole = 15;
// Far beyond any fight: a fight still going then is reported, not waited for.
constexpr int kMaxFrames = 60 * 600;
const char* const kScene = "FightBench";

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

/// Hears how the fight ended.
class FightEnd : public engine::Component {
public:
    bool won = false, lost = false;
    void Won(const game::EventPayload&) { won = true; }
    void Lost(const game::EventPayload&) { lost = true; }

protected:
    void OnEnable() override {
        game::EventManager::Listen(true, this,
                                   {{game::AllGameEvents::GAME_TRANSITION, &FightEnd::Won}, {game::AllGameEvents::PLAYER_LOSES, &FightEnd::Lost}});
    }
    void OnDisable() override {
        game::EventManager::Listen(false, this,
                                   {{game::AllGameEvents::GAME_TRANSITION, &FightEnd::Won}, {game::AllGameEvents::PLAYER_LOSES, &FightEnd::Lost}});
    }
};

struct FightScene {
    engine::GameObject* battleRoot = nullptr;
    game::BattleManager* bm = nullptr;
    FightEnd* end = nullptr;
};

FightScene g_scene;
game::Courses g_course;

/// The battle half as the golf scene makes it, with the party and the course set.
void BuildFightScene(engine::Scene&) {
    using engine::GameObject;
    using namespace game;
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject* managers = GameObject::Create("Run Managers");
    managers->AddComponent<RandomNumber>();
    managers->AddComponent<XPGoldDropBoostManager>();
    managers->AddComponent<PlayerStatManager>();
    managers->AddComponent<ItemReferenceManager>();
    managers->AddComponent<PlayerInventoryManager>();
    auto* caddies = managers->AddComponent<CaddieManager>();
    caddies->EnsureReady();
    // A player a few courses in, so both sides last some turns.
    // A light party, so the fight lasts as long as fights do (about 45 s of game time) and both
    // sides lose members.
    PlayerStatManager::Instance()->SetAllStats(8, 60, 10, 2);
    PlayerStatManager::Instance()->SetPlayerTotalStats(2);
    g_scene.end = GameObject::Create("Fight End")->AddComponent<FightEnd>();

    g_scene.battleRoot = GameObject::Create("Battle");
    g_scene.battleRoot->SetActive(false);
    auto* bm = GameObject::Create("Battle Manager", g_scene.battleRoot)->AddComponent<BattleManager>();
    GameObject* sides = GameObject::Create("Battle Sides", g_scene.battleRoot);
    std::vector<Friendly*> party;
    std::vector<Enemy*> enemies;
    for (int i = 0; i < BattleManager::PARTY_SLOTS; ++i) {
        GameObject* slot = GameObject::Create("Party Slot " + std::to_string(i), sides);
        party.push_back(i == 0 ? static_cast<Friendly*>(slot->AddComponent<Player>()) : slot->AddComponent<Caddie>());
    }
    for (int i = 0; i < BattleManager::ENEMY_SLOTS; ++i)
        enemies.push_back(GameObject::Create("Enemy Slot " + std::to_string(i), sides)->AddComponent<Enemy>());
    bm->SetSides(party, enemies);
    auto* ai = GameObject::Create("AI Manager", g_scene.battleRoot)->AddComponent<AIManager>();
    ai->bm = bm;
    bm->aiManager = ai;
    bm->playerControlsParty = false;
    bm->playerSessionType = TypeOfPlay::GOLF_AND_BATTLE;
    bm->SetCourse(&g_course);
    bm->SetCurrentHole(kHole);
    const auto& course = caddies->CaddieList[static_cast<size_t>(FIRST_COURSE_DROP_LOCATION)].ListOfCaddiesOnThisCourse;
    bm->PlayerPartySO[0] = caddies->PlayerSOReference;
    for (size_t i = 1; i < bm->PlayerPartySO.size() && i - 1 < course.size(); ++i) {
        // Level 5, as a hired caddie a few holes in: the tree gives its weapon and gear.
        course[i - 1]->caddieLevel = 5;
        course[i - 1]->LoadCaddieTreeData();
        bm->PlayerPartySO[i] = course[i - 1];
    }
    bm->playerEquipmentSource = [] { return PlayerBattleEquipment(PlayerInventoryManager::Instance()->PlayerEquipment); };
    g_scene.bm = bm;
}

struct Outcome {
    bool won = false, lost = false;
    int frames = 0;
    std::string health;  // every slot's health at the end, both sides
};

/// Plays one fight on a fresh scene; the CPU time of the fight itself goes to `cpuMs`.
Outcome PlayFight(engine::Engine& engine, double& cpuMs) {
    game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 31u; });
    engine.scenes().LoadSceneNow(kScene);
    engine.Tick(kFrame);
    Outcome out;
    const double start = ThreadCpuSeconds();
    g_scene.battleRoot->SetActive(true);
    while (!g_scene.end->won && !g_scene.end->lost && out.frames < kMaxFrames) {
        engine.Tick(kFrame);
        ++out.frames;
    }
    cpuMs = (ThreadCpuSeconds() - start) * 1e3;
    out.won = g_scene.end->won;
    out.lost = g_scene.end->lost;
    for (game::Friendly* f : g_scene.bm->friendlyParty) out.health += std::to_string(f->GetCurrentHealth()) + " ";
    out.health += "|";
    for (game::Enemy* e : g_scene.bm->enemyParty) out.health += " " + std::to_string(e->GetCurrentHealth());
    return out;
}

void BM_FourAgainstFourFight(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Application::SetHeadless(true);
    engine::Application::SetContentPath(std::string(FAIRLUNE_CONTENT_DIR));
    engine::DataStore::Shared().Clear();
    engine::Engine engine;
    const game::CourseModelData* model = game::CourseModelBuilder::LoadCourseContent()
                                             ? game::CourseModelBuilder::FindModel(game::FIRST_COURSE_DROP_LOCATION)
                                             : nullptr;
    if (!model || !game::BattleContent::Load()) {
        state.SkipWithError("the battle could not be built from content/");
        return;
    }
    // Every slot filled: the hole's count is four.
    g_course = *model->course;
    for (auto& difficulty : g_course.CourseDifficultyInfo) {
        game::HoleData& hole = difficulty.CourseHoles[static_cast<size_t>(kHole)];
        hole.lowerboundEnemySpawn = hole.upperboundEnemySpawn = game::BattleManager::ENEMY_SLOTS;
    }
    engine.scenes().Register(kScene, BuildFightScene);

    std::vector<double> cpu;
    Outcome first, last;
    for (auto _ : state) {
        double ms = 0.0;
        last = PlayFight(engine, ms);
        if (cpu.empty()) first = last;
        cpu.push_back(ms);
    }
    engine.UnloadAll();
    engine::Debug::SetEcho(true);
    if (!last.won && !last.lost) {
        state.SkipWithError("the fight did not end");
        return;
    }
    if (last.health != first.health || last.frames != first.frames) {
        state.SkipWithError("the same seeds played different fights");
        return;
    }
    std::sort(cpu.begin(), cpu.end());
    const double median = cpu[cpu.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["frame_ratio"] = median / kFrameBudgetMs;
    state.counters["frames"] = last.frames;
    std::printf("fight of four against four, both sides by the AI: %s after %d frames (%.1f s of game time); health left %s\n",
                last.won ? "won" : "lost", last.frames, last.frames * kFrame, last.health.c_str());
    std::printf("  median CPU %.3f ms for the whole fight (%.2f us a frame), %.3f of a %.1f ms frame\n", median, median * 1e3 / last.frames,
                median / kFrameBudgetMs, kFrameBudgetMs);
}

}  // namespace

BENCHMARK(BM_FourAgainstFourFight)->Iterations(15)->Unit(benchmark::kMillisecond);
