/*
 * Draws quests into the runtime slots, counts progress into them, pays their rewards and converts
 * them to and from save records. Time comes in through UpdateQuestDataTime, which compares it with
 * a stored deadline and calls GenerateQuests; counters come in through UpdateQuests, which may add
 * to the tracker's queue. A slot holds no pointer to its catalogue entry, so GetQuestObjectByIndex
 * looks it up from the slot's current type and tier. That makes order matter: slots are filled
 * before the lookup, and charges are changed before the screen is redrawn.
 */
#include "game/live/QuestManager.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/core/IsTutorial.h"
#include "game/core/RandomNumber.h"
#include "game/live/EnergyManager.h"
#include "game/live/QuestContent.h"
#include "game/live/QuestProgressUI.h"
#include "game/live/QuestUIManager.h"
#include "game/live/RewardGiver.h"
#include "game/persistence/SaveRecordRow.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

// The order must follow the QuestTypes values, since TryParseQuestType casts the index found here
// straight to the enum.
constexpr const char* kTypeNames[QUEST_TYPE_COUNT] = {
    "NONE", "KILL_ENEMIES", "KILL_MINI_BOSSES", "KILL_MAIN_BOSSES", "COMPLETE_HOLES", "COMPLETE_HOLES_UNDER_PAR",
    "HOLE_IN_ONES", "SCRAP_ITEMS", "USE_POTIONS", "GOLF_DISTANCE", "EARN_GOLD", "HIRE_CADDIES", "CRIT", "EVADE", "MISS",
    "ITEM_COLLECTOR", "CADDIE_ABILITY"};

// GetQuestHelperText joins verb, amount and noun with nothing between them, so the spaces inside
// the strings are part of the sentence.
struct HelperWords {
    const char* verb;
    const char* singular;
    const char* plural;
};

// By QuestTypes value; ITEM_COLLECTOR names its rarity instead.
constexpr HelperWords kHelper[QUEST_TYPE_COUNT] = {
    {"", "", ""},
    {"Kill ", " enemy ", " enemies "},
    {"Kill ", " mini-boss ", " mini-bosses "},
    {"Kill ", " main-boss ", " main-bosses "},
    {"Complete ", " hole ", " holes "},
    {"Complete ", " hole under par ", " holes under par "},
    {"Make ", " hole in one ", " hole in ones "},
    {"Scrap ", " item ", " items "},
    {"Use ", " potion ", " potions "},
    {"Golf ", " meter ", " meters "},
    {"Earn ", " gold ", " gold "},
    {"Hire ", " caddie ", " caddies "},
    {"Crit ", " time in battle ", " times in battle "},
    {"Evade ", " time in battle ", " times in battle "},
    {"Miss ", " time in battle ", " times in battle "},
    {"Collect ", " item ", " items "},
    {"Use ", " caddie ability ", " caddie abilities "},
};

// A range check only: type 0 (NONE) passes, so an empty slot stays empty and does not become a
// hole quest.
bool ValidSlot(const IndividualQuestSaveData& s) {
    return s.questType >= 0 && s.questType < QUEST_TYPE_COUNT && s.questTier >= 0 && s.questTier < QUEST_TIER_COUNT;
}

// A slot the manager cannot use is kept as an easy open quest rather than dropped.
IndividualQuestSaveData UnreadableSlot() {
    IndividualQuestSaveData s;
    s.questTier = static_cast<int>(QuestTier::TIER1);
    s.questType = static_cast<int>(QuestTypes::COMPLETE_HOLES);
    s.questGoal = 3;
    return s;
}

}  // namespace

// Matches the exact, case-sensitive name; on false, out keeps the value it had.
bool TryParseQuestType(const std::string& name, QuestTypes& out) {
    for (int i = 0; i < QUEST_TYPE_COUNT; ++i)
        if (name == kTypeNames[i]) {
            out = static_cast<QuestTypes>(i);
            return true;
        }
    return false;
}

// A stored 0 and an unreadable file time both load as this value, so UpdateQuestDataTime needs one
// comparison to recognise them.
engine::DateTime QuestManager::FileTimeEpoch() {
    engine::DateTime out;
    engine::DateTime::TryFromFileTimeUtc(0, out);
    return out.SpecifyKind(engine::DateTimeKind::Utc);
}

QuestManager::QuestManager() = default;

void QuestManager::Awake() {
    // A catalogue set beforehand is kept. With no shared content either it stays empty, and
    // GetQuestObjectByIndex then returns null for every slot.
    if (AllQuests.empty())
        if (const QuestContent* content = QuestContent::Shared()) AllQuests = content->quests();
}

void QuestManager::OnEnable() { DisplayNotificationIconLocally(); }

int QuestManager::MaxCourseUnlocked() const { return csc ? csc->currentMaxCourseUnlocked() : 0; }

void QuestManager::LoadQuestData(const QuestSaveData& data) {
    for (int i = 0; i < QUEST_SLOT_COUNT; ++i) {
        // Slots missing from a short record get default values, type NONE and tier 0. These pass
        // ValidSlot, so they load as empty slots without the warning.
        IndividualQuestSaveData s = static_cast<size_t>(i) < data.questData.size() ? data.questData[static_cast<size_t>(i)]
                                                                                   : IndividualQuestSaveData{};
        if (!ValidSlot(s)) {
            engine::Debug::LogWarning("Warning: quest slot " + std::to_string(i) + " names no quest; it becomes an open hole quest");
            s = UnreadableSlot();
        }
        RuntimeQuestData& q = CurrentQuestData[static_cast<size_t>(i)];
        q.questTier = static_cast<QuestTier>(s.questTier);
        q.questType = static_cast<QuestTypes>(s.questType);
        q.questProgress = s.questProgress;
        q.questGoal = s.questGoal;
        q.isCompleted = s.isCompleted;
        q.isCollected = s.isCollected;
    }
    resetChargesLeft = data.dailyResetChargesRemaining;
}

// A bad index or an out-of-range type or tier comes back as the open hole quest, 0 of 3, while the
// slot itself is left unchanged.
IndividualQuestSaveData QuestManager::GetQuestDataByIndex(int index) const {
    if (index < 0 || index >= QUEST_SLOT_COUNT) return UnreadableSlot();
    const RuntimeQuestData& q = CurrentQuestData[static_cast<size_t>(index)];
    IndividualQuestSaveData s;
    s.questTier = static_cast<int>(q.questTier);
    s.questType = static_cast<int>(q.questType);
    s.questProgress = q.questProgress;
    s.questGoal = q.questGoal;
    s.isCompleted = q.isCompleted;
    s.isCollected = q.isCollected;
    return ValidSlot(s) ? s : UnreadableSlot();
}

QuestSaveData QuestManager::SaveQuestData() const {
    if (TutorialRunning()) return QuestSaveData{};
    QuestSaveData d;
    for (int i = 0; i < QUEST_SLOT_COUNT; ++i) d.questData[static_cast<size_t>(i)] = GetQuestDataByIndex(i);
    d.dailyResetChargesRemaining = resetChargesLeft;
    return d;
}

void QuestManager::LoadQuestTimeData(const QuestTimeSaveData& data) {
    engine::DateTime t;
    // A value that is no file time counts as never generated, so the next time check draws new
    // quests.
    LastUTCTimeGeneratedQuests = engine::DateTime::TryFromFileTimeUtc(data.LastUTCTimeQuestsReset.value, t)
                                     ? t.SpecifyKind(engine::DateTimeKind::Utc)
                                     : FileTimeEpoch();
}

QuestTimeSaveData QuestManager::SaveQuestTimeData() const {
    // A time before the file-time epoch comes out negative and is stored as 0, which loads back as
    // never generated.
    const int64_t ft = LastUTCTimeGeneratedQuests.ToFileTimeUtc();
    return QuestTimeSaveData{JsonDateTime(ft < 0 ? 0 : ft)};
}

// Generates once currentTime reaches the stored deadline. A check at 15:30 stores the coming
// midnight; another at 23:59 gives minus one minute and only redraws the screen, while one at
// 00:00 gives zero and generates.
void QuestManager::UpdateQuestDataTime(engine::DateTime currentTime) {
    const bool never = LastUTCTimeGeneratedQuests == FileTimeEpoch();
    if (!never && currentTime - LastUTCTimeGeneratedQuests < engine::TimeSpan(0)) {
        UpdateQuestUI();
    } else {
        // The deadline is counted from this check and not from the old deadline, so several missed
        // days bring one new set of quests.
        LastUTCTimeGeneratedQuests = currentTime.Date().AddDays(1);
        // The charges are set, not added to: charges left from yesterday are not kept.
        resetChargesLeft = static_cast<int>(questChargesBonus ? questChargesBonus() : 1.0f);
        // The charges must be set by now, because GenerateQuests redraws the reset button from
        // them.
        GenerateQuests();
    }
    // The screen's Update raised this flag when it asked for the time; clearing it lets the
    // countdown run again.
    if (questUI) questUI->attemptingToUpdateTime = false;
}

// Fills the slots in order, each with a new type, a tier tied to its position and a goal from the
// catalogue. Without a screen the old slots stay as they are.
void QuestManager::GenerateQuests() {
    if (!questUI) return;
    engine::Debug::Log("GENERATING QUESTS");
    RandomNumber* random = RandomNumber::Instance();
    std::set<int> drawn;
    for (int i = 0; i < QUEST_SLOT_COUNT; ++i) {
        RuntimeQuestData& slot = CurrentQuestData[static_cast<size_t>(i)];
        const int previous = static_cast<int>(slot.questType);
        int type = 0;
        // The range starts at 1 to leave out NONE. At most four of the sixteen real types are
        // barred, three drawn for earlier slots and this slot's previous one, so there is a type
        // left to find.
        do {
            type = random->GetRandomInt(RANDOM_KEY, 1, QUEST_TYPE_COUNT);
        } while (type == previous || drawn.count(type));
        drawn.insert(type);
        const float f = random->GetRandomFloat(RANDOM_KEY, 0.0f, 1.0f);
        // Later slots are harder: slot 2 gets tier value 3 when f is 0.4 or less, otherwise 2.
        const int tier = f <= HARDER_TIER_CHANCE ? i + 1 : i;

        RuntimeQuestData fresh;
        fresh.questType = static_cast<QuestTypes>(type);
        fresh.questTier = static_cast<QuestTier>(tier);
        // The new type and tier must be in the slot before GetQuestObjectByIndex can find the
        // goal. Assigning a whole fresh record also clears the progress and both flags.
        slot = fresh;
        float goal = 1.0f;
        if (const QuestDataObject* q = GetQuestObjectByIndex(i)) {
            goal = q->amountToComplete;
            // For gold the catalogue amount is a multiple of the course's average: 2.5 with an
            // average of 200 makes a goal of 500.
            if (fresh.questType == QuestTypes::EARN_GOLD) {
                const std::vector<int>& gold = AllGameConstants::AVERAGE_GOLD_EARNED_PER_COURSE();
                const int course = std::clamp(MaxCourseUnlocked(), 0, static_cast<int>(gold.size()) - 1);
                goal *= static_cast<float>(gold[static_cast<size_t>(course)]);
            }
        } else {
            engine::Debug::LogError("Error: the quest catalogue has no tier " + std::to_string(tier + 1) + " of quest type " +
                                    kTypeNames[type]);
        }
        // The fraction is cut off, so 7.9 becomes 7. A goal of 0 would be completed by the first
        // report, whatever its amount, hence the minimum of 1.
        slot.questGoal = std::max<int64_t>(1, static_cast<int64_t>(goal));
    }
    UpdateQuestUI();
    ShowSlotZero();
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    DisplayNotificationIconLocally();
}

void QuestManager::ShowSlotZero() {
    if (questUI) questUI->ShowFirstQuest();
}

void QuestManager::UpdateQuests(PlayerProgressDataTypes progressType, int64_t amount) {
    // Generation fills all slots together, so an empty slot 0 is taken to mean that there are no
    // quests yet.
    if (CurrentQuestData[0].questType == QuestTypes::NONE) return;
    for (int i = 0; i < QUEST_SLOT_COUNT; ++i) {
        RuntimeQuestData& slot = CurrentQuestData[static_cast<size_t>(i)];
        const QuestDataObject* q = GetQuestObjectByIndex(i);
        if (slot.isCompleted || slot.questType == QuestTypes::NONE || !q || q->progressType != progressType) continue;
        int64_t progress = static_cast<int64_t>(slot.questProgress) + amount;
        // A negative amount can lower the progress, but not below 0.
        if (progress < 0) progress = 0;
        bool completedNow = false;
        if (progress >= slot.questGoal) {
            // Progress stops at the goal: 8 of 10 plus 5 is stored as 10, which keeps the
            // tracker's bar at 1 or less.
            progress = slot.questGoal;
            // HasUncollectedQuest reads this flag, so it must be set before the badge is
            // refreshed. It also shuts the slot out of later reports, so a quest completes once.
            slot.isCompleted = true;
            completedNow = true;
            EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
            DisplayNotificationIconLocally();
        }
        slot.questProgress = progress;

        bool queue = false;
        switch (SettingsManager::Instance()->QuestSetting()) {
            case QuestUpdateSettings::QUEUED: queue = true; break;
            // No backlog of ordinary updates builds up here: one is queued only when nothing is on
            // show, while a completion is queued regardless.
            case QuestUpdateSettings::NEWEST: queue = QuestProgress.empty() || completedNow; break;
            case QuestUpdateSettings::COMPLETION: queue = completedNow; break;
            case QuestUpdateSettings::NONE: break;
        }
        // Without a tracker nothing would ever take the entry off the queue.
        if (!queue || !progressUI) continue;
        QuestProgressData entry;
        entry.questSprite = q->QuestSprite;
        entry.questTitle = q->QuestName;
        entry.questProgress = HelperFunctions::FormatNumber(progress);
        entry.questPercent = static_cast<float>(progress) / static_cast<float>(static_cast<int64_t>(slot.questGoal));
        entry.isCompleted = slot.isCompleted;
        QuestProgress.push_back(entry);
        // The front entry stays in the queue while it is shown. A size of 1 therefore means the
        // tracker was idle and must be started; otherwise DequeueProgressUI reaches the new entry
        // in its turn.
        if (QuestProgress.size() == 1) progressUI->SetNewQuestProgress(QuestProgress.front());
    }
}

// Called by the tracker when the front entry's time is up. The queue can already be empty if the
// setting was switched off meanwhile, and then the panel just slides out.
void QuestManager::DequeueProgressUI() {
    if (!QuestProgress.empty()) QuestProgress.pop_front();
    if (!progressUI) return;
    if (!QuestProgress.empty())
        progressUI->SetNewQuestProgress(QuestProgress.front());
    else
        progressUI->DisableQuestUI();
}

void QuestManager::UpdateQuestSettings(QuestUpdateSettings setting) {
    // The entry on show is not cut short; when its timer ends, DequeueProgressUI finds the queue
    // empty and hides the panel.
    if (setting == QuestUpdateSettings::NONE) QuestProgress.clear();
}

void QuestManager::CollectQuestReward(int index) {
    if (index < 0 || index >= QUEST_SLOT_COUNT) return;
    RuntimeQuestData& slot = CurrentQuestData[static_cast<size_t>(index)];
    // Paying twice, or for an open quest, would hand out rewards never earned.
    if (!slot.isCompleted || slot.isCollected) {
        engine::Debug::LogWarning("Warning: quest " + std::to_string(index) + " has no reward to collect");
        return;
    }
    PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::QUESTS_COMPLETED, 1, false);
    // Marked before the handout, so a second call made while the rewards are being given would be
    // refused above.
    slot.isCollected = true;
    const RewardGiver giver(RANDOM_KEY, MaxCourseUnlocked());
    RewardTable table;
    if (const QuestDataObject* q = GetQuestObjectByIndex(index))
        for (const RewardItem& r : q->QuestRewards) giver.AddItemsToRewards(table, r.reward, r.rewardAmount);
    giver.HandOutRewards(table);
    UpdateQuestUI();
    EventManager::TriggerEvent(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE);
    DisplayNotificationIconLocally();
}

bool QuestManager::ResetQuests() {
    // The charge is taken first because GenerateQuests redraws the reset button from the count.
    resetChargesLeft = resetChargesLeft - 1;
    GenerateQuests();
    return resetChargesLeft > 0;
}

void QuestManager::IncreaseChargeCount() { resetChargesLeft = resetChargesLeft + 1; }

bool QuestManager::HasUncollectedQuest() const {
    return std::any_of(CurrentQuestData.begin(), CurrentQuestData.end(),
                       [](const RuntimeQuestData& q) { return q.isCompleted && !q.isCollected; });
}

void QuestManager::DisplayNotificationIconLocally() {
    if (notificationIcon) notificationIcon->SetActive(HasUncollectedQuest());
}

// Refreshes the rows and the reset button, but not the detail pane, which ShowFirstQuest redraws.
// A slot the catalogue lacks is passed on as null.
void QuestManager::UpdateQuestUI() {
    if (!questUI) return;
    for (int i = 0; i < QUEST_SLOT_COUNT; ++i) questUI->UpdateQuestUI(GetQuestObjectByIndex(i), GetQuestDataByIndex(i), i);
    questUI->SetResetButtonInteractable(resetChargesLeft > 0);
}

const QuestDataObject* QuestManager::GetQuestObjectByIndex(int index) const {
    if (index < 0 || index >= QUEST_SLOT_COUNT) return nullptr;
    const RuntimeQuestData& q = CurrentQuestData[static_cast<size_t>(index)];
    // A negative enum value turns into a huge size_t, so the upper-bound checks below reject it as
    // well.
    const size_t type = static_cast<size_t>(q.questType), tier = static_cast<size_t>(q.questTier);
    if (type >= AllQuests.size() || tier >= AllQuests[type].QuestObject.size()) return nullptr;
    return AllQuests[type].QuestObject[tier];
}

std::string QuestManager::GetQuestHelperText(QuestTypes quest, QuestTier tier, const std::string& amount) {
    const int t = static_cast<int>(quest);
    if (quest == QuestTypes::NONE) return "";
    if (t < 0 || t >= QUEST_TYPE_COUNT) {
        engine::Debug::LogError("Error: Unknown quest type found in quest helper string!");
        return "";
    }
    const HelperWords& w = kHelper[t];
    // The amount arrives already formatted, so singular or plural is decided by comparing text.
    const bool one = amount == "1";
    if (quest == QuestTypes::ITEM_COLLECTOR) {
        // For this type the tier's number is read as a rarity, so the tier decides which rarity
        // must be collected.
        std::string rarity = RarityName(static_cast<Rarities>(static_cast<int>(tier)));
        // tolower is undefined for negative char values, hence the unsigned char parameter.
        std::transform(rarity.begin(), rarity.end(), rarity.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return std::string(w.verb) + amount + " " + rarity + (one ? " item " : " items ");
    }
    return std::string(w.verb) + amount + (one ? w.singular : w.plural);
}

// --- the save row ----------------------------------------------------------------------------

void QuestSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    // A missing record still loads the defaults, four empty slots and one charge, so nothing from
    // an earlier load remains.
    std::optional<QuestSaveData> data = SaveLoad<QuestSaveData>::Load(folder, file);
    QuestManager::Instance()->LoadQuestData(data ? *data : QuestSaveData{});
}

void QuestSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    SaveRecordRow(QuestManager::Instance()->SaveQuestData(), folder, file, isCloudSave);
}

// Reports the manager's live state and not the file's content, so both arguments go unused.
std::optional<ByteBuffer> QuestSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<QuestSaveData>::ConfigureBugReportData(QuestManager::Instance()->SaveQuestData());
}

void QuestSaveLoad::PrintCurrentSaveData() { SaveLoad<QuestSaveData>::PrintEncryptedData(QuestManager::Instance()->SaveQuestData()); }

void QuestSaveLoad::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    // Text that yields no record leaves the current quests as they are, unlike Load.
    if (auto record = SaveLoad<QuestSaveData>::LoadTutorialData(data)) QuestManager::Instance()->LoadQuestData(*record);
}

}  // namespace game
