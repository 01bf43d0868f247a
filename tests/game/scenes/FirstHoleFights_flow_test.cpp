// A course run's first hole played as a player plays it: putts toward the cup, and after every
// rest and after the cup the fight, played by tapping a member, an ability and a target on the
// battle screen, then Continue back to golf. The same seed plays the same hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/ui/AbilityUIManager.h"
#include "game/battle/ui/BattleTurnBanner.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using namespace game;
using testing_support::UiDriver;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;
using Status = BallScript::GolfBallStatus;

// Length of the power slider's track in screen pixels, 780 in all. It turns a share of full power
// into a drag: 0.2 is 156 pixels.
constexpr float SLIDER_TRACK = 3 * 260.0f;
// Game time that the waiting loops add per round, so their limits are in game seconds and do not
// depend on how fast the machine runs.
constexpr float STEP = 1.0f / 60.0f;

/// What a player would remember of one fight: who stood against the party and how it ended.
struct FightRecord {
    std::vector<std::string> enemies;
    // Health of each member when the fight was first seen to be over, in party order. Empty until
    // then, which PlayFight uses as its sign that it has not been recorded yet.
    std::vector<int> partyHealth;
    int moves = 0;
    bool holeBattle = false;
    // Compares field by field, so a field added later is part of the comparison without further
    // work.
    bool operator==(const FightRecord&) const = default;
};

struct HoleRecord {
    std::vector<FightRecord> fights;
    // Counts the putt that drops into the cup too, so a hole with three strokes has two rests.
    int strokes = 0;
    bool operator==(const HoleRecord&) const = default;
};

// Counts the events it is subscribed to. It is a component so that it can be bound as a listener
// on an object in the scene, and StartRun makes a new one for each run, which starts the count at
// 0.
class MoveCounter : public engine::Component {
public:
    int moves = 0;
    void On(const EventPayload&) { ++moves; }
};

class FirstHoleFights : public testing_support::GameTest {
protected:
    FirstHoleFights() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        world().AddScene(GOLF_SCENE, BuildGolfPrototypeScene);
        // An empty place to go between two runs. Loading it takes the golf scene down before the
        // next run is prepared.
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
    }
    void TearDown() override {
        // These three settings are global and not part of the scene, so they must be put back by
        // hand or the next test would inherit them.
        RandomNumber::SetSeedSource({});
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        GameTest::TearDown();
    }

    /// The golf scene as the town starts a golf-and-battle run on the first course.
    void StartRun(uint64_t seed) {
        // True from the second run on. The old scene is left before its files are deleted, so that
        // whatever it writes on the way out is deleted with the rest. From then on gm points to a
        // scene that is gone, until it is looked up again below.
        if (gm) {
            // Away from the last run first, then nothing of it is left to resume.
            engine().scenes().LoadSceneNow("HomeTownScene");
            Step();
            SaveLoad<CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
        }
        CourseTEMPData run;
        run.sessionType = TypeOfPlay::GOLF_AND_BATTLE;
        ASSERT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        // Streams outlive a scene; the run starts from fresh ones, as a new launch does.
        RandomNumber::Instance()->RandomNumberGenerators.clear();
        // The seed is captured by value, as the function is called long after StartRun has
        // returned. Mixing it with the hash of the name gives each stream its own sequence, and
        // equal seeds give equal runs.
        RandomNumber::SetSeedSource([seed](const std::string& key) { return std::hash<std::string>{}(key) ^ seed; });
        engine().scenes().LoadSceneNow(GOLF_SCENE);
        Step();
        gm = engine::Object::FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        cs = gm->coursePrefab.get();
        ball = gm->bs.get();
        putt = gm->ps.get();
        bm = gm->BattleManagerRef.get();
        ASSERT_TRUE(cs && ball && putt && bm);
        // A seasoned player who spends level-ups automatically, so the earnings never wait on them.
        PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
        SettingsManager::Instance()->stopAutoForLevelUp = false;
        // Made after the scene is loaded, since an object from before would not be part of the new
        // scene.
        moves = testing_support::MakeObjectWith<MoveCounter>("Moves");
        EventManager::StartListening(AllGameEvents::END_SELECTED_TURN, EventHandler::Of(moves, &MoveCounter::On));
    }

    // Checks before each step and once more at the end, so a condition met by the last step is not
    // reported as missed.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += STEP) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Both parts are optional: the age question may not be open, and the ball may already be past
    // its preview. The question goes first because it would take the tap meant for Skip.
    void SkipPreview(UiDriver& ui) {
        if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
            ASSERT_TRUE(ui.Click(yes));
            Step();
        }
        if (ball->golfStatusFlag == Status::HOLE_PREVIEW) {
            ASSERT_TRUE(ui.Click("Golf/Golf Canvas/Skip"));
        }
    }

    Vector3 Cup() const { return cs->CurrentHoleScript()->GetHolePosition(); }

    // Turns the camera by dragging until it looks at the cup, measuring again after each drag. It
    // gives up silently after 40 tries, so the putt is then played with whatever aim was reached.
    void AimAtCup(UiDriver& ui) {
        for (int tries = 0; tries < 40; ++tries) {
            const Vector3 f = engine::Camera::main()->transform()->forward();
            const Vector3 want = Cup() - ball->transform()->position();
            // Signed angle on the ground between the view and the cup, from the cross and the dot
            // product. Looking along z with the cup at x 1, z 1 gives atan2(-1, 1), about -0.785.
            // Height plays no part.
            const float err = std::atan2(f.x * want.z - f.z * want.x, f.x * want.x + f.z * want.z);
            if (std::fabs(err) < 0.03f) return;
            // Limits one drag to 200 pixels, so from x 300 the finger stays between 100 and 500.
            // The angle of -0.785 would ask for -235 pixels, is cut to -200 and becomes a drag to
            // the right, from 300 to 500. The next try corrects the rest.
            const float dx = std::clamp(err * 300.0f, -200.0f, 200.0f);
            ui.Drag({300, 1200}, {300 - dx, 1200}, 6);
            Step();
        }
    }

    /// A putt whose strength grows with the distance left, short of a full drive.
    void PuttTowardTheCup(UiDriver& ui) {
        AimAtCup(ui);
        const Vector3 d = Cup() - ball->transform()->position();
        // At distance 3 this gives 0.08 + 0.12 = 0.2 of full power. Very short putts are raised to
        // 0.1 so that the ball does move, and from distance 13 on the power stays at 0.6.
        const float fraction = std::clamp(0.08f + 0.04f * std::sqrt(d.x * d.x + d.z * d.z), 0.1f, 0.6f);
        const Vector2 centre = UiDriver::ScreenCentre(putt->powerSlider->gameObject());
        // The drag begins one pixel inside the left end of the track, where the power is lowest,
        // so its length alone sets the strength.
        const Vector2 from{centre.x - SLIDER_TRACK * 0.5f + 1.0f, centre.y};
        ui.Drag(from, {from.x + SLIDER_TRACK * fraction, centre.y});
    }

    /// One step of the player's side of a fight: a member, then an affordable ability, then its
    /// target (the weakest living enemy, or for a heal the most hurt member).
    void PlayPartyTurn(UiDriver& ui) {
        auto* bar = engine::Object::FindObjectOfType<AbilityUIManager>();
        ASSERT_NE(bar, nullptr);
        // The stages are checked from the last to the first: a target that is awaited, then a
        // member to pick, then an ability. Each call handles the one stage the battle is in and
        // returns, and the caller's loop comes back for the next.
        if (bm->isSelectingAbility) {
            Entity* target = nullptr;
            if (bm->wasLastAbilityHeal) {
                // Compares health shares without dividing: a/b is below c/d when a*d is below c*b.
                // A member at 50 of 100 is chosen over one at 30 of 40, since 50 * 40 = 2000 is
                // less than 30 * 100 = 3000. On a tie the earlier member stays.
                for (Friendly* f : bm->friendlyParty)
                    if (f->GetEntityObject() && !f->IsDead() && (!target || f->GetCurrentHealth() * target->GetMaxHealth() < target->GetCurrentHealth() * f->GetMaxHealth()))
                        target = f;
            } else {
                // Enemies are compared by plain health and not by share, so the one nearest to
                // falling is hit first. Those that are dead or hidden cannot be tapped and are
                // passed over.
                for (Enemy* e : bm->enemyParty)
                    if (!e->IsDead() && e->gameObject()->activeInHierarchy() && (!target || e->GetCurrentHealth() < target->GetCurrentHealth())) target = e;
            }
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(ui.Click(target->GetEntityButton()->gameObject())) << "the target " << target->GetEntityName() << " takes the tap";
            return;
        }
        if (!bm->activeEntity) {
            // Taking the front needs someone to be waiting for a command. PlayFight calls this
            // only on the party's command turn.
            Friendly* member = bm->MembersAwaitingCommand().front();
            ASSERT_TRUE(ui.Click(member->GetEntityButton()->gameObject())) << member->GetEntityName() << " takes the tap";
            return;
        }
        for (const auto& holder : bar->AbilityHolders) {
            engine::GameObject* button = holder ? holder->gameObject() : nullptr;
            // Skips empty slots, hidden buttons and abilities marked as disabled, so the first one
            // left can be used now.
            if (!button || !button->activeInHierarchy() || (holder->disableImage && holder->disableImage->activeSelf())) continue;
            // The first tap shows the ability, the second uses it.
            ASSERT_TRUE(ui.Click(button));
            // The second tap is made only if the first did nothing but show the ability. If the
            // battle already waits for a target or the member is attacking, another tap would land
            // in the wrong stage.
            if (!bm->isSelectingAbility && bm->activeEntity && !bm->activeEntity->GetIsAttacking()) {
                ASSERT_TRUE(ui.Click(button));
            }
            return;
        }
        FAIL() << bm->activeEntity->GetEntityName() << " has no ability to use";
    }

    /// The battle's Continue the player can reach: the earnings screen's over the battle's own.
    engine::GameObject* ReachableContinue(UiDriver& ui) const {
        // The earnings button is listed first because its screen lies over the battle's own. A
        // button qualifies only if it is shown, can be pressed and is not covered at its position.
        // Null means that none can be reached yet and the caller should wait.
        std::vector<engine::GameObject*> candidates;
        if (auto* earnings = dynamic_cast<XPGoldManager*>(bm->goldXpManager.get()); earnings && earnings->ContinueButton)
            candidates.push_back(earnings->ContinueButton->gameObject());
        if (auto* banner = engine::Object::FindObjectOfType<BattleTurnBanner>(); banner && banner->ContinueButton)
            candidates.push_back(banner->ContinueButton.get());
        for (engine::GameObject* c : candidates)
            if (c->activeInHierarchy() && UiDriver::IsInteractable(c) && ui.Reaches(c)) return c;
        return nullptr;
    }

    /// Fights the open battle to its end by taps and returns to golf; records what happened.
    void PlayFight(UiDriver& ui, HoleRecord& record) {
        FightRecord fight;
        fight.holeBattle = bm->isBossFight;
        // The counter runs on through the whole hole, so the moves of this fight are the
        // difference between its values at the end and here.
        const int movesBefore = moves->moves;
        // Waits for the opening to pass, until someone can act or the enemies have the first turn.
        // The enemies are listed only after that, when they have been placed.
        ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() != BattleTurnOwner::BUSY || bm->isFriendlyTurn == false; }, 5.0f));
        for (Enemy* e : bm->enemyParty)
            if (e->GetEntityObject()) fight.enemies.push_back(e->GetEntityName());
        // The limit is 300 seconds counted in rounds of the loop. A round that taps skips the Step
        // at the bottom but still uses up its share, so a tap that changes nothing cannot keep the
        // loop going for ever.
        for (float t = 0.0f; t < 300.0f && !bm->isGoingBackToGolfing; t += STEP) {
            const BattleTurnOwner owner = bm->GetTurnOwner();
            if (owner == BattleTurnOwner::OVER) {
                ASSERT_TRUE(BattleTurnBanner::IsVictory(*bm)) << "the seasoned party loses a fight";
                // Recorded once. The loop passes here again while it waits for the Continue
                // button, and those later passes must not replace or extend the list.
                if (fight.partyHealth.empty())
                    for (Friendly* f : bm->friendlyParty)
                        if (f->GetEntityObject()) fight.partyHealth.push_back(f->GetCurrentHealth());
                if (engine::GameObject* go = ReachableContinue(ui)) {
                    ASSERT_TRUE(ui.Click(go));
                    continue;
                }
            } else if (owner == BattleTurnOwner::PARTY_COMMAND) {
                PlayPartyTurn(ui);
                // A failed assertion in PlayPartyTurn only returns from that function, so the
                // failure has to be checked here to end the fight.
                if (HasFatalFailure()) return;
                continue;
            } else {
                // On this turn the party would be played automatically, and the test would no
                // longer prove that the taps win the fight.
                ASSERT_NE(owner, BattleTurnOwner::PARTY_AUTO) << "the AI must not play the player's party";
            }
            Step();
        }
        ASSERT_TRUE(bm->isGoingBackToGolfing) << "the fight ends and goes back to golf";
        fight.moves = moves->moves - movesBefore;
        record.fights.push_back(fight);
        // The flag for going back is set before the change of view is complete. Returning only
        // when golf is active and the swap is done keeps the next putt from being tried too early.
        ASSERT_TRUE(RunUntil([&] { return gm->IsGolfing && !gm->Swapping(); }, 10.0f));
    }

    // Plays until the hole counts as completed, taking a fight whenever one is open and a putt
    // whenever the ball is ready. It returns a value, so the fatal assertions cannot be used in
    // its own body. It uses EXPECT, and stops early once a helper has failed.
    HoleRecord PlayFirstHole() {
        HoleRecord record;
        UiDriver ui(world());
        SkipPreview(ui);
        // The hole must not count as completed until the fight after the cup is over, or the loop
        // would end without playing that fight.
        for (float t = 0.0f; t < 900.0f && !cs->holes[0]->completed; t += STEP) {
            if (HasFatalFailure()) return record;
            // All three are needed: during a swap neither side is ready for taps, and the battle
            // screen has to be open before its buttons can be found.
            if (!gm->IsGolfing && !gm->Swapping() && gm->BattleUI->activeSelf()) {
                PlayFight(ui, record);
                continue;
            }
            // The ball must be at rest before its shot and the putter ready to take one. Otherwise
            // the drag would move nothing and still be counted as a stroke.
            if (gm->IsGolfing && ball->golfStatusFlag == Status::PRE_SHOT && putt->canShoot && !gm->Swapping()) {
                PuttTowardTheCup(ui);
                ++record.strokes;
            }
            Step();
        }
        EXPECT_TRUE(cs->holes[0]->completed) << "the first hole is finished";
        return record;
    }

    // None of these are owned here. StartRun looks them up after each load, and they are stale as
    // soon as the scene is left.
    GameManager* gm = nullptr;
    CourseScript* cs = nullptr;
    BallScript* ball = nullptr;
    PuttingScript* putt = nullptr;
    BattleManager* bm = nullptr;
    MoveCounter* moves = nullptr;

private:
};

TEST_F(FirstHoleFights, EveryRestAndTheCupOpenAFightThePlayerWinsByTaps) {
    StartRun(23);
    const HoleRecord first = PlayFirstHole();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(first.fights.size(), 2u);
    // The last fight belongs to the cup and the others to rests. Three strokes make two rests and
    // the cup, so three fights: 3 - 1 = 2 on both sides of the check.
    const int rests = static_cast<int>(first.fights.size()) - 1;
    EXPECT_EQ(rests, first.strokes - 1) << "one fight after each putt that came to rest";
    EXPECT_TRUE(first.fights.back().holeBattle);
    for (const FightRecord& f : first.fights) {
        EXPECT_FALSE(f.enemies.empty());
        EXPECT_GT(f.moves, 0);
    }
    // Writing the limit as i + 1 leaves out the last fight, the one at the cup, and does not wrap
    // round when the list is empty, as size() - 1 would.
    for (size_t i = 0; i + 1 < first.fights.size(); ++i) EXPECT_FALSE(first.fights[i].holeBattle);

    // The same seed, the same taps: the same hole, fight by fight.
    StartRun(23);
    const HoleRecord again = PlayFirstHole();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(again.strokes, first.strokes);
    // Fatal, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(again.fights.size(), first.fights.size());
    for (size_t i = 0; i < first.fights.size(); ++i) {
        // The fights are compared one by one and not with the == of the record, so a failure names
        // the fight and the field where the two runs part.
        EXPECT_EQ(again.fights[i].enemies, first.fights[i].enemies) << "fight " << i;
        EXPECT_EQ(again.fights[i].partyHealth, first.fights[i].partyHealth) << "fight " << i;
        EXPECT_EQ(again.fights[i].moves, first.fights[i].moves) << "fight " << i;
    }
}

}  // namespace
