#pragma once
// The town's screen for the game-service account's leaderboards and for the achievement list.
// It signs the player in when needed, submits the lifetime counters to the boards once per visit,
// opens the account's own overlays, shows any one board in its own list (top players and the
// local player's place, each board cached once loaded) and draws the 24 achievements with their
// tiers and progress. It pushes the one-time achievements done on this device when it is created,
// and takes back those the account already holds the first time the achievement panel opens.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/AchievementEntryUI.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/LeaderboardData.h"
#include "game/progression/LeaderboardEntryUI.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

class LeaderboardAchievementManager : public engine::Component {
public:
    static constexpr int LEADERBOARD_COUNT = 18;
    static constexpr const char* ERROR_HEADER = "Error Loading Leaderboard";
    static constexpr const char* EMPTY_HEADER = "Leaderboard is Empty";

    /// The account's internal name of the board behind each board button, 0 to 17.
    static const char* LeaderboardName(int index);

    engine::Ref<engine::Text> LeaderboardHeader;
    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::GameObject> LeaderboardUI;
    engine::Ref<engine::ScrollRect> LeaderboardSelectionScroll;
    engine::Ref<engine::ScrollRect> LeaderboardSCroll;
    /// The row widgets, top first; also how many top scores a board asks for.
    std::vector<engine::Ref<LeaderboardEntryUI>> LeaderboardUIList;
    engine::Ref<LeaderboardEntryUI> LocalUserLeaderboardData;
    engine::Ref<engine::GameObject> LoadingScreenAchievements;
    engine::Ref<engine::GameObject> AchievementUI;
    engine::Ref<engine::ScrollRect> AchievementScroll;
    /// The 24 rows: the tiered achievements in the list's own order, then the one-time feats.
    std::vector<engine::Ref<AchievementEntryUI>> AchievementUIList;

    /// Boards loaded this visit, by leaderboard identifier.
    std::map<std::string, LeaderboardData> CachedLeaderboardData;
    /// The scores of the board being loaded, kept while its players' names are fetched.
    std::optional<LeaderboardScores> tempData;
    /// The board being shown or loaded; empty when none.
    std::string lastSelectedLeaderboardID;
    /// The account's achievement list has been read back.
    bool loadedAchievements = false;

    /// Signed in: the account's achievement overlay; else a sign-in.
    void DisplayAchievements();
    /// Signed in: the account's overlay of every leaderboard; else a sign-in.
    void DisplayLeaderboard();
    void LoadSpecificLeaderboard(int index);
    void ExitLeaderboard();
    void ToggleAchievements(bool toggle);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SignIn();
    void ScoresLoaded(const std::string& id, std::optional<services::LeaderboardScores> scores);
    void ProfilesLoaded(const std::string& id, std::optional<std::vector<services::PlayerProfile>> profiles);
    /// Shows a board, or with none the empty or error header.
    void LoadLeaderboard(const LeaderboardData* board, bool empty);
    void FillAchievementRows();
    void RestoreOneTimeAchievements(const std::optional<std::vector<services::AchievementState>>& list);

    std::string tempDataID_;
    bool authenticating_ = false;
    bool achievementsRequested_ = false;
};

}  // namespace game
