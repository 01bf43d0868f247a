// The leaderboard and achievement screen: boards load once and are cached, rows follow the
// profiles that came back, failures and empty boards, the sign-in in place of every action,
// answers for a board the player has left, the once-per-visit submission, and the achievement
// list with the one-time feats taken back from the account.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/items/PlayerInventoryManager.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/LeaderboardAchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;

namespace {

using A = PlayerAchievementTypes;
using P = PlayerProgressDataTypes;
// Indexes the screen takes for its boards: 4 loads KILLED_ENEMIES and 0 loads
// ROLLIN_GREEN_BEST_SCORE, the ids under which the tests set their canned scores.
constexpr int KILLED_ENEMIES = 4;
constexpr int ROLLIN_GREEN = 0;
// More rows than the largest board used here, 10 scores, so a short list comes from the data and
// not from a lack of rows.
constexpr int ROWS = 12;

// Gives each normal course a different score, 40 plus its index, so a submission under the wrong
// board would show: index 1 yields the 41 expected for FORGOT_SAND_BEST_SCORE. Hardcore courses
// all report no score.
class BestScores : public engine::Component, public CourseBestScoreSource {
public:
    int GetNormalCourseBestScore(int index) const override { return 40 + index; }
    int GetHardcoreCourseBestScore(int index) const override { return NO_COURSE_SCORE; }
};

engine::Text* TextOn(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->AddComponent<engine::Text>();
}

// The row starts hidden, so a row counted by Shown is one the screen itself switched on.
LeaderboardEntryUI* EntryRow(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* row = go->AddComponent<LeaderboardEntryUI>();
    row->Rank = TextOn(go, "Rank");
    row->PlayerName = TextOn(go, "Name");
    row->Score = TextOn(go, "Score");
    go->SetActive(false);
    return row;
}

// Unlike the leaderboard rows these stay active; their parent list is what gets shown or hidden.
AchievementEntryUI* AchievementRow(engine::GameObject* parent, int index) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Achievement " + std::to_string(index), parent);
    auto* row = go->AddComponent<AchievementEntryUI>();
    row->AchievementTitle = TextOn(go, "Title");
    row->AchievementDesc = TextOn(go, "Description");
    row->TieredProgress = TextOn(go, "Tier");
    row->AchievementProgress = TextOn(go, "Progress");
    row->AchievementCompletion = TextOn(go, "Completion");
    return row;
}

// Ranks count up from 1 while scores fall from 100, so Board(3) holds 100, 99 and 98 for p0, p1
// and p2. Without localValue the local player's score stays unset, and the screen then hides the
// local row.
services::LeaderboardScores Board(int scores, std::optional<std::string> localValue = std::nullopt) {
    services::LeaderboardScores b;
    b.title = "Kills";
    for (int i = 0; i < scores; ++i) b.top.push_back({i + 1, "p" + std::to_string(i), 100 - i, std::to_string(100 - i)});
    // The number is 0 while the text is the caller's, so a row that shows "7" must have taken the
    // text.
    if (localValue) b.localPlayerScore = services::LeaderboardScore{31, "player", 0, *localValue};
    return b;
}

// The ids match those made by Board, so Profiles(n) names the first n scores. A smaller n, or a
// gap, models accounts whose profile did not come back.
std::vector<services::PlayerProfile> Profiles(int count) {
    std::vector<services::PlayerProfile> p;
    for (int i = 0; i < count; ++i) p.push_back({"p" + std::to_string(i), "Name " + std::to_string(i)});
    return p;
}

// Holds a local account, a player object with the save data, and a screen that Open builds on
// demand. Tests prepare the account and the progress before opening, because the opening itself
// already submits scores.
class LeaderboardScreen : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scope = std::make_unique<testing_support::LocalServicesScope>(world().dataDir().string());
        player = engine::GameObject::Create("Player Data");
        player->AddComponent<PlayerInventoryManager>();
        progress = player->AddComponent<PlayerProgressData>();
        achievements = player->AddComponent<AchievementManager>();
        // Marks the save as belonging to the account that signs in. Submission depends on this
        // match: the test that changes the id sees nothing more sent.
        PlayerInventoryManager::Instance()->SetUserID("player");
        progress->cs = player->AddComponent<BestScores>();
    }
    void TearDown() override {
        scope.reset();
        GameTest::TearDown();
    }
    services::LocalGameService& account() const { return *scope->standIns().game; }
    // The answer comes through a callback that may arrive in a later frame, so the world is
    // stepped until it does.
    void SignIn() {
        bool done = false;
        account().SignIn(false, [&](bool) { done = true; });
        ASSERT_TRUE(testing_support::StepUntil(world(), [&] { return done; }));
        ASSERT_TRUE(account().IsSignedIn());
    }
    /// The screen as the town has it, opened: its first opening creates it.
    void Open() {
        // Later calls skip the building and activate the same screen again, so Close followed by
        // Open is a new visit to one object.
        if (!screen) {
            engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Leaderboards");
            // Inactive until everything is wired, so the screen does not wake with empty
            // references.
            go->SetActive(false);
            screen = go->AddComponent<LeaderboardAchievementManager>();
            engine::GameObject* board = engine::GameObject::CreateWith<engine::RectTransform>("Board", go);
            board->SetActive(false);
            screen->LeaderboardUI = board;
            screen->LeaderboardHeader = TextOn(board, "Header");
            for (int i = 0; i < ROWS; ++i) screen->LeaderboardUIList.emplace_back(EntryRow(board, "Row " + std::to_string(i)));
            screen->LocalUserLeaderboardData = EntryRow(board, "Local");
            screen->LoadingScreen = engine::GameObject::CreateWith<engine::RectTransform>("Loading", go);
            screen->LoadingScreen->SetActive(false);
            engine::GameObject* list = engine::GameObject::CreateWith<engine::RectTransform>("Achievements", go);
            list->SetActive(false);
            screen->AchievementUI = list;
            screen->LoadingScreenAchievements = engine::GameObject::CreateWith<engine::RectTransform>("Loading", list);
            for (int i = 0; i < ACHIEVEMENT_TYPE_COUNT; ++i) screen->AchievementUIList.emplace_back(AchievementRow(list, i));
        }
        screen->gameObject()->SetActive(true);
        StepFrames(2);
    }
    void Close() { screen->gameObject()->SetActive(false); }
    // Reads each row's own active flag, so the count holds even when the board around the rows is
    // hidden.
    int Shown() const {
        return static_cast<int>(std::count_if(screen->LeaderboardUIList.begin(), screen->LeaderboardUIList.end(),
                                              [](const auto& r) { return r->gameObject()->activeSelf(); }));
    }
    std::string Header() const { return screen->LeaderboardHeader->text(); }
    // rfind with position 0 is a starts-with test: "submit" counts submissions to all boards, and
    // "show" counts both showLeaderboards and showAchievements. It reads the account's log,
    // whereas controls().Calls counts one named operation.
    int Calls(const std::string& prefix) const {
        return static_cast<int>(std::count_if(account().calls().begin(), account().calls().end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The frames let both the scores and the profiles arrive; the screen needs the two together to
    // fill its rows.
    void Load(int index) {
        screen->LoadSpecificLeaderboard(index);
        StepFrames(3);
    }

    std::unique_ptr<testing_support::LocalServicesScope> scope;
    engine::GameObject* player = nullptr;
    PlayerProgressData* progress = nullptr;
    AchievementManager* achievements = nullptr;
    LeaderboardAchievementManager* screen = nullptr;
};

TEST_F(LeaderboardScreen, ABoardLoadsOnceAndIsServedFromTheCacheAfterwards) {
    SignIn();
    account().SetCannedScores("KILLED_ENEMIES", Board(3, "7"));
    account().SetCannedProfiles(Profiles(3));
    Open();
    Load(KILLED_ENEMIES);
    EXPECT_EQ(Header(), "Kills");
    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(screen->LeaderboardUIList[0]->Rank->text(), "1");
    EXPECT_EQ(screen->LeaderboardUIList[0]->PlayerName->text(), "Name 0");
    EXPECT_EQ(screen->LeaderboardUIList[2]->Score->text(), "98");
    ASSERT_TRUE(screen->LocalUserLeaderboardData->gameObject()->activeSelf());
    EXPECT_EQ(screen->LocalUserLeaderboardData->Rank->text(), "31");
    // The local player's name comes from the account, as "player" is not among the canned profiles
    // p0 to p2.
    EXPECT_EQ(screen->LocalUserLeaderboardData->PlayerName->text(), account().LocalUserName());
    EXPECT_EQ(screen->LocalUserLeaderboardData->Score->text(), "7");
    EXPECT_FALSE(screen->LoadingScreen->activeSelf());
    EXPECT_TRUE(screen->LeaderboardUI->activeSelf());

    screen->ExitLeaderboard();
    EXPECT_FALSE(screen->LeaderboardUI->activeSelf());
    EXPECT_TRUE(screen->lastSelectedLeaderboardID.empty());
    // Called directly and not through Load: with no frame stepped, the rows have to come from the
    // cache.
    screen->LoadSpecificLeaderboard(KILLED_ENEMIES);
    EXPECT_TRUE(screen->LeaderboardUI->activeSelf()) << "a cached board shows at once";
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(account().controls().Calls("loadScores"), 1);
    EXPECT_EQ(account().controls().Calls("loadProfiles"), 1);
}

TEST_F(LeaderboardScreen, RowsEndWhereTheProfilesEndAndAnIncompleteCourseShowsNA) {
    SignIn();
    // Ten scores against eight profiles: the rows stop at the eighth.
    account().SetCannedScores("KILLED_ENEMIES", Board(10));
    account().SetCannedProfiles(Profiles(8));
    Open();
    Load(KILLED_ENEMIES);
    EXPECT_EQ(Shown(), 8);
    EXPECT_EQ(screen->LeaderboardUIList[7]->PlayerName->text(), "Name 7");
    EXPECT_FALSE(screen->LocalUserLeaderboardData->gameObject()->activeSelf()) << "no score of the local player";

    // A profile missing from the middle ends the names there: no name beside another's score.
    std::vector<services::PlayerProfile> gap = Profiles(6);
    // Leaves p0, p1, p3, p4 and p5. The third score belongs to p2 but the third profile is p3, so
    // filling stops after two rows instead of shifting names upwards.
    gap.erase(gap.begin() + 2);
    account().SetCannedProfiles(gap);
    // A different board from the one above, which is cached by now and would not ask for the new
    // profiles.
    account().SetCannedScores("ROLLIN_GREEN_BEST_SCORE", Board(6, LeaderboardEntryUI::NO_SCORE_VALUE));
    Load(ROLLIN_GREEN);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(screen->LocalUserLeaderboardData->Score->text(), "N/A");
}

TEST_F(LeaderboardScreen, FailedAndEmptyBoardsShowTheirHeaderWithNoRowsAndAreNotCached) {
    SignIn();
    // The board at index 5, shown in each round to fill three rows before the board under test is
    // tried.
    account().SetCannedScores("PLAYER_LEVEL", Board(3, "5"));
    account().SetCannedProfiles(Profiles(3));
    Open();
    struct Case {
        int index;
        const char* board;
        const char* failing;
        int scores;
        const char* header;
    };
    // Each round ends at a different point: the scores request fails, the profiles request fails
    // after good scores, or the answer succeeds with zero scores, which has a header of its own.
    for (Case c : {Case{KILLED_ENEMIES, "KILLED_ENEMIES", "loadScores", 3, LeaderboardAchievementManager::ERROR_HEADER},
                   Case{3, "KILL_MINI_BOSSES", "loadProfiles", 3, LeaderboardAchievementManager::ERROR_HEADER},
                   Case{2, "KILL_MAIN_BOSSES", "", 0, LeaderboardAchievementManager::EMPTY_HEADER}}) {
        SCOPED_TRACE(c.board);
        account().SetCannedScores(c.board, Board(c.scores, "5"));
        // A board shown before must not leave its rows behind.
        Load(5);
        ASSERT_EQ(Shown(), 3);
        if (*c.failing) account().controls().Fail(c.failing, true);
        // Taken after Load(5), which asks the service in the first round and is served from the
        // cache later; the difference then counts just the two presses of this case.
        const int loads = account().controls().Calls("loadScores");
        Load(c.index);
        EXPECT_EQ(Header(), c.header);
        EXPECT_EQ(Shown(), 0);
        EXPECT_FALSE(screen->LocalUserLeaderboardData->gameObject()->activeSelf());
        EXPECT_FALSE(screen->LoadingScreen->activeSelf());
        EXPECT_TRUE(screen->LeaderboardUI->activeSelf());
        // A stored failure would be served again on each later press, so neither an error nor an
        // empty board may enter the cache.
        EXPECT_EQ(screen->CachedLeaderboardData.count(c.board), 0u);
        Load(c.index);
        EXPECT_EQ(account().controls().Calls("loadScores"), loads + 2) << "the next press loads again";
        screen->ExitLeaderboard();
    }
}

TEST_F(LeaderboardScreen, SignedOutEveryButtonStartsASignInInstead) {
    // Sign-ins fail, so the player stays signed out through all three presses.
    account().controls().Fail("signIn");
    Open();
    // Opening may already have tried to sign in; the baseline leaves that out, so the three
    // presses must add exactly three.
    const int signIns = account().controls().Calls("signIn");
    screen->LoadSpecificLeaderboard(KILLED_ENEMIES);
    EXPECT_FALSE(screen->LoadingScreen->activeSelf()) << "the loading screen does not appear";
    screen->DisplayLeaderboard();
    screen->DisplayAchievements();
    StepFrames(2);
    EXPECT_EQ(account().controls().Calls("signIn"), signIns + 3);
    EXPECT_EQ(account().controls().Calls("loadScores"), 0);
    EXPECT_EQ(Calls("show"), 0);
    EXPECT_EQ(Calls("submit"), 0);

    account().controls().Reset("signIn");
    SignIn();
    // An index without a board is dropped before anything is requested: the selection stays empty
    // and no load is counted.
    screen->LoadSpecificLeaderboard(18);
    EXPECT_FALSE(screen->LoadingScreen->activeSelf()) << "index 18 has no board";
    EXPECT_TRUE(screen->lastSelectedLeaderboardID.empty());
    EXPECT_EQ(account().controls().Calls("loadScores"), 0);
    // The same two buttons that asked for a sign-in before now reach the account's own views, one
    // call each.
    screen->DisplayLeaderboard();
    screen->DisplayAchievements();
    EXPECT_EQ(account().calls().back(), "showAchievements");
    EXPECT_EQ(Calls("showLeaderboards"), 1);
}

TEST_F(LeaderboardScreen, AnAnswerForABoardThePlayerHasLeftIsNotShown) {
    SignIn();
    account().SetCannedScores("KILLED_ENEMIES", Board(3));
    account().SetCannedScores("PLAYER_LEVEL", Board(2));
    account().SetCannedProfiles(Profiles(3));
    Open();
    // Holds the first answer back so that it can arrive after the player has moved on.
    account().controls().Hang("loadScores");
    Load(KILLED_ENEMIES);
    EXPECT_TRUE(screen->LoadingScreen->activeSelf());
    screen->ExitLeaderboard();
    EXPECT_FALSE(screen->LoadingScreen->activeSelf());
    // New requests are answered again, while the one already held stays held until ReleaseHeld.
    account().controls().Reset("loadScores");
    Load(5);
    ASSERT_EQ(Shown(), 2);
    // The late answer brings three scores against the two on screen, so a wrong update would show
    // as 3.
    account().controls().ReleaseHeld("loadScores");
    StepFrames(3);
    EXPECT_EQ(Shown(), 2) << "still the board the player chose";
    // The late answer is not kept either, neither under its own id nor in place of the current
    // board's two scores.
    EXPECT_EQ(screen->CachedLeaderboardData.count("KILLED_ENEMIES"), 0u);
    EXPECT_EQ(screen->CachedLeaderboardData.at("PLAYER_LEVEL").TopLeaderboardScoreData.size(), 2u);
}

TEST_F(LeaderboardScreen, OpeningSubmitsOncePerVisitOnlyForTheAccountThatOwnsTheSave) {
    achievements->IncreaseAchievementData(A::NICE_RIDE, 0);  // done while signed out
    SignIn();
    progress->SetIndividualValue(P::ENEMY_KILLS, 12, false);
    Open();
    // The opening itself sends 18 submissions. Courses without a score are included: a hardcore
    // one goes out as 2147483647.
    EXPECT_EQ(Calls("submit"), 18);
    EXPECT_NE(std::find(account().calls().begin(), account().calls().end(), "submit KILLED_ENEMIES 12"), account().calls().end());
    EXPECT_NE(std::find(account().calls().begin(), account().calls().end(), "submit FORGOT_SAND_BEST_SCORE 41"), account().calls().end());
    EXPECT_NE(std::find(account().calls().begin(), account().calls().end(), "submit CANDY_KING_BEST_SCORE_HC 2147483647"),
              account().calls().end());
    EXPECT_EQ(Calls("unlock NICE_RIDE"), 1) << "the feat done offline reaches the account";
    Close();
    Open();
    EXPECT_EQ(Calls("submit"), 18) << "once per visit";

    // Re-arms the submission, so the foreign user id is what has to hold it back.
    progress->ShouldUpdateLeaderboards = true;
    PlayerInventoryManager::Instance()->SetUserID("someone else");
    Close();
    Open();
    EXPECT_EQ(Calls("submit"), 18) << "another account's save is not sent";
}

TEST_F(LeaderboardScreen, TheAchievementListShowsTheCountersAndTakesBackTheAccountsFeats) {
    SignIn();
    progress->SetIndividualValue(P::BOSS_KILLS, 3, false);  // past the first tier, 1
    const auto& mercy = AchievementManager::PlatformNames(A::MERCY_RULE).front();
    // Three kinds of entry: a finished tier, an open feat and a finished feat. Of these just the
    // last may change the save.
    account().SetCannedAchievements({{"KILL_ENEMIES_I", true}, {"NICE_RIDE", false}, {mercy, true}});
    Open();
    // The list opens from local data without waiting for the account, so no loading screen is left
    // up and row 21 still reads open.
    screen->ToggleAchievements(true);
    EXPECT_TRUE(screen->AchievementUI->activeSelf());
    EXPECT_FALSE(screen->LoadingScreenAchievements->activeSelf());
    AchievementEntryUI& first = *screen->AchievementUIList[0];
    EXPECT_EQ(first.AchievementTitle->text(), "Slay Main-bosses") << "bosses come first";
    // Three kills have passed the first of four tiers and count on towards 100.
    EXPECT_EQ(first.TieredProgress->text(), "1/4");
    EXPECT_EQ(first.AchievementProgress->text(), "3/100");
    EXPECT_EQ(screen->AchievementUIList[20]->AchievementTitle->text(), "I Didn't Want to Win Anways");
    EXPECT_EQ(screen->AchievementUIList[21]->AchievementCompletion->text(), AchievementManager::ONE_TIME_OPEN_TEXT);

    StepFrames(3);
    EXPECT_TRUE(screen->loadedAchievements);
    EXPECT_TRUE(achievements->IsComplete(A::MERCY_RULE)) << "listed after an open one, still taken back";
    EXPECT_FALSE(achievements->IsComplete(A::NICE_RIDE));
    // KILL_ENEMIES_I is finished on the account, yet the local counter keeps its own tier.
    EXPECT_EQ(achievements->ProgressData[static_cast<size_t>(A::KILL_ENEMIES)].achievementIndex, 0) << "tiers are not taken back";
    screen->ToggleAchievements(false);
    EXPECT_FALSE(screen->AchievementUI->activeSelf());
    // Reopening refreshes the rows, so row 21 changes from open to done without a second request.
    screen->ToggleAchievements(true);
    EXPECT_EQ(screen->AchievementUIList[21]->AchievementCompletion->text(), AchievementManager::ONE_TIME_DONE_TEXT);
    EXPECT_EQ(account().controls().Calls("loadAchievements"), 1) << "asked once";
}

}  // namespace
