/*
 * Keeps the lifetime counters in one vector indexed by PlayerProgressDataTypes and passes each
 * report on. UpdateIndividualValue tells the quests the amount, raises the counter and gives the
 * achievements the new total; SetIndividualValue stores a value and then takes the same path with
 * an amount of 0. The leaderboards read the same counters, plus the best scores of the course
 * selection. The save class moves the vector to and from a record, and fills up short records
 * before the manager receives them.
 */
#include "game/progression/PlayerProgressData.h"

#include <array>
#include <iterator>

#include "engine/core/Log.h"
#include "game/core/IsTutorial.h"
#include "game/persistence/SaveRecordRow.h"
#include "game/progression/SaveAccountSource.h"
#include "services/Services.h"

namespace game {

namespace {

using T = PlayerProgressDataTypes;

// The position is the counter's stored index, because TryParseProgressType casts it straight to
// the enum. A new counter needs its name at the same place here; a missing one would leave a null
// pointer at the end for the comparison to read.
constexpr const char* kNames[PLAYER_PROGRESS_COUNTER_COUNT] = {
    "ENEMY_KILLS", "MINI_BOSS_KILLS", "BOSS_KILLS", "PLAYER_LEVEL", "COMPLETED_HOLES", "COMPLETED_HOLES_UNDER_PAR",
    "COMMON_ITEMS_OWNED", "UNCOMMON_ITEMS_OWNED", "RARE_ITEMS_OWNED", "EPIC_ITEMS_OWNED", "LEGENDARY_ITEMS_OWNED",
    "SET_ITEMS_OWNED", "MYTHIC_ITEMS_OWNED", "SCRAPPED_ITEMS", "POTIONS_USED", "GOLFING_DISTANCE",
    "CADDIE_ABILITIES_USED", "HIRE_CADDIES", "CRITS", "MISSES", "REDUCTIONS", "EVADE", "HOLE_IN_ONES", "GOLD_EARNED",
    "CADDIE_LEVELS_EARNED", "QUESTS_COMPLETED", "COURSE_SCORE_0", "COURSE_SCORE_1", "CALENDAR_REWARD_CLAIMED",
    "CONSECUTIVE_LOGIN_DAYS", "MAX_CADDIE_LEVELS", "COURSE_SCORE_0_HC", "COURSE_SCORE_1_HC", "COURSE_SCORE_2",
    "COURSE_SCORE_2_HC"};

// The course scores are not one block: 28 to 30 between them are ordinary counters that must start
// at 0.
bool IsCourseScore(int i) { return i == 26 || i == 27 || i == 31 || i == 32 || i == 33 || i == 34; }

// The counter each tiered achievement reads, by achievement type 0 to 13.
constexpr std::array<T, TIERED_ACHIEVEMENT_COUNT> kCounterOfAchievement{
    T::ENEMY_KILLS, T::COMPLETED_HOLES, T::COMPLETED_HOLES_UNDER_PAR, T::BOSS_KILLS, T::MINI_BOSS_KILLS,
    T::PLAYER_LEVEL, T::HOLE_IN_ONES, T::MAX_CADDIE_LEVELS, T::LEGENDARY_ITEMS_OWNED, T::MYTHIC_ITEMS_OWNED,
    T::SET_ITEMS_OWNED, T::CALENDAR_REWARD_CLAIMED, T::CONSECUTIVE_LOGIN_DAYS, T::QUESTS_COMPLETED};

// Searches kCounterOfAchievement backwards, from counter to achievement: BOSS_KILLS stands at
// position 3, so it gives type 3. PLAYER_LEVEL never matches, since UpdateIndividualValue reports
// it in a branch of its own. On false, out is left as it was.
bool AchievementOf(T type, PlayerAchievementTypes& out) {
    for (size_t a = 0; a < kCounterOfAchievement.size(); ++a)
        if (kCounterOfAchievement[a] == type && type != T::PLAYER_LEVEL) {
            out = static_cast<PlayerAchievementTypes>(a);
            return true;
        }
    return false;
}

PlayerProgressData* Manager() { return PlayerProgressData::Instance(); }

// The course boards in submission order: normal then hardcore of courses 0 to 2.
constexpr const char* kCourseBoards[][2] = {
    {"ROLLIN_GREEN_BEST_SCORE", "ROLLIN_GREEN_BEST_SCORE_HC"},
    {"FORGOT_SAND_BEST_SCORE", "FORGOT_SAND_BEST_SCORE_HC"},
    {"CANDY_KING_BEST_SCORE", "CANDY_KING_BEST_SCORE_HC"},
};

struct CounterBoard {
    const char* board;
    T counter;
};
constexpr CounterBoard kCounterBoards[] = {
    {"KILLED_ENEMIES", T::ENEMY_KILLS},
    {"KILL_MAIN_BOSSES", T::BOSS_KILLS},
    {"KILL_MINI_BOSSES", T::MINI_BOSS_KILLS},
    {"HOLES_IN_ONE", T::HOLE_IN_ONES},
    {"HOLES_UNDER_PAR", T::COMPLETED_HOLES_UNDER_PAR},
    {"MYTHIC_ITEM_DROP", T::MYTHIC_ITEMS_OWNED},
    {"SET_ITEM_DROP", T::SET_ITEMS_OWNED},
    {"LEGENDARY_ITEM_DROP", T::LEGENDARY_ITEMS_OWNED},
    {"QUESTS_COMPLETED", T::QUESTS_COMPLETED},
    {"PLAYER_LEVEL", T::PLAYER_LEVEL},
    {"CADDIE_LEVELS_EARNED", T::CADDIE_LEVELS_EARNED},
    {"BATTLE_GOLD_EARNED", T::GOLD_EARNED},
};

void Submit(const char* board, int64_t score) {
    services::Services::Game().SubmitScore(services::Services::Settings().LeaderboardId(board), score);
}

}  // namespace

// The match is exact, including case, and out is written only on success.
bool TryParseProgressType(const std::string& name, PlayerProgressDataTypes& out) {
    for (int i = 0; i < PLAYER_PROGRESS_COUNTER_COUNT; ++i)
        if (name == kNames[i]) {
            out = static_cast<PlayerProgressDataTypes>(i);
            return true;
        }
    return false;
}

// Index 3 gets 1, the six course scores get NO_COURSE_SCORE and the other 28 stay 0. The same list
// fills up short records on load, so a value here also decides what an older save receives for a
// counter it lacks.
std::vector<int64_t> PlayerProgressSaveData::DefaultCounters() {
    std::vector<int64_t> counters(PLAYER_PROGRESS_COUNTER_COUNT, 0);
    counters[static_cast<size_t>(T::PLAYER_LEVEL)] = 1;
    for (int i = 0; i < PLAYER_PROGRESS_COUNTER_COUNT; ++i)
        if (IsCourseScore(i)) counters[static_cast<size_t>(i)] = NO_COURSE_SCORE;
    return counters;
}

// Without the defaults the vector would be empty, and the bounds check in UpdateIndividualValue
// would drop every report until a load.
PlayerProgressData::PlayerProgressData() { LoadPermPlayerData(PlayerProgressSaveData{}); }

// Quests receive the amount, achievements the total: with 40 kills stored, a report of 3 sends 3
// to the quests and 43 to the achievement. The quests are told first, so a listener that reads the
// counter still finds 40.
void PlayerProgressData::UpdateIndividualValue(PlayerProgressDataTypes progressType, int64_t increase, bool updateQuests) {
    if (TutorialRunning()) return;
    // A scene without quests has no listener; none is made for the report.
    if (updateQuests)
        if (auto* quests = engine::Object::FindObjectOfType<QuestProgressListener>()) quests->UpdateQuests(progressType, increase);
    const size_t i = static_cast<size_t>(progressType);
    if (i >= PlayerData.size()) return;
    // A level report does not add its amount; it only passes the stored level on. The level itself
    // is written by SetIndividualValue, a load or the local reset.
    if (progressType == T::PLAYER_LEVEL) {
        AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::LEVEL_UP, PlayerData[i]);
        return;
    }
    PlayerData[i] = HiddenLong::Increment(PlayerData[i], increase);
    PlayerAchievementTypes achievement{};
    if (AchievementOf(progressType, achievement)) AchievementManager::Instance()->IncreaseAchievementData(achievement, PlayerData[i]);
}

void PlayerProgressData::SetIndividualValue(PlayerProgressDataTypes progressType, int64_t value, bool updateQuests) {
    if (TutorialRunning() || static_cast<size_t>(progressType) >= PlayerData.size()) return;
    PlayerData[static_cast<size_t>(progressType)] = value;
    // An amount of 0 keeps the value just stored while the achievement still hears of it. Setting
    // the level to 12 stores 12 and then reports 12; a quest listener is given 0, not 12.
    UpdateIndividualValue(progressType, 0, updateQuests);
}

int64_t PlayerProgressData::GetIndividualProgrssData(PlayerProgressDataTypes progressType) const {
    const size_t i = static_cast<size_t>(progressType);
    return i < PlayerData.size() ? static_cast<int64_t>(PlayerData[i]) : 0;
}

// Goes through the table in its forward direction, so the player level can be read here although
// AchievementOf skips it. A type beyond the 14 entries gives 0.
int64_t PlayerProgressData::GetProgressByAchievementType(PlayerAchievementTypes achievement) const {
    const size_t a = static_cast<size_t>(achievement);
    return a < kCounterOfAchievement.size() ? GetIndividualProgrssData(kCounterOfAchievement[a]) : 0;
}

void PlayerProgressData::UpdateLeaderboards() {
    services::GameService& account = services::Services::Game();
    // Returning here or at the account check leaves the flag set, so a call made before sign-in
    // does not use up the one send.
    if (!ShouldUpdateLeaderboards || !account.IsSignedIn()) return;
    // A scene without the player record holds nobody's save yet, which any account may send.
    const auto* saved = engine::Object::FindObjectOfType<SaveAccountSource>();
    if (saved && !saved->BelongsToSignedInAccount()) return;
    // From here on there are two boards for each of three courses and then 12 counter boards, 18
    // in all.
    engine::Debug::Log("UPDATING LEADERBOARDS");
    // Without the course selection there are no stored bests to send; the counter boards still go.
    if (const auto* courses = dynamic_cast<const CourseBestScoreSource*>(cs.get()))
        for (int course = 0; course < static_cast<int>(std::size(kCourseBoards)); ++course) {
            Submit(kCourseBoards[course][0], courses->GetNormalCourseBestScore(course));
            Submit(kCourseBoards[course][1], courses->GetHardcoreCourseBestScore(course));
        }
    for (const CounterBoard& b : kCounterBoards) Submit(b.board, GetIndividualProgrssData(b.counter));
    ShouldUpdateLeaderboards = false;
}

void PlayerProgressData::ResetPlayerProgressForLocalDataReset() {
    // Writes straight into the vector, so the reset reaches neither quests nor achievements and
    // also works while a tutorial runs.
    auto set = [&](T t, int64_t v) {
        if (static_cast<size_t>(t) < PlayerData.size()) PlayerData[static_cast<size_t>(t)] = v;
    };
    set(T::CADDIE_LEVELS_EARNED, 0);
    set(T::MAX_CADDIE_LEVELS, 0);
    set(T::PLAYER_LEVEL, 1);
}

// Replaces the whole vector, and its length becomes that of the record. Filling up a short record
// is the work of LoadPlayerProgressData, so stored data should come through there.
void PlayerProgressData::LoadPermPlayerData(const PlayerProgressSaveData& data) {
    PlayerData.clear();
    for (int64_t v : data.PlayerSaveData) PlayerData.emplace_back(v);
}

PlayerProgressSaveData PlayerProgressData::SavePlayerData() const {
    PlayerProgressSaveData record;
    // A new record already holds the 35 defaults; without the clear, the counters would be
    // appended after them and 70 values saved.
    record.PlayerSaveData.clear();
    for (const HiddenLong& v : PlayerData) record.PlayerSaveData.push_back(v);
    return record;
}

void PlayerProgressDataSaveLoad::LoadPlayerProgressData(PlayerProgressSaveData data) {
    // Missing entries take the default of their own index: a record of 33 values gains
    // NO_COURSE_SCORE at 33 and 34. Entries beyond the known counters are kept.
    const std::vector<int64_t> defaults = PlayerProgressSaveData::DefaultCounters();
    auto& list = data.PlayerSaveData;
    while (list.size() < defaults.size()) list.push_back(defaults[list.size()]);
    // A stored 0 in the two newest course scores reads as no score.
    if (list.size() >= 35 && list[34] == 0) list[34] = NO_COURSE_SCORE;
    if (list.size() >= 34 && list[33] == 0) list[33] = NO_COURSE_SCORE;
    Manager()->LoadPermPlayerData(data);
}

void PlayerProgressDataSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    std::optional<PlayerProgressSaveData> data = SaveLoad<PlayerProgressSaveData>::Load(folder, file);
    // When no record is loaded, the defaults replace whatever the manager held.
    LoadPlayerProgressData(data ? *data : PlayerProgressSaveData{});
}

void PlayerProgressDataSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    SaveRecordRow(Manager()->SavePlayerData(), folder, file, isCloudSave);
}

std::optional<ByteBuffer> PlayerProgressDataSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    // Packs the counters the manager holds now; folder and file are not used.
    return SaveLoad<PlayerProgressSaveData>::ConfigureBugReportData(Manager()->SavePlayerData());
}

void PlayerProgressDataSaveLoad::PrintCurrentSaveData() {
    SaveLoad<PlayerProgressSaveData>::PrintEncryptedData(Manager()->SavePlayerData());
}

void PlayerProgressDataSaveLoad::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    // Text that gives no record leaves the counters as they are, unlike Load, which falls back to
    // the defaults.
    if (auto record = SaveLoad<PlayerProgressSaveData>::LoadTutorialData(data)) LoadPlayerProgressData(*record);
}

}  // namespace game
