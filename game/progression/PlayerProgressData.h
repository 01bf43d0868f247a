#pragma once
// The 35 lifetime counters of the player's deeds. Every area reports a deed through
// UpdateIndividualValue, which fans it out to the daily quests (when asked to) and the
// achievements. Nothing is counted while a tutorial runs. Stored in PLAYER_PROGRESS_DATA by index.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/HiddenLong.h"
#include "game/core/Singleton.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/progression/AchievementManager.h"

namespace game {

/// The counters by stored index; the order is fixed by the save file.
enum class PlayerProgressDataTypes : int {
    ENEMY_KILLS = 0, MINI_BOSS_KILLS = 1, BOSS_KILLS = 2, PLAYER_LEVEL = 3, COMPLETED_HOLES = 4,
    COMPLETED_HOLES_UNDER_PAR = 5, COMMON_ITEMS_OWNED = 6, UNCOMMON_ITEMS_OWNED = 7, RARE_ITEMS_OWNED = 8,
    EPIC_ITEMS_OWNED = 9, LEGENDARY_ITEMS_OWNED = 10, SET_ITEMS_OWNED = 11, MYTHIC_ITEMS_OWNED = 12,
    SCRAPPED_ITEMS = 13, POTIONS_USED = 14, GOLFING_DISTANCE = 15, CADDIE_ABILITIES_USED = 16, HIRE_CADDIES = 17,
    CRITS = 18, MISSES = 19, REDUCTIONS = 20, EVADE = 21, HOLE_IN_ONES = 22, GOLD_EARNED = 23,
    CADDIE_LEVELS_EARNED = 24, QUESTS_COMPLETED = 25, COURSE_SCORE_0 = 26, COURSE_SCORE_1 = 27,
    CALENDAR_REWARD_CLAIMED = 28, CONSECUTIVE_LOGIN_DAYS = 29, MAX_CADDIE_LEVELS = 30, COURSE_SCORE_0_HC = 31,
    COURSE_SCORE_1_HC = 32, COURSE_SCORE_2 = 33, COURSE_SCORE_2_HC = 34,
};
inline constexpr int PLAYER_PROGRESS_COUNTER_COUNT = 35;
/// A course score that is not complete yet.
inline constexpr int64_t NO_COURSE_SCORE = 2147483647;

/// The counter named by text ("LEGENDARY_ITEMS_OWNED", "COURSE_SCORE_1_HC"); false when none is.
bool TryParseProgressType(const std::string& name, PlayerProgressDataTypes& out);

/// What the counters tell the daily quests of each report made with quest updates on. The quest
/// manager lives above the counters, so it is found by this side of it.
class QuestProgressListener {
public:
    virtual ~QuestProgressListener() = default;
    virtual void UpdateQuests(PlayerProgressDataTypes progressType, int64_t amount) = 0;
};

/// The course selection's stored best scores, which the course leaderboards carry. The map lives
/// above the counters, so it is reached through this side of it.
class CourseBestScoreSource {
public:
    virtual ~CourseBestScoreSource() = default;
    virtual int GetNormalCourseBestScore(int index) const = 0;
    virtual int GetHardcoreCourseBestScore(int index) const = 0;
};

struct PlayerProgressSaveData {
    /// The 35 stored defaults: 0, but level 1 and the course scores "none yet".
    std::vector<int64_t> PlayerSaveData = DefaultCounters();
    static std::vector<int64_t> DefaultCounters();
};
SAVE_RECORD_JSON(PlayerProgressSaveData, PlayerSaveData)

class PlayerProgressData : public Singleton<PlayerProgressData> {
public:
    /// The counters by index. A manager that never loaded holds the defaults, so an early deed is
    /// counted rather than lost.
    std::vector<HiddenLong> PlayerData;
    /// The town's course selection (a CourseBestScoreSource), read only for the course
    /// leaderboards; none elsewhere. A handle, so a manager that outlives the town never reads it.
    engine::Ref<engine::Component> cs;
    bool ShouldUpdateLeaderboards = true;

    PlayerProgressData();
    void UpdateIndividualValue(PlayerProgressDataTypes progressType, int64_t increase, bool updateQuests);
    void SetIndividualValue(PlayerProgressDataTypes progressType, int64_t value, bool updateQuests);
    int64_t GetIndividualProgrssData(PlayerProgressDataTypes progressType) const;
    int64_t GetProgressByAchievementType(PlayerAchievementTypes achievement) const;
    /// Sends the 18 leaderboard scores once per manager, and only while the signed-in account
    /// owns the save.
    void UpdateLeaderboards();
    /// Keeps every counter but the caddie levels (0) and the player level (1).
    void ResetPlayerProgressForLocalDataReset();
    void LoadPermPlayerData(const PlayerProgressSaveData& data);
    PlayerProgressSaveData SavePlayerData() const;
};

class PlayerProgressDataSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    /// Brings an older, shorter record up to the 35 counters and hands it to the manager.
    static void LoadPlayerProgressData(PlayerProgressSaveData data);
};

}  // namespace game
