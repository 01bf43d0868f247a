// Automatic play makes real moves for every caddie of the catalogue: each, fielded with the
// player in a battles-only run, lands an ability (a strike, heal, buff or debuff) on its own.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/game/scenes/GolfRunFlowTest.h"
#include "tests/support/GameTest.h"

namespace {

using namespace game;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

/// Who landed an ability, by the battle log's lines.
class MoveRecorder : public BattleLogWriter {
public:
    // Names of those who acted, exactly as the log receives them. The set folds repeated moves
    // into one entry and is not emptied between runs unless the test clears it.
    std::set<std::string> landed;
    // The four overrides that take an acting entity keep only its name. Targets, amounts and flags
    // are ignored, so one logged call of any of these kinds is enough to count as a landed move.
    void EntityDamageAbility(const std::string& e, const std::vector<std::string>&, const std::string&, const std::string&, const std::string&,
                             bool, const std::string&, const std::string&) override {
        landed.insert(e);
    }
    void EntityDebuffAbility(const std::vector<BuffDebuffInfo>&, const std::string& e, const std::vector<std::string>&,
                             const std::string&) override {
        landed.insert(e);
    }
    void EntityBuffAbility(const std::vector<BuffDebuffInfo>&, const std::string& e, const std::vector<std::string>&,
                           const std::string&) override {
        landed.insert(e);
    }
    void EntityHealAbility(const std::string& e, const std::vector<std::string>&, const std::string&, const std::string&, const std::string&,
                           bool) override {
        landed.insert(e);
    }
    // What an entity receives, passives, potions and free log lines prove no chosen move, so these
    // overrides do nothing. A caddie who is merely hit or healed must not pass for one who acted.
    void EntityReceiveAilment(const std::string&, const std::string&, const std::string&) override {}
    void EntityReceiveDamage(const std::string&, bool, bool, const std::string&, const std::string&, bool, bool) override {}
    void EntityReceiveHealing(const std::string&, const std::string&) override {}
    void TriggerPassive(const std::string&, const std::string&, const std::string&) override {}
    void UsePotion(const std::string&, const std::string&, const std::string&) override {}
    void DirectlySendLog(const std::string&) override {}
};

class CaddieAuto : public golf_run_test::GolfRunFlowTest {
protected:
    CaddieAuto() : GolfRunFlowTest(5u) {}

    /// A battles-only run with the player and `caddies` (course location, list position).
    void StartRun(const std::vector<std::pair<int, int>>& caddies) {
        CaddiePartySaveLoad party;
        // Party slot 0 is left as the default record has it, for the player, so caddie i goes to
        // slot i + 1. Three caddies fill slots 1, 2 and 3; the second bound drops whatever would
        // run past the end of the party array.
        for (size_t i = 0; i < caddies.size() && i + 1 < party.CaddieParty.size(); ++i) {
            party.CaddieParty[i + 1].courseIndex = caddies[i].first;
            party.CaddieParty[i + 1].hiddenId = caddies[i].second;
        }
        // The party, run and session records are all written before the scene is loaded, since the
        // run is to start from them.
        ASSERT_TRUE(SaveLoad<CaddiePartySaveLoad>::Save(party, Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY));
        CourseTEMPData run;
        run.sessionType = TypeOfPlay::JUST_BATTLE;
        ASSERT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        engine().scenes().LoadSceneNow(GOLF_SCENE);
        Step();
        auto* gm = engine::Object::FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        bm = gm->BattleManagerRef.get();
        ASSERT_NE(bm, nullptr);
        bm->playerControlsParty = false;
        auto* panel = engine::Object::FindObjectOfType<InDepthBattleUIEntitySelection>(true);
        ASSERT_NE(panel, nullptr);
        // The panel holds a bare pointer to the fixture's recorder, which LeaveRun takes away
        // again before the scene is replaced.
        panel->echo = &moves;
        // A player who outlasts the enemies but barely scratches them, so the caddies' moves decide.
        PlayerStatManager::Instance()->SetAllStats(0, 900, 60, 10);
        // The fights' pauses and motions are game time; they need not take real frames here.
        engine::Time::SetTimeScale(4.0f);
    }
    // Unhooks the recorder while the panel still exists, swaps the golf scene for the town, then
    // deletes the temporary folder, so that the next StartRun does not pick up the party or run
    // left by this one.
    void LeaveRun() {
        if (auto* panel = engine::Object::FindObjectOfType<InDepthBattleUIEntitySelection>(true)) panel->echo = nullptr;
        engine().scenes().LoadSceneNow("HomeTownScene");
        Step();
        SaveLoad<CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
    }

    BattleManager* bm = nullptr;
    MoveRecorder moves;
};

TEST_F(CaddieAuto, AutomaticPlayLandsAMoveForEveryCaddie) {
    // A run without caddies is opened just to have the catalogue at hand. What is kept from it is
    // index pairs, not pointers, so the list stays usable after LeaveRun and in the later runs.
    StartRun({});
    std::vector<std::pair<int, int>> all;
    const CaddieManager* catalogue = CaddieManager::Instance();
    for (size_t location = 0; location < catalogue->CaddieList.size(); ++location)
        for (size_t i = 0; i < catalogue->CaddieList[location].ListOfCaddiesOnThisCourse.size(); ++i)
            all.emplace_back(static_cast<int>(location), static_cast<int>(i));
    LeaveRun();
    ASSERT_GE(all.size(), 3u) << "the try-out caddies at least";

    // Caddies are fielded three at a time, and the std::min cuts the last group short: with 7 in
    // the catalogue the groups are 0 to 2, 3 to 5, and 6 alone.
    for (size_t first = 0; first < all.size(); first += 3) {
        const std::vector<std::pair<int, int>> group(all.begin() + static_cast<long>(first),
                                                     all.begin() + static_cast<long>(std::min(first + 3, all.size())));
        // The recorder outlives each run, so names from the previous group are dropped before the
        // new fight can log anything.
        moves.landed.clear();
        StartRun(group);
        std::vector<std::string> names;
        // Reads the same slots, from 1 up, that StartRun filled. The names come from the fielded
        // party because the log identifies an actor by name; an empty slot gives an empty name,
        // which then has to be found in the log like the others.
        for (size_t slot = 1; slot <= group.size(); ++slot) names.push_back(bm->PlayerPartySO[slot] ? bm->PlayerPartySO[slot]->EntityName : "");
        auto allLanded = [&] {
            for (const std::string& n : names)
                if (!moves.landed.count(n)) return false;
            return true;
        };
        // Stops as soon as the whole group has acted, or after 60 * 60 = 3600 steps. Running out
        // is not a failure in itself; the expectations below then name each caddie who is missing,
        // and the remaining groups are still tried.
        for (int frame = 0; frame < 60 * 60 && !allLanded(); ++frame) Step();
        for (const std::string& n : names) EXPECT_TRUE(moves.landed.count(n)) << n << " never lands a move under automatic play";
        LeaveRun();
    }
}

}  // namespace
