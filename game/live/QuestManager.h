#pragma once
// The four daily quests: their generation (town only, on the "QuestManager" stream), the daily
// reset at the first server-time check after each UTC midnight, progress from the lifetime
// counters, the collection of rewards, the manual reset charges and the progress tracker's queue.
// The quest screen and the tracker only show what this holds.
//
// Every scene that reports counters with quest updates on holds one, loaded by a QuestSaveLoad
// row, so a course run's progress reaches the town.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/HiddenInt.h"
#include "game/core/HiddenLong.h"
#include "game/core/Singleton.h"
#include "game/live/QuestDataObject.h"
#include "game/live/QuestSaveData.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "game/settings/QuestSettingsListener.h"

namespace game {

class EnergyCourseSource;
class QuestUIManager;
class QuestProgressUI;

/// One slot at run time.
struct RuntimeQuestData {
    QuestTier questTier = QuestTier::TIER1;
    QuestTypes questType = QuestTypes::NONE;
    HiddenLong questProgress = 0;
    HiddenLong questGoal = 0;
    bool isCompleted = false;
    bool isCollected = false;
};

/// One tracker entry waiting to be shown.
struct QuestProgressData {
    ItemSpriteData questSprite;
    std::string questTitle;
    /// The progress number, formatted.
    std::string questProgress;
    float questPercent = 0.0f;
    bool isCompleted = false;
};

class QuestManager : public Singleton<QuestManager>, public QuestProgressListener, public QuestSettingsListener {
public:
    static constexpr int QUEST_SLOT_COUNT = 4;
    static constexpr const char* RANDOM_KEY = "QuestManager";
    /// The harder of a slot's two tiers is drawn with this chance.
    static constexpr float HARDER_TIER_CHANCE = 0.4f;

    /// Indexed by QuestTypes value (17 entries); empty means the shared content catalogue.
    std::vector<AllQuestObjectData> AllQuests;
    /// The quest screen; absent outside the town, and then no quests are generated.
    engine::Ref<QuestUIManager> questUI;
    /// The course map's furthest course unlocked; none reads as the first course.
    const EnergyCourseSource* csc = nullptr;
    engine::Ref<QuestProgressUI> progressUI;
    /// The badge that marks an uncollected reward.
    engine::Ref<engine::GameObject> notificationIcon;
    std::array<RuntimeQuestData, QUEST_SLOT_COUNT> CurrentQuestData{};
    HiddenInt resetChargesLeft = 1;
    /// The next daily reset (the UTC midnight after the last daily generation); the file-time
    /// epoch means quests were never generated.
    engine::DateTime LastUTCTimeGeneratedQuests = FileTimeEpoch();
    std::deque<QuestProgressData> QuestProgress;
    /// The town's QUEST_CHARGES bonus; unset outside the town, where the bonus before any
    /// upgrade (1) holds.
    std::function<float()> questChargesBonus;

    QuestManager();

    void LoadQuestData(const QuestSaveData& data);
    /// A fresh default record while a tutorial runs.
    QuestSaveData SaveQuestData() const;
    void LoadQuestTimeData(const QuestTimeSaveData& data);
    QuestTimeSaveData SaveQuestTimeData() const;
    /// The daily reset check, after every successful server-time fetch.
    void UpdateQuestDataTime(engine::DateTime currentTime);
    void GenerateQuests();
    void UpdateQuests(PlayerProgressDataTypes progressType, int64_t amount) override;
    void CollectQuestReward(int index);
    /// Spends a charge and draws four new quests; true while charges remain. The screen offers it
    /// only while charges are above 0.
    bool ResetQuests();
    void IncreaseChargeCount();
    bool HasUncollectedQuest() const;
    void DisplayNotificationIconLocally();
    void UpdateQuestUI();
    void ForceUpdateQuestUI() { UpdateQuestUI(); }
    /// The slot's catalogue entry; none for a slot the catalogue lacks.
    const QuestDataObject* GetQuestObjectByIndex(int index) const;
    IndividualQuestSaveData GetQuestDataByIndex(int index) const;
    void DequeueProgressUI();
    void UpdateQuestSettings(QuestUpdateSettings setting) override;
    bool HasChargesLeft() const { return resetChargesLeft > 0; }
    int GetChargeCount() const { return resetChargesLeft; }
    engine::DateTime GetLastCheckIn() const { return LastUTCTimeGeneratedQuests; }
    void SetLastCheckIn(engine::DateTime time) { LastUTCTimeGeneratedQuests = time; }
    /// The furthest course unlocked, as the course map tells it.
    int MaxCourseUnlocked() const;

    /// What is left to do, as the quest screen says it: "Kill 5 enemies " (the screen adds
    /// "to complete the quest.").
    static std::string GetQuestHelperText(QuestTypes quest, QuestTier tier, const std::string& amount);
    static engine::DateTime FileTimeEpoch();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowSlotZero();
};

/// The save component of QUEST_DATA.
class QuestSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
};

}  // namespace game
