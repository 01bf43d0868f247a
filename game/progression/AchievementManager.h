#pragma once
// The achievements: 14 tiered ones that follow a lifetime counter through their thresholds, and 10
// one-time feats. The manager keeps each one's next tier, whether it is done and whether the last
// completion reached the game-service account; it unlocks and reveals the account's achievements.
// Nothing is checked while a tutorial runs. The record (ACHIEVEMENT_DATA) stays on the device.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

/// The 24 achievement types by index: 0 to 13 tiered, 14 on one-time.
enum class PlayerAchievementTypes : int {
    KILL_ENEMIES = 0, COMPLETE_HOLES = 1, COMPLETE_HOLES_UNDER_PAR = 2, KILL_BOSSES = 3, KILL_MINI_BOSSES = 4,
    LEVEL_UP = 5, HOLE_IN_ONE = 6, MAX_CADDIE_LEVELS = 7, LEGENDARY_DROP = 8, MYTHIC_DROP = 9, SET_DROP = 10,
    CALENDAR_REWARD = 11, CONSECUTIVE_DAYS = 12, QUESTS = 13, NOT_EVEN_CLOSE = 14, MOM_GET_THE_CAMERA = 15,
    I_LIKE_IT_HARD = 16, I_THINK_LEFT_THE_OVEN_ON_AT_HOME = 17, HOLE_TRICK = 18, BUILT_DIFFERENT = 19,
    NICE_BALLS = 20, DIDNT_WANT_TO_WIN_ANYWAY = 21, MERCY_RULE = 22, NICE_RIDE = 23,
};
inline constexpr int ACHIEVEMENT_TYPE_COUNT = 24;
inline constexpr int TIERED_ACHIEVEMENT_COUNT = 14;

const char* AchievementTypeName(PlayerAchievementTypes type);

struct AchievementData {
    bool fullyCompletedAllAchievements = false;
    /// The next tier to reach, from 0; stays 0 for one-time types.
    int achievementIndex = 0;
    bool hasPushedToAPI = false;
};
SAVE_RECORD_JSON(AchievementData, fullyCompletedAllAchievements, achievementIndex, hasPushedToAPI)

struct AchievementSaveData {
    std::vector<AchievementData> ProgressData;
};
SAVE_RECORD_JSON(AchievementSaveData, ProgressData)

class AchievementEntryUI;

class AchievementManager : public Singleton<AchievementManager> {
public:
    static constexpr const char* ALL_TIERS_DONE_TEXT = "Completed All Tiers";
    static constexpr const char* ONE_TIME_DONE_TEXT = "Completed";
    static constexpr const char* ONE_TIME_OPEN_TEXT = "Incomplete";

    std::vector<AchievementData> ProgressData = std::vector<AchievementData>(ACHIEVEMENT_TYPE_COUNT);
    /// One picture per type, in type order; set by the scene.
    std::vector<engine::SpriteRef> AchievementIcons;

    /// The one entry for progress: a tiered type checks `newThreshold` against its next tier and
    /// advances at most one tier per report; a one-time type completes whatever the value.
    void IncreaseAchievementData(PlayerAchievementTypes achievement, int64_t newThreshold);
    /// Unlocks the tier (and reveals the next one) or the one-time feat on the account.
    void GiveAchievement(PlayerAchievementTypes achievement, int achievementIndex);
    /// Signed in and authenticated: pushes every locally completed one-time feat.
    void GiveAllAchievementsAchieved();
    /// Marks a type done and pushed without asking the account (it already has it).
    void QuietlyGiveAchievement(PlayerAchievementTypes achievement);
    void SetTieredAchievementUI(AchievementEntryUI& entry, PlayerAchievementTypes achievementType, int64_t currentProgress) const;
    void SetOneTimeAchievementUI(AchievementEntryUI& entry, PlayerAchievementTypes achievementType, int64_t currentProgress) const;
    AchievementSaveData SaveAchievementData() const { return {ProgressData}; }
    void LoadAchievementData(const AchievementSaveData& record) { ProgressData = record.ProgressData; }
    void UpdateOfflineAchievements() {}

    /// The type is fully completed.
    bool IsComplete(PlayerAchievementTypes achievement) const;
    /// The last total reported for a type this session; 0 before any.
    int64_t LastReported(PlayerAchievementTypes achievement) const;
    /// The account's internal names of a type's achievements, first tier to last (one for a feat).
    static const std::vector<std::string>& PlatformNames(PlayerAchievementTypes achievement);

private:
    AchievementData* DataOf(PlayerAchievementTypes achievement);
    const AchievementData* DataOf(PlayerAchievementTypes achievement) const;
    engine::SpriteRef IconOf(PlayerAchievementTypes achievement) const;
    std::map<PlayerAchievementTypes, int64_t> reported_;
};

class AchievementSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    /// Always the local file: the record has no cloud copy.
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    /// The tutorial brings no achievement data.
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}
};

}  // namespace game
