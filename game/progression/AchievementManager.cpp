/*
 * Turns progress reports into achievement state and passes completions to the signed-in
 * game-service account. A report enters at IncreaseAchievementData, which takes the tiered or
 * one-time path, updates ProgressData and calls GiveAchievement to unlock by name. The UI setters
 * read ProgressData to fill a row, and AchievementSaveLoad moves it to and from disk. The enum
 * value indexes the name, threshold, text, icon and progress lists, so all of them must keep the
 * enum's order.
 */
#include "game/progression/AchievementManager.h"

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/AchievementEntryUI.h"
#include "game/ui/ItemPicture.h"
#include "game/core/IsTutorial.h"
#include "services/Services.h"

namespace game {

namespace {

// With fewer entries than ACHIEVEMENT_TYPE_COUNT the last ones would be null pointers, so a new
// type needs its name added at the matching place.
constexpr const char* TYPE_NAMES[ACHIEVEMENT_TYPE_COUNT] = {
    "KILL_ENEMIES", "COMPLETE_HOLES", "COMPLETE_HOLES_UNDER_PAR", "KILL_BOSSES", "KILL_MINI_BOSSES", "LEVEL_UP",
    "HOLE_IN_ONE", "MAX_CADDIE_LEVELS", "LEGENDARY_DROP", "MYTHIC_DROP", "SET_DROP", "CALENDAR_REWARD",
    "CONSECUTIVE_DAYS", "QUESTS", "NOT_EVEN_CLOSE", "MOM_GET_THE_CAMERA", "I_LIKE_IT_HARD",
    "I_THINK_LEFT_THE_OVEN_ON_AT_HOME", "HOLE_TRICK", "BUILT_DIFFERENT", "NICE_BALLS", "DIDNT_WANT_TO_WIN_ANYWAY",
    "MERCY_RULE", "NICE_RIDE"};

bool InRange(PlayerAchievementTypes a) { return static_cast<int>(a) >= 0 && static_cast<int>(a) < ACHIEVEMENT_TYPE_COUNT; }

// An empty list marks a one-time type, and both reporting and unlocking choose their path by it. A
// tiered type without thresholds would therefore be completed by its first report.
const std::vector<int64_t>& Thresholds(PlayerAchievementTypes a) {
    static const std::vector<int64_t> none;
    const auto& all = AllGameConstants::ACHIEVEMENT_THRESHOLDS();
    const size_t i = static_cast<size_t>(a);
    return InRange(a) && i < all.size() ? all[i] : none;
}

const std::string& TextAt(const std::vector<std::string>& list, PlayerAchievementTypes a) {
    static const std::string empty;
    const size_t i = static_cast<size_t>(a);
    return InRange(a) && i < list.size() ? list[i] : empty;
}

std::string WithNumber(std::string text, int64_t number) {
    const std::string marker = "{0}";
    // Replaces each marker, so "Reach {0}" with 50 gives "Reach 50". The search resumes at the
    // inserted number, which holds no brace, so the loop ends.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.replace(at, marker.size(), std::to_string(number));
    return text;
}

bool SignedIn() { return services::Services::Game().IsSignedIn(); }

void Unlock(const std::string& name) { services::Services::Game().UnlockAchievement(services::Services::Settings().AchievementId(name)); }

void Reveal(const std::string& name) { services::Services::Game().RevealAchievement(services::Services::Settings().AchievementId(name)); }

// A count of 4 gives the stem with _I to _IV. Five is the highest count, as the numerals array
// ends there.
std::vector<std::string> Tiers(const std::string& stem, int count) {
    static const char* numerals[] = {"I", "II", "III", "IV", "V"};
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(stem + "_" + numerals[i]);
    return out;
}

}  // namespace

const char* AchievementTypeName(PlayerAchievementTypes type) { return InRange(type) ? TYPE_NAMES[static_cast<int>(type)] : "UNKNOWN"; }

const std::vector<std::string>& AchievementManager::PlatformNames(PlayerAchievementTypes achievement) {
    // Built once, on first use. The account's names differ from TYPE_NAMES in places, such as
    // KILL_MAIN_BOSSES for KILL_BOSSES, so one list can't stand in for the other.
    static const std::vector<std::vector<std::string>> names = [] {
        std::vector<std::vector<std::string>> n{
            Tiers("KILL_ENEMIES", 4),       Tiers("COMPLETE_HOLES", 4),    Tiers("COMPLETE_HOLES_UNDER_PAR", 4),
            Tiers("KILL_MAIN_BOSSES", 4),   Tiers("KILL_MINI_BOSSES", 4),  Tiers("LEVEL_UP", 5),
            Tiers("HOLES_IN_ONE", 4),       Tiers("MAX_CADDIE_LEVEL", 5),  Tiers("LEGENDARY_DROPS", 4),
            Tiers("MYTHIC_DROPS", 4),       Tiers("SET_DROPS", 4),         Tiers("CALENDAR_REWARDS", 4),
            Tiers("CONSECUTIVE_LOGIN_DAYS", 4), Tiers("COMPLETE_QUESTS", 4)};
        for (const char* feat : {"NOT_EVEN_CLOSE", "MOM_GET_THE_CAMERA", "I_LIKE_IT_HARD", "THINK_I_LEFT_THE_OVE_ON", "HOLE_TRICK",
                                 "BUILT_DIFFERENT", "NICE_BALLS", "I_DIDNT_WANT_TO_WIN_ANWAY", "MERCY_RULE", "NICE_RIDE"})
            n.push_back({feat});
        return n;
    }();
    static const std::vector<std::string> none;
    return InRange(achievement) ? names[static_cast<size_t>(achievement)] : none;
}

// Points into ProgressData, so the result must not be kept across a load, which replaces the
// vector's contents. Null means an invalid type or a list that is too short.
AchievementData* AchievementManager::DataOf(PlayerAchievementTypes achievement) {
    const size_t i = static_cast<size_t>(achievement);
    return InRange(achievement) && i < ProgressData.size() ? &ProgressData[i] : nullptr;
}

const AchievementData* AchievementManager::DataOf(PlayerAchievementTypes achievement) const {
    return const_cast<AchievementManager*>(this)->DataOf(achievement);
}

// A picture set by the scene wins; an empty or absent slot falls back to the shared pictures, and
// an invalid type gives null.
engine::SpriteRef AchievementManager::IconOf(PlayerAchievementTypes achievement) const {
    const size_t i = static_cast<size_t>(achievement);
    if (InRange(achievement) && i < AchievementIcons.size() && AchievementIcons[i]) return AchievementIcons[i];
    return InRange(achievement) ? ItemPictures::ForAchievement(static_cast<int>(achievement)) : nullptr;
}

void AchievementManager::IncreaseAchievementData(PlayerAchievementTypes achievement, int64_t newThreshold) {
    if (TutorialRunning()) return;
    AchievementData* data = DataOf(achievement);
    if (!data || data->fullyCompletedAllAchievements) return;
    // Stored even when the total is below the next tier or the player is signed out. Reports
    // during a tutorial or after full completion return earlier and leave it unchanged.
    reported_[achievement] = newThreshold;
    const std::vector<int64_t>& tiers = Thresholds(achievement);
    // A one-time type completes even when signed out; GiveAllAchievementsAchieved can push it
    // later. The -1 is a filler, since GiveAchievement ignores the index for types without
    // thresholds.
    if (tiers.empty()) {
        engine::Debug::Log(std::string("COMPLETED ACHIEVEMENT ") + AchievementTypeName(achievement));
        data->fullyCompletedAllAchievements = true;
        if (SignedIn()) {
            data->hasPushedToAPI = true;
            GiveAchievement(achievement, -1);
        } else {
            data->hasPushedToAPI = false;
        }
        return;
    }
    const int index = data->achievementIndex;
    // With tiers of 10 and 50, say, and index 0, a report of 60 completes the first tier and moves
    // to index 1; the second waits for another report.
    if (index < 0 || index >= static_cast<int>(tiers.size()) || newThreshold < tiers[static_cast<size_t>(index)]) return;
    engine::Debug::Log(std::string("COMPLETED ACHIEVEMENT ") + AchievementTypeName(achievement) + " AT INDEX: " + std::to_string(index));
    // The index stays put while signed out, so the tier isn't lost: a later report at or above the
    // threshold tries it again.
    if (!SignedIn()) {
        data->hasPushedToAPI = false;
        engine::Debug::Log("NO API CONNECTION DO NOT MARK AS FULLY COMPLETE");
        return;
    }
    GiveAchievement(achievement, index);
    data->achievementIndex = index + 1;
    // With four tiers, completing index 3 makes the index 4, equal to the tier count.
    // AchievementEntryUI shows its completion view on that same equality.
    if (data->achievementIndex == static_cast<int>(tiers.size())) {
        data->fullyCompletedAllAchievements = true;
        data->hasPushedToAPI = true;
    }
}

void AchievementManager::GiveAchievement(PlayerAchievementTypes achievement, int achievementIndex) {
    const std::vector<std::string>& names = PlatformNames(achievement);
    if (names.empty()) return;
    if (Thresholds(achievement).empty()) {
        Unlock(names.front());
        return;
    }
    // With four names, last is 3: index 2 unlocks the third and reveals the fourth, while index 3
    // unlocks the fourth and reveals nothing. A negative index does nothing for a tiered type.
    const int last = static_cast<int>(names.size()) - 1;
    if (achievementIndex >= 0 && achievementIndex < last) {
        Unlock(names[static_cast<size_t>(achievementIndex)]);
        // Each tier stays hidden on the account until the one before it is unlocked.
        Reveal(names[static_cast<size_t>(achievementIndex) + 1]);
    } else if (achievementIndex >= last) {
        Unlock(names.back());
    }
}

void AchievementManager::GiveAllAchievementsAchieved() {
    services::GameService& account = services::Services::Game();
    if (!account.IsSignedIn() || !account.IsLocalUserAuthenticated()) return;
    // Tiered types are left out because they don't advance while signed out, so no finished tier
    // is waiting to be pushed.
    for (int t = TIERED_ACHIEVEMENT_COUNT; t < ACHIEVEMENT_TYPE_COUNT; ++t) {
        const auto type = static_cast<PlayerAchievementTypes>(t);
        AchievementData* data = DataOf(type);
        if (!data || !data->fullyCompletedAllAchievements) continue;
        GiveAchievement(type, -1);
        data->hasPushedToAPI = true;
    }
}

void AchievementManager::QuietlyGiveAchievement(PlayerAchievementTypes achievement) {
    if (AchievementData* data = DataOf(achievement)) {
        data->fullyCompletedAllAchievements = true;
        data->hasPushedToAPI = true;
    }
}

void AchievementManager::SetTieredAchievementUI(AchievementEntryUI& entry, PlayerAchievementTypes type, int64_t currentProgress) const {
    const AchievementData* data = DataOf(type);
    if (!data) return;
    const std::vector<int64_t>& tiers = Thresholds(type);
    const int index = data->achievementIndex;
    const bool done = data->fullyCompletedAllAchievements;
    // Past the last tier this gives 0 instead of reading beyond the list, which is the normal
    // state once the final tier is completed.
    const int64_t threshold = index >= 0 && index < static_cast<int>(tiers.size()) ? tiers[static_cast<size_t>(index)] : 0;
    const std::string description =
        done ? ALL_TIERS_DONE_TEXT : WithNumber(TextAt(AllGameConstants::ACHIEVEMENT_DESCRIPTIONS(), type), threshold);
    const std::string completion =
        done ? WithNumber(TextAt(AllGameConstants::ACHIEVEMENT_FULLY_FINISHED_FORMATTING(), type), currentProgress) : std::string();
    entry.InitAchievementUI(index, static_cast<int>(tiers.size()), IconOf(type), description,
                            TextAt(AllGameConstants::ACHIEVEMENT_TITLES(), type), currentProgress, done ? 0 : threshold, completion);
}

void AchievementManager::SetOneTimeAchievementUI(AchievementEntryUI& entry, PlayerAchievementTypes type, int64_t currentProgress) const {
    const AchievementData* data = DataOf(type);
    if (!data) return;
    // With an index of 0 and a maximum of 0 the row shows its completion view whether or not the
    // feat is done; the last text tells the two apart.
    entry.InitAchievementUI(data->achievementIndex, 0, IconOf(type), TextAt(AllGameConstants::ACHIEVEMENT_DESCRIPTIONS(), type),
                            TextAt(AllGameConstants::ACHIEVEMENT_TITLES(), type), currentProgress, 0,
                            data->fullyCompletedAllAchievements ? ONE_TIME_DONE_TEXT : ONE_TIME_OPEN_TEXT);
}

bool AchievementManager::IsComplete(PlayerAchievementTypes achievement) const {
    const AchievementData* data = DataOf(achievement);
    return data && data->fullyCompletedAllAchievements;
}

int64_t AchievementManager::LastReported(PlayerAchievementTypes achievement) const {
    auto it = reported_.find(achievement);
    return it == reported_.end() ? 0 : it->second;
}

namespace {
AchievementManager* Manager() { return AchievementManager::Instance(); }
}  // namespace

void AchievementSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    std::optional<AchievementSaveData> record = SaveLoad<AchievementSaveData>::Load(folder, file);
    // When nothing is loaded the default record has an empty list, and the resize below turns it
    // into 24 unstarted entries.
    AchievementSaveData data = record ? *record : AchievementSaveData{};
    // Records from before a type existed gain it, not started.
    if (data.ProgressData.size() < static_cast<size_t>(ACHIEVEMENT_TYPE_COUNT)) data.ProgressData.resize(ACHIEVEMENT_TYPE_COUNT);
    Manager()->LoadAchievementData(data);
}

void AchievementSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    SaveLoad<AchievementSaveData>::Save(Manager()->SaveAchievementData(), folder, file);
}

// Packs the data the manager holds in memory instead of rereading the file, so both parameters go
// unused.
std::optional<ByteBuffer> AchievementSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    return SaveLoad<AchievementSaveData>::ConfigureBugReportData(Manager()->SaveAchievementData());
}

void AchievementSaveLoad::PrintCurrentSaveData() { SaveLoad<AchievementSaveData>::PrintEncryptedData(Manager()->SaveAchievementData()); }

}  // namespace game
