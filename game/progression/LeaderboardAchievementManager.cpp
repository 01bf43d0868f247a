/*
 * Runs the leaderboard and achievement panels on answers that arrive later from the game service.
 * A board is shown by LoadLeaderboard, either straight from the cache or after two requests in
 * turn: top scores, then the profiles of their players. lastSelectedLeaderboardID ties these steps
 * together: each answer carries the identifier it was asked for and is dropped when the player has
 * moved on. Achievement rows are drawn from local progress, while the account's own list only
 * restores one-time feats. Callbacks hold a Ref to the component, which may be gone when the
 * answer comes.
 */
#include "game/progression/LeaderboardAchievementManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/progression/SaveAccountSource.h"
#include "services/Services.h"

namespace game {

namespace {

using A = PlayerAchievementTypes;
using P = PlayerProgressDataTypes;

// The board behind each board button, by the button's index.
constexpr std::array<const char*, LeaderboardAchievementManager::LEADERBOARD_COUNT> kBoards{
    "ROLLIN_GREEN_BEST_SCORE", "ROLLIN_GREEN_BEST_SCORE_HC", "KILL_MAIN_BOSSES", "KILL_MINI_BOSSES", "KILLED_ENEMIES",
    "PLAYER_LEVEL", "MYTHIC_ITEM_DROP", "SET_ITEM_DROP", "LEGENDARY_ITEM_DROP", "HOLES_IN_ONE", "HOLES_UNDER_PAR",
    "BATTLE_GOLD_EARNED", "QUESTS_COMPLETED", "CADDIE_LEVELS_EARNED", "FORGOT_SAND_BEST_SCORE",
    "FORGOT_SAND_BEST_SCORE_HC", "CANDY_KING_BEST_SCORE", "CANDY_KING_BEST_SCORE_HC"};

// The list shows the tiered achievements in an order of their own, not the enumeration's.
constexpr std::array<A, ACHIEVEMENT_TYPE_COUNT> kRowAchievements{
    A::KILL_BOSSES, A::KILL_MINI_BOSSES, A::KILL_ENEMIES, A::HOLE_IN_ONE, A::COMPLETE_HOLES_UNDER_PAR, A::COMPLETE_HOLES,
    A::MYTHIC_DROP, A::SET_DROP, A::LEGENDARY_DROP, A::LEVEL_UP, A::MAX_CADDIE_LEVELS, A::CALENDAR_REWARD,
    A::CONSECUTIVE_DAYS, A::QUESTS, A::NOT_EVEN_CLOSE, A::MOM_GET_THE_CAMERA, A::I_LIKE_IT_HARD,
    A::I_THINK_LEFT_THE_OVEN_ON_AT_HOME, A::HOLE_TRICK, A::BUILT_DIFFERENT, A::DIDNT_WANT_TO_WIN_ANYWAY, A::MERCY_RULE,
    A::NICE_BALLS, A::NICE_RIDE};

// The counter each tiered row shows, row by row.
constexpr std::array<P, TIERED_ACHIEVEMENT_COUNT> kRowCounters{
    P::BOSS_KILLS, P::MINI_BOSS_KILLS, P::ENEMY_KILLS, P::HOLE_IN_ONES, P::COMPLETED_HOLES_UNDER_PAR, P::COMPLETED_HOLES,
    P::MYTHIC_ITEMS_OWNED, P::SET_ITEMS_OWNED, P::LEGENDARY_ITEMS_OWNED, P::PLAYER_LEVEL, P::MAX_CADDIE_LEVELS,
    P::CALENDAR_REWARD_CLAIMED, P::CONSECUTIVE_LOGIN_DAYS, P::QUESTS_COMPLETED};

// The counter a tiered row shows; the rows of the one-time feats have none.
std::optional<P> CounterOfRow(size_t row) {
    // Rows 0 to 13 have a counter; row 14, NOT_EVEN_CLOSE, is the first without one and makes
    // FillAchievementRows draw a one-time feat.
    if (row >= kRowCounters.size()) return std::nullopt;
    return kRowCounters[row];
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ScrollToTop(const engine::Ref<engine::ScrollRect>& scroll) {
    if (scroll) scroll->SetVerticalNormalizedPosition(1.0f);
}

bool SignedIn() { return services::Services::Game().IsSignedIn(); }

// Pairs each top score with its player's profile, top first. The names end at the first place
// whose profile did not come back, so a name is never shown beside another player's score.
std::vector<services::PlayerProfile> NamesInScoreOrder(const std::vector<services::LeaderboardScore>& top,
                                                       const std::vector<services::PlayerProfile>& profiles) {
    // Profiles are matched by player id, so their order does not matter. With top scores of A, B
    // and C and profiles of C and A only, the result is just A: the search for B ends the list.
    std::vector<services::PlayerProfile> names;
    for (const services::LeaderboardScore& score : top) {
        auto it = std::find_if(profiles.begin(), profiles.end(),
                               [&](const services::PlayerProfile& p) { return p.id == score.playerId; });
        if (it == profiles.end()) break;
        names.push_back(*it);
    }
    return names;
}

}  // namespace

// An index outside the table gives null, which LoadSpecificLeaderboard takes as a button without a
// board.
const char* LeaderboardAchievementManager::LeaderboardName(int index) {
    return index >= 0 && index < LEADERBOARD_COUNT ? kBoards[static_cast<size_t>(index)] : nullptr;
}

void LeaderboardAchievementManager::Awake() {
    ScrollToTop(LeaderboardSelectionScroll);
    // Set before the request, so an immediate answer can still clear it. While it is set, OnEnable
    // does not start a second sign-in on top of this one.
    authenticating_ = true;
    engine::Ref<LeaderboardAchievementManager> self(this);
    services::Services::Game().AuthenticateLocalUser([self](bool) {
        LeaderboardAchievementManager* me = self.get();
        // Only the flag needs the component; the push of achievements below goes ahead even if the
        // screen is gone by now.
        if (me) me->authenticating_ = false;
        const auto* saved = engine::Object::FindObjectOfType<SaveAccountSource>();
        if (!saved) return;
        // Feats are pushed only when the save belongs to the signed-in account, so one account is
        // not credited with another's progress.
        if (saved->BelongsToSignedInAccount()) AchievementManager::Instance()->GiveAllAchievementsAchieved();
    });
}

void LeaderboardAchievementManager::OnEnable() {
    // An answer still on its way belongs to the last visit; it is dropped, so nothing is loading.
    lastSelectedLeaderboardID.clear();
    Show(LoadingScreen, false);
    ScrollToTop(LeaderboardSelectionScroll);
    // Counters are submitted only if the player is signed in already; a sign-in started here does
    // not submit them when it ends, so they wait for the next enabling.
    if (SignedIn()) {
        PlayerProgressData::Instance()->UpdateLeaderboards();
    } else if (!authenticating_) {
        SignIn();
    }
}

// The empty callback means nothing resumes after the sign-in: the player has to press the button
// again.
void LeaderboardAchievementManager::SignIn() { services::Services::Game().SignIn(false, {}); }

void LeaderboardAchievementManager::DisplayAchievements() {
    if (!SignedIn()) return SignIn();
    services::Services::Game().ShowAchievementsOverlay();
}

void LeaderboardAchievementManager::DisplayLeaderboard() {
    if (!SignedIn()) return SignIn();
    services::Services::Game().ShowLeaderboardsOverlay();
}

void LeaderboardAchievementManager::LoadSpecificLeaderboard(int index) {
    if (!SignedIn()) return SignIn();
    const char* name = LeaderboardName(index);
    if (!name) {
        engine::Debug::Log("NOT IMPLEMENTED YET :(");
        return;
    }
    const std::string id = services::Services::Settings().LeaderboardId(name);
    Show(LoadingScreen, true);
    // Set before both routes below, because LoadLeaderboard uses it as the cache key and the
    // answers are compared with it.
    lastSelectedLeaderboardID = id;
    engine::Debug::Log("LOADING LEADERBOARD WITH ID: " + id);
    if (auto cached = CachedLeaderboardData.find(id); cached != CachedLeaderboardData.end()) {
        // The pointer leads into the cache itself; LoadLeaderboard finds the key taken and inserts
        // nothing.
        LoadLeaderboard(&cached->second, false);
        return;
    }
    engine::Ref<LeaderboardAchievementManager> self(this);
    services::Services::Game().LoadTopScores(id, static_cast<int>(LeaderboardUIList.size()),
                                             [self, id](std::optional<services::LeaderboardScores> scores) {
                                                 if (auto* me = self.get()) me->ScoresLoaded(id, std::move(scores));
                                             });
}

void LeaderboardAchievementManager::ScoresLoaded(const std::string& id, std::optional<services::LeaderboardScores> scores) {
    // The player has left this board (or the screen) since asking; showing it now would put it
    // under another board's name.
    if (id != lastSelectedLeaderboardID) return;
    // A failure shows the error header and caches nothing, so choosing the board again sends a new
    // request.
    if (!scores) return LoadLeaderboard(nullptr, false);
    engine::Debug::Log("LOADED SCORES WITH ID: " + id);
    tempData = LeaderboardScores::From(*scores);
    // There is one tempData for all requests, so the identifier is kept beside it to tell whose
    // scores it holds.
    tempDataID_ = id;
    std::vector<std::string> players;
    for (const services::LeaderboardScore& score : tempData->TopLeaderboardScoreData) players.push_back(score.playerId);
    engine::Debug::Log("PARSED USERS FROM LEADERBOARD WITH ID: " + id);
    // Without players there are no profiles to ask for; true selects the empty header rather than
    // the error one.
    if (players.empty()) {
        tempData.reset();
        return LoadLeaderboard(nullptr, true);
    }
    engine::Ref<LeaderboardAchievementManager> self(this);
    services::Services::Game().LoadProfiles(players, [self, id](std::optional<std::vector<services::PlayerProfile>> profiles) {
        if (auto* me = self.get()) me->ProfilesLoaded(id, std::move(profiles));
    });
}

void LeaderboardAchievementManager::ProfilesLoaded(const std::string& id, std::optional<std::vector<services::PlayerProfile>> profiles) {
    // The identifiers alone do not suffice. If the player goes from A to B and back to A, an old
    // answer for A can find B's scores in tempData, which the second test catches. Of two answers
    // for A, the first empties tempData and the last test drops the second.
    if (id != lastSelectedLeaderboardID || id != tempDataID_ || !tempData) return;
    if (!profiles) {
        tempData.reset();
        return LoadLeaderboard(nullptr, false);
    }
    engine::Debug::Log("LOADED USERNAMES FROM IDS FROM LEADERBOARD WITH ID: " + id);
    // Copies the scores out before tempData is reset; the board then lives on this stack frame
    // until LoadLeaderboard has cached and shown it.
    LeaderboardData board{tempData->TopLeaderboardScoreData, tempData->PlayerScoreData, tempData->leaderboardName,
                          NamesInScoreOrder(tempData->TopLeaderboardScoreData, *profiles)};
    tempData.reset();
    LoadLeaderboard(&board, false);
}

void LeaderboardAchievementManager::LoadLeaderboard(const LeaderboardData* board, bool empty) {
    // Only a loaded board is cached, and an existing entry is left as it is.
    if (board) CachedLeaderboardData.try_emplace(lastSelectedLeaderboardID, *board);
    if (LeaderboardHeader) LeaderboardHeader->SetText(board ? board->leaderboardName : empty ? EMPTY_HEADER : ERROR_HEADER);
    // Rows need both a score and a name: 10 scores with 7 names fill 7 rows. No board, or one
    // without a title, gives 0 and hides them all.
    const size_t n = board && !board->leaderboardName.empty()
                         ? std::min(board->TopLeaderboardScoreData.size(), board->PlayerNames.size())
                         : 0;
    for (size_t i = 0; i < LeaderboardUIList.size(); ++i) {
        LeaderboardEntryUI* row = LeaderboardUIList[i].get();
        // An unassigned widget is skipped but still uses up its place, so the other rows keep
        // their scores.
        if (!row) continue;
        if (i < n) {
            const services::LeaderboardScore& score = board->TopLeaderboardScoreData[i];
            row->SetEntryData(std::to_string(score.rank), board->PlayerNames[i].userName, score.formattedValue);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    if (LeaderboardEntryUI* local = LocalUserLeaderboardData.get()) {
        // The player's own score is optional; without it the row is hidden, so that it does not
        // keep the values of the board shown before. The name comes from the service, as profiles
        // were fetched for the top players only.
        if (board && board->PlayerScoreData) {
            const services::LeaderboardScore& own = *board->PlayerScoreData;
            local->SetEntryData(std::to_string(own.rank), services::Services::Game().LocalUserName(), own.formattedValue);
        } else {
            local->gameObject()->SetActive(false);
        }
    }
    Show(LoadingScreen, false);
    Show(LeaderboardUI, true);
    ScrollToTop(LeaderboardSCroll);
}

void LeaderboardAchievementManager::ExitLeaderboard() {
    Show(LeaderboardUI, false);
    Show(LoadingScreen, false);
    // Makes answers still on their way count as outdated; otherwise a late one would open the
    // board again after the player left it.
    lastSelectedLeaderboardID.clear();
}

void LeaderboardAchievementManager::ToggleAchievements(bool toggle) {
    Show(AchievementUI, toggle);
    if (!toggle) return;
    Show(LoadingScreenAchievements, true);
    ScrollToTop(AchievementScroll);
    // Signed out the account has nothing to give back; the request waits for a signed-in opening.
    if (!loadedAchievements && !achievementsRequested_ && SignedIn()) {
        // Set before the request, so closing and reopening the panel while the answer is pending
        // does not ask twice.
        achievementsRequested_ = true;
        engine::Ref<LeaderboardAchievementManager> self(this);
        services::Services::Game().LoadAchievements([self](std::optional<std::vector<services::AchievementState>> list) {
            if (auto* me = self.get()) me->RestoreOneTimeAchievements(list);
        });
    }
    // Does not wait for the account's list. RestoreOneTimeAchievements does not call this again,
    // so feats restored by a later answer appear when the panel is next opened.
    FillAchievementRows();
    Show(LoadingScreenAchievements, false);
}

void LeaderboardAchievementManager::FillAchievementRows() {
    const AchievementManager* achievements = AchievementManager::Instance();
    const PlayerProgressData* progress = PlayerProgressData::Instance();
    // Bounded by both the widgets and the table, so a shorter widget list just shows the first
    // rows.
    for (size_t row = 0; row < AchievementUIList.size() && row < kRowAchievements.size(); ++row) {
        AchievementEntryUI* entry = AchievementUIList[row].get();
        if (!entry) continue;
        const std::optional<P> counter = CounterOfRow(row);
        if (counter) {
            achievements->SetTieredAchievementUI(*entry, kRowAchievements[row], progress->GetIndividualProgrssData(*counter));
        } else {
            achievements->SetOneTimeAchievementUI(*entry, kRowAchievements[row], 0);
        }
    }
}

void LeaderboardAchievementManager::RestoreOneTimeAchievements(const std::optional<std::vector<services::AchievementState>>& list) {
    achievementsRequested_ = false;
    // A failed read is asked again the next time the panel opens.
    if (!list) return;
    // Set only once a list has arrived; from then on ToggleAchievements sends no further request.
    loadedAchievements = true;
    const services::ServiceSettings& settings = services::Services::Settings();
    AchievementManager* achievements = AchievementManager::Instance();
    // The whole list is read: a completed feat listed after an open one is still restored.
    for (const services::AchievementState& state : *list) {
        if (!state.completed) continue;
        // Starts after the tiered types, which rest on counters and are not restored here; this
        // relies on the enumeration listing them first.
        for (int t = TIERED_ACHIEVEMENT_COUNT; t < ACHIEVEMENT_TYPE_COUNT; ++t) {
            const auto type = static_cast<PlayerAchievementTypes>(t);
            const std::vector<std::string>& names = AchievementManager::PlatformNames(type);
            // The settings turn the internal name into the account's identifier before comparing.
            // Only the first name of a type counts, and a type without names is passed over.
            if (!names.empty() && settings.AchievementId(names.front()) == state.id) achievements->QuietlyGiveAchievement(type);
        }
    }
}

}  // namespace game
