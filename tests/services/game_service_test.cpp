/*
 * Checks achievements, leaderboards and player profiles as several accounts and devices see them
 * through one cloud folder. A helper makes each service and signs it in, after which tests submit
 * data, request a list and step the world for the answer. List answers are optional values: an
 * empty one means that the load failed, so a separate flag is used where failing must be told from
 * not answering.
 */
#include <fstream>
#include <memory>
#include <optional>

#include "services/LocalGameService.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::TempDir;
using testing_support::TestWorld;

class GameServiceTest : public ::testing::Test {
protected:
    // The returned service is already signed in. Passing the same account with another data folder
    // gives a second device of that player; passing another account gives a rival on the same
    // leaderboards.
    std::unique_ptr<LocalGameService> Make(const TempDir& data, const std::string& account, const std::string& name) {
        ServiceSettings s;
        s.cloudFolder = cloud.path().string();
        s.account = account;
        s.accountName = name;
        auto g = std::make_unique<LocalGameService>(data.path().string(), s);
        // No callback is needed here; the two frames that follow let the sign-in finish.
        g->SignIn(false, {});
        world.StepFrames(2);
        return g;
    }

    TestWorld world;
    TempDir cloud, dataA, dataB, dataC;
};

TEST_F(GameServiceTest, AchievementCallsAreRecordedStoredAndLoadedWithCompletedFlags) {
    auto g = Make(dataA, "ann", "Ann");
    g->UnlockAchievement("KILL_ENEMIES_I");
    g->RevealAchievement("KILL_ENEMIES_II");
    g->IncrementAchievement("QUESTS", 3);
    EXPECT_EQ(g->calls(), (std::vector<std::string>{"unlock KILL_ENEMIES_I", "reveal KILL_ENEMIES_II", "increment QUESTS 3"}));

    std::optional<std::vector<AchievementState>> list;
    // The list alone cannot show whether a failed load answered, because it is empty before the
    // answer as well.
    bool answered = false;
    g->LoadAchievements([&](auto l) { list = l, answered = true; });
    world.StepFrames(2);
    ASSERT_TRUE(answered && list);
    std::map<std::string, bool> byId;
    for (auto& a : *list) byId[a.id] = a.completed;
    // Revealing or incrementing puts an achievement on the list without completing it; only the
    // unlock does.
    EXPECT_EQ(byId, (std::map<std::string, bool>{{"KILL_ENEMIES_I", true}, {"KILL_ENEMIES_II", false}, {"QUESTS", false}}));

    // The account's achievements are in the cloud folder: another device sees them.
    auto other = Make(dataB, "ann", "Ann");
    std::optional<std::vector<AchievementState>> seen;
    other->LoadAchievements([&](auto l) { seen = l; });
    world.StepFrames(2);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->size(), 3u);
}

TEST_F(GameServiceTest, SignedOutCallsAreRecordedButChangeNothingAndLoadsFail) {
    auto g = Make(dataA, "ann", "Ann");
    g->SignOut();
    g->UnlockAchievement("MERCY_RULE");
    g->SubmitScore("PLAYER_LEVEL", 9);
    // The record holds what was requested, whether or not it took effect, so both calls appear
    // although nobody is signed in.
    EXPECT_EQ(g->calls().size(), 2u);
    bool answered = false;
    std::optional<std::vector<AchievementState>> list;
    g->LoadAchievements([&](auto l) { list = l, answered = true; });
    world.StepFrames(2);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(list);
}

TEST_F(GameServiceTest, CannedAchievementListsAndLoadFailures) {
    auto g = Make(dataA, "ann", "Ann");
    g->SetCannedAchievements({{"NICE_RIDE", true}, {"KILL_ENEMIES_I", false}, {"MERCY_RULE", true}});
    std::optional<std::vector<AchievementState>> list;
    g->LoadAchievements([&](auto l) { list = l; });
    world.StepFrames(2);
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0].id, "NICE_RIDE") << "canned lists keep their order";
    // A forced failure takes precedence over the canned list. The list from the first load is
    // still in the variable, so finding it empty below proves that the callback delivered the
    // failure.
    g->controls().Fail("loadAchievements");
    bool answered = false;
    g->LoadAchievements([&](auto l) { list = l, answered = true; });
    world.StepFrames(2);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(list);
}

TEST_F(GameServiceTest, TopScoresRankEveryAccountOfTheCloudWithTheLocalPlayersOwn) {
    auto ann = Make(dataA, "ann", "Ann");
    auto bob = Make(dataB, "bob", "Bob");
    auto cat = Make(dataC, "cat", "Cat");
    ann->SubmitScore("KILLED_ENEMIES", 50);
    // Keeping the latest score instead would still rank this account second, so the value "50" is
    // checked below as well.
    ann->SubmitScore("KILLED_ENEMIES", 40);  // a worse score keeps the best
    bob->SubmitScore("KILLED_ENEMIES", 70);
    cat->SubmitScore("KILLED_ENEMIES", 10);
    ann->SubmitScore("ROLLIN_GREEN_BEST_SCORE", 60);
    bob->SubmitScore("ROLLIN_GREEN_BEST_SCORE", 55);

    std::optional<LeaderboardScores> board;
    // The scores are 70, 50 and 10. A limit of 2 leaves the third account out of the top list, but
    // its own entry must still come with rank 3.
    cat->LoadTopScores("KILLED_ENEMIES", 2, [&](auto b) { board = b; });
    world.StepFrames(2);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->top.size(), 2u);
    EXPECT_EQ(board->top[0].playerId, "bob");
    EXPECT_EQ(board->top[1].playerId, "ann");
    EXPECT_EQ(board->top[1].formattedValue, "50");
    ASSERT_TRUE(board->localPlayerScore);
    EXPECT_EQ(board->localPlayerScore->rank, 3) << "the local player's rank even outside the top";
    EXPECT_EQ(board->title, "Enemies Killed") << "the board's title from the settings";

    std::optional<LeaderboardScores> golf;
    ann->LoadTopScores("ROLLIN_GREEN_BEST_SCORE", 10, [&](auto b) { golf = b; });
    world.StepFrames(2);
    ASSERT_TRUE(golf);
    // 55 ranks before 60 here, the opposite of the kills board, where the higher value leads.
    EXPECT_EQ(golf->top[0].playerId, "bob") << "course boards rank the lowest score first";
    std::optional<LeaderboardScores> unscored;
    cat->LoadTopScores("ROLLIN_GREEN_BEST_SCORE", 10, [&](auto b) { unscored = b; });
    world.StepFrames(2);
    ASSERT_TRUE(unscored);
    EXPECT_FALSE(unscored->localPlayerScore) << "no score of the local player on this board";
}

TEST_F(GameServiceTest, StoredScoresThatDoNotFitAreNoScores) {
    auto ann = Make(dataA, "ann", "Ann");
    auto bob = Make(dataB, "bob", "Bob");
    ann->SubmitScore("KILLED_ENEMIES", 5);
    bob->SubmitScore("KILLED_ENEMIES", 7);
    // A hand-edited or damaged file: one value past what a score holds, one with a fraction too big.
    std::ofstream(cloud.path() / "accounts" / "ann" / "scores.json")
        << R"({"KILLED_ENEMIES": 18446744073709551615, "PLAYER_LEVEL": 1e30})";
    std::optional<LeaderboardScores> board;
    bob->LoadTopScores("KILLED_ENEMIES", 10, [&](auto b) { board = b; });
    world.StepFrames(2);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->top.size(), 1u) << "the value that does not fit is left out, not wrapped round";
    EXPECT_EQ(board->top[0].playerId, "bob");

    // If the stored 1e30 counted as a score, this 3 would lose to it as the worse result.
    ann->SubmitScore("PLAYER_LEVEL", 3);
    std::optional<LeaderboardScores> level;
    ann->LoadTopScores("PLAYER_LEVEL", 10, [&](auto b) { level = b; });
    world.StepFrames(2);
    ASSERT_TRUE(level && level->localPlayerScore);
    EXPECT_EQ(level->localPlayerScore->value, 3) << "a new score replaces the one that did not fit";
}

TEST_F(GameServiceTest, ProfilesCannedBoardsAndFailures) {
    auto ann = Make(dataA, "ann", "Ann");
    auto bob = Make(dataB, "bob", "Bob");
    std::optional<std::vector<PlayerProfile>> profiles;
    ann->LoadProfiles({"bob", "nobody", "ann"}, [&](auto p) { profiles = p; });
    world.StepFrames(2);
    ASSERT_TRUE(profiles);
    ASSERT_EQ(profiles->size(), 2u) << "unknown players are left out";
    // The profiles follow the order of the requested ids, so "bob" comes first and the unknown id
    // leaves no gap.
    EXPECT_EQ((*profiles)[0].userName, "Bob");

    LeaderboardScores canned;
    canned.title = "Kills";
    // Runs from rank 1 with "p0" and 100 down to rank 10 with "p9" and 91.
    for (int i = 0; i < 10; ++i) canned.top.push_back({i + 1, "p" + std::to_string(i), 100 - i, std::to_string(100 - i)});
    ann->SetCannedScores("KILLED_ENEMIES", canned);
    ann->SetCannedProfiles(std::vector<PlayerProfile>(8, PlayerProfile{"p", "P"}));
    std::optional<LeaderboardScores> board;
    ann->LoadTopScores("KILLED_ENEMIES", 25, [&](auto b) { board = b; });
    ann->LoadProfiles({"p0"}, [&](auto p) { profiles = p; });
    world.StepFrames(2);
    // 25 scores were requested and the canned board has 10, so all of them come back without
    // filling up.
    EXPECT_EQ(board->top.size(), 10u);
    // One id was requested, but the canned list is returned whole, without being filtered by id.
    EXPECT_EQ(profiles->size(), 8u);

    struct Case {
        const char* op;
    };
    for (Case c : {Case{"loadScores"}, Case{"loadProfiles"}}) {
        SCOPED_TRACE(c.op);
        // The canned data is still set, so an empty answer shows that the failure comes before it.
        ann->controls().Fail(c.op, true);
        bool answered = false;
        bool none = false;
        if (std::string(c.op) == "loadScores")
            ann->LoadTopScores("KILLED_ENEMIES", 5, [&](auto b) { answered = true, none = !b; });
        else
            ann->LoadProfiles({"bob"}, [&](auto p) { answered = true, none = !p; });
        world.StepFrames(2);
        EXPECT_TRUE(answered && none);
    }
    ann->controls().Hang("loadScores");
    bool answered = false;
    ann->LoadTopScores("KILLED_ENEMIES", 5, [&](auto) { answered = true; });
    world.StepFrames(30);
    EXPECT_FALSE(answered);
    // One canned, one failed and one unanswered request: each counts as a call, whatever became of
    // it.
    EXPECT_EQ(ann->controls().Calls("loadScores"), 3);
}

}  // namespace
