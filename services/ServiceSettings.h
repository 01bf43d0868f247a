#pragma once
// Settings of the outside services: which local account plays, where the cloud folder is, the
// store-issued identifiers, links and the time server's host. Read from a JSON settings file
// (FAIRLUNE_SERVICE_SETTINGS, else <data folder>/services/settings.json), then from environment
// variables, over built-in defaults. Missing members keep their defaults.
#include <map>
#include <string>
#include <vector>

namespace services {

struct ServiceSettings {
    /// The local game-service account that signs in (FAIRLUNE_ACCOUNT) and its display name
    /// (FAIRLUNE_ACCOUNT_NAME; empty means the same as the id).
    std::string account = "player";
    std::string accountName;
    /// The folder that plays the cloud (FAIRLUNE_CLOUD_DIR); empty means <data folder>/services/cloud.
    std::string cloudFolder;
    /// "local" starts the loopback time server; anything else is a base address such as
    /// "https://time.example.com" (FAIRLUNE_TIME_HOST).
    std::string timeHost = "local";
    std::string storeLink = "https://store.example.invalid/fairlune";
    std::string chatLink = "https://chat.example.invalid/fairlune";
    std::string advertGameIdA = "fairlune-adverts-a";
    std::string advertGameIdB = "fairlune-adverts-b";
    std::string remoteConfigTestEnvironment = "testing";
    /// The values the remote configuration serves (the designer tools write it); empty means
    /// <data folder>/services/remoteconfig/values.json (FAIRLUNE_REMOTE_CONFIG).
    std::string remoteConfigValues;
    /// Length of an advert view, seconds.
    double advertSeconds = 15.0;
    /// Seconds until the error-report service has finished configuring.
    double errorReportConfigureSeconds = 1.0;
    /// Store identifiers by the game's internal names; a name without an entry is its own id.
    std::map<std::string, std::string> achievementIds;
    std::map<std::string, std::string> leaderboardIds;
    /// Boards (by store id) where the lowest score ranks first: the course best-score boards.
    std::vector<std::string> lowestFirstLeaderboards = {
        "ROLLIN_GREEN_BEST_SCORE",  "ROLLIN_GREEN_BEST_SCORE_HC", "FORGOT_SAND_BEST_SCORE",
        "FORGOT_SAND_BEST_SCORE_HC", "CANDY_KING_BEST_SCORE",     "CANDY_KING_BEST_SCORE_HC"};

    /// The titles the store shows for the boards, by store id; a board without one is titled by
    /// its id.
    std::map<std::string, std::string> leaderboardTitles = {
        {"ROLLIN_GREEN_BEST_SCORE", "Rolling Greens Best Score"},
        {"ROLLIN_GREEN_BEST_SCORE_HC", "Rolling Greens Hardcore Best Score"},
        {"FORGOT_SAND_BEST_SCORE", "Forgotten Sands Best Score"},
        {"FORGOT_SAND_BEST_SCORE_HC", "Forgotten Sands Hardcore Best Score"},
        {"CANDY_KING_BEST_SCORE", "Candy Kingdom Best Score"},
        {"CANDY_KING_BEST_SCORE_HC", "Candy Kingdom Hardcore Best Score"},
        {"KILL_MAIN_BOSSES", "Bosses Killed"},
        {"KILL_MINI_BOSSES", "Mini-Bosses Killed"},
        {"KILLED_ENEMIES", "Enemies Killed"},
        {"PLAYER_LEVEL", "Player Level"},
        {"MYTHIC_ITEM_DROP", "Mythic Items Found"},
        {"SET_ITEM_DROP", "Set Items Found"},
        {"LEGENDARY_ITEM_DROP", "Legendary Items Found"},
        {"HOLES_IN_ONE", "Holes in One"},
        {"HOLES_UNDER_PAR", "Holes Under Par"},
        {"BATTLE_GOLD_EARNED", "Battle Gold Earned"},
        {"QUESTS_COMPLETED", "Quests Completed"},
        {"CADDIE_LEVELS_EARNED", "Caddie Levels Earned"}};

    std::string AchievementId(const std::string& internalName) const;
    std::string LeaderboardTitle(const std::string& boardId) const;
    std::string LeaderboardId(const std::string& internalName) const;
    /// The folder the cloud store uses for this data folder.
    std::string ResolvedCloudFolder(const std::string& dataFolder) const;
    std::string ResolvedRemoteConfigValues(const std::string& dataFolder) const;
    std::string DisplayName() const { return accountName.empty() ? account : accountName; }

    /// The account named on the command line (`fairlune --account ID`); it wins over the file and
    /// the environment. Empty clears it.
    static void SetCommandLineAccount(std::string id);

    /// Reads the file and the environment for `dataFolder`. A file that exists but cannot be
    /// parsed is logged and ignored, member by member where possible.
    static ServiceSettings Load(const std::string& dataFolder);
};

}  // namespace services
