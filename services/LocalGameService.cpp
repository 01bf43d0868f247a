/*
 * Plays a game service with accounts, achievements and leaderboards kept as JSON files in one
 * folder per account. Writes happen during the call and need a signed-in account, while the
 * loading methods and sign-in answer through controls_ and check the sign-in state at delivery.
 * SignIn writes the profile that LoadTopScores and LoadProfiles later read, so an account without
 * one does not appear in their file-based results. accountId_ selects the folder for the local
 * player's data, and changing it goes through SwitchAccount, which signs out first.
 */
#include "services/LocalGameService.h"

#include "engine/core/JsonRead.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/FrameLoopDispatch.h"
#include "services/ServiceFiles.h"

namespace services {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Missing, malformed and non-object files all come back as an empty object, so callers can index
// the result by key without checking. Parsing runs with exceptions turned off and yields a
// discarded value on bad text, which fails the object test.
json ReadJsonFile(const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) return json::object();
    auto j = json::parse(*text, nullptr, false);
    return j.is_object() ? j : json::object();
}

// A stored count that is not a number or does not fit counts from zero.
int StoredSteps(const json& achievement) {
    try {
        return engine::JsonMemberOr(achievement, "steps", 0);
    } catch (const engine::JsonFieldError&) {
        return 0;
    }
}

// A stored score that is not a whole number or does not fit is no score at all.
std::optional<long long> StoredScore(const json& scores, const std::string& boardId) {
    // The membership test has to come first: at() on a missing key throws the JSON library's own
    // exception, not the JsonFieldError caught below.
    if (!scores.is_object() || !scores.contains(boardId)) return std::nullopt;
    try {
        return engine::JsonNumber<long long>(scores.at(boardId), boardId);
    } catch (const engine::JsonFieldError&) {
        return std::nullopt;
    }
}

// Anything but a literal true counts as locked, including a missing member, a number or an entry
// that is not an object.
bool Unlocked(const json& achievement) {
    auto it = achievement.is_object() ? achievement.find("unlocked") : achievement.end();
    return it != achievement.end() && it->is_boolean() && it->get<bool>();
}

constexpr int kDeviceIdLength = 32;

// Keeps the identifier stable between runs by reusing the first line of the file. Only its length
// is tested; a line of any other length is replaced by a new random identifier. If storing fails,
// the new one still serves for this run.
std::string LoadOrMakeDeviceId(const std::string& file) {
    if (auto text = ReadWholeFile(file)) {
        std::string id = text->substr(0, text->find('\n'));
        if (id.size() == kDeviceIdLength) return id;
    }
    std::random_device rd;
    const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < kDeviceIdLength; ++i) id += hex[rd() % 16];
    if (!WriteFileAtomic(file, id + "\n")) engine::Debug::LogWarning("Game service: cannot store the device identifier");
    return id;
}

}  // namespace

LocalGameService::LocalGameService(std::string dataFolder, ServiceSettings settings)
    : dataFolder_(std::move(dataFolder)), settings_(std::move(settings)) {
    // The parameters have been moved from by now, so the body must read the members.
    cloudFolder_ = settings_.ResolvedCloudFolder(dataFolder_);
    accountId_ = settings_.account;
    accountName_ = settings_.DisplayName();
    deviceId_ = LoadOrMakeDeviceId((fs::path(ServiceFolder(dataFolder_, "")) / "device-id").string());
}

std::string LocalGameService::AccountCloudFolder(const std::string& id) const {
    return (fs::path(cloudFolder_) / "accounts" / SafeComponent(id)).string();
}

std::string LocalGameService::AccountDeviceFolder(const std::string& id) const {
    return (fs::path(ServiceFolder(dataFolder_, "account")) / SafeComponent(id)).string();
}

// startFinished fires once per start whatever the outcome: the result of the start operation is
// ignored, and with automatic sign-in the event waits for the sign-in answer, successful or not.
void LocalGameService::Start(bool cloudSaving, bool autoSignIn, bool autoCloudLoad) {
    engine::Debug::Log("Game service: starting (account " + accountId_ + ")");
    controls_.Deliver("start", [this, autoSignIn, autoCloudLoad](bool) {
        started_ = true;
        if (autoSignIn && !signedIn_) {
            SignIn(autoCloudLoad, [this](bool) { startFinished.Invoke(); });
        } else {
            startFinished.Invoke();
        }
    });
}

// The account is captured at the call and compared at delivery. Listeners hear the state before
// the callback does, and both receive signedIn_ as it stands after the answer, not the raw result
// of the operation.
void LocalGameService::SignIn(bool autoCloudLoad, std::function<void(bool)> done) {
    std::string id = accountId_;
    controls_.Deliver("signIn", [this, id, done = std::move(done)](bool ok) {
        // An account switch while the answer was on its way makes the answer stale.
        if (ok && id == accountId_) {
            signedIn_ = true;
            authenticated_ = true;
            WriteProfile();
            engine::Debug::Log("Game service: signed in as " + accountName_ + " (" + accountId_ + ")");
        } else {
            engine::Debug::Log("Game service: sign-in failed");
        }
        signedInStateChanged.Invoke(signedIn_);
        if (done) done(signedIn_);
    });
}

// A signed-in player only has the authentication renewed; otherwise a full sign-in runs, which
// sets both flags together.
void LocalGameService::AuthenticateLocalUser(std::function<void(bool)> done) {
    if (signedIn_) {
        controls_.Deliver("authenticate", [this, done = std::move(done)](bool ok) {
            // signedIn_ is tested again because a sign-out may have happened between the request
            // and this answer.
            authenticated_ = ok && signedIn_;
            if (done) done(authenticated_);
        });
        return;
    }
    SignIn(false, [this, done = std::move(done)](bool signedIn) {
        if (done) done(signedIn && authenticated_);
    });
}

// Clears both flags at once, while the event goes through Post, and only if there was a signed-in
// state to leave.
void LocalGameService::SignOut() {
    bool was = signedIn_;
    signedIn_ = false;
    authenticated_ = false;
    engine::Debug::Log("Game service: signed out");
    if (was) controls_.Post([this] { signedInStateChanged.Invoke(false); });
}

// Leaves the new account signed out; the caller has to sign in again. Changing accountId_ also
// makes a sign-in still pending for the previous account fail its comparison. An empty display
// name falls back to the identifier.
void LocalGameService::SwitchAccount(const std::string& id, const std::string& displayName) {
    if (signedIn_) SignOut();
    accountId_ = id;
    accountName_ = displayName.empty() ? id : displayName;
}

void LocalGameService::WriteProfile() {
    json profile = {{"id", accountId_}, {"userName", accountName_}};
    if (!WriteFileAtomic((fs::path(AccountCloudFolder(accountId_)) / "profile.json").string(), profile.dump(2)))
        engine::Debug::LogWarning("Game service: cannot write the profile of " + accountId_);
}

// --- achievements --------------------------------------------------------------------------------

void LocalGameService::UpdateAchievement(const std::string& id, const char* what, int steps) {
    if (!signedIn_) {
        engine::Debug::Log(std::string("Game service: ") + what + " " + id + " ignored (signed out)");
        return;
    }
    std::string path = (fs::path(AccountCloudFolder(accountId_)) / "achievements.json").string();
    json all = ReadJsonFile(path);
    // A reference into the document, so edits to it are part of what is written below. Indexing an
    // unknown id inserts null, which the next line turns into a fresh locked entry.
    json& a = all[id];
    if (!a.is_object()) a = {{"unlocked", false}, {"revealed", false}, {"steps", 0}};
    std::string kind = what;
    if (kind == "unlock") a["unlocked"] = true, a["revealed"] = true;
    if (kind == "reveal") a["revealed"] = true;
    // Widened before adding so that the sum of two ints cannot overflow. With 3 steps stored, an
    // increment of 2 stores 5. Steps alone do not unlock anything here; that takes a separate
    // unlock call.
    if (kind == "increment") a["steps"] = static_cast<long long>(StoredSteps(a)) + steps, a["revealed"] = true;
    if (!WriteFileAtomic(path, all.dump(2))) engine::Debug::LogWarning("Game service: cannot store achievement " + id);
    engine::Debug::Log(std::string("Game service: ") + what + " " + id);
}

void LocalGameService::UnlockAchievement(const std::string& id) {
    // Recorded before the sign-in check, so the call is noted even when the update is then
    // ignored. The other recording methods keep the same order.
    Record("unlock " + id);
    UpdateAchievement(id, "unlock", 0);
}

void LocalGameService::RevealAchievement(const std::string& id) {
    Record("reveal " + id);
    UpdateAchievement(id, "reveal", 0);
}

void LocalGameService::IncrementAchievement(const std::string& id, int steps) {
    Record("increment " + id + " " + std::to_string(steps));
    UpdateAchievement(id, "increment", steps);
}

// No value means the request failed or nobody is signed in; an empty list means the account has no
// stored achievements. Canned achievements replace the file contents but not these checks.
void LocalGameService::LoadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> done) {
    Record("loadAchievements");
    controls_.Deliver("loadAchievements", [this, done = std::move(done)](bool ok) {
        if (!ok || !signedIn_) return done(std::nullopt);
        if (cannedAchievements_) return done(*cannedAchievements_);
        std::vector<AchievementState> list;
        json all = ReadJsonFile((fs::path(AccountCloudFolder(accountId_)) / "achievements.json").string());
        for (auto& [id, a] : all.items()) list.push_back({id, Unlocked(a)});
        done(std::move(list));
    });
}

void LocalGameService::ShowAchievementsOverlay() {
    Record("showAchievements");
    json all = ReadJsonFile((fs::path(AccountCloudFolder(accountId_)) / "achievements.json").string());
    std::string text = "Game service achievements of " + accountName_ + ":";
    for (auto& [id, a] : all.items()) text += "\n  " + id + (Unlocked(a) ? " (unlocked)" : "");
    engine::Debug::Log(text);
}

// --- leaderboards --------------------------------------------------------------------------------

bool LocalGameService::LowerIsBetter(const std::string& boardId) const {
    auto& list = settings_.lowestFirstLeaderboards;
    return std::find(list.begin(), list.end(), boardId) != list.end();
}

void LocalGameService::SubmitScore(const std::string& boardId, long long score) {
    Record("submit " + boardId + " " + std::to_string(score));
    if (!signedIn_) {
        engine::Debug::Log("Game service: score for " + boardId + " ignored (signed out)");
        return;
    }
    std::string path = (fs::path(AccountCloudFolder(accountId_)) / "scores.json").string();
    json all = ReadJsonFile(path);
    bool lower = LowerIsBetter(boardId);
    const std::optional<long long> stored = StoredScore(all, boardId);
    // Only a strictly better score replaces the stored one, so a tie changes nothing. On a
    // lowest-first board holding 90, a score of 85 is stored and 95 is dropped. Without a readable
    // stored score, any score is taken.
    if (!stored || (lower ? score < *stored : score > *stored)) all[boardId] = score;
    if (!WriteFileAtomic(path, all.dump(2))) engine::Debug::LogWarning("Game service: cannot store score of " + boardId);
}

// Builds the board on each request by reading the scores of every account folder, so there is no
// separate board file to keep in step with SubmitScore.
void LocalGameService::LoadTopScores(const std::string& boardId, int maxEntries,
                                     std::function<void(std::optional<LeaderboardScores>)> done) {
    Record("loadScores " + boardId);
    controls_.Deliver("loadScores", [this, boardId, maxEntries, done = std::move(done)](bool ok) {
        if (!ok || !signedIn_) return done(std::nullopt);
        if (auto it = cannedScores_.find(boardId); it != cannedScores_.end()) return done(it->second);
        std::vector<LeaderboardScore> all;
        std::error_code ec;
        // With the error code, a missing accounts folder gives an empty range and so an empty
        // board, where the plain constructor would throw.
        for (auto& entry : fs::directory_iterator(fs::path(cloudFolder_) / "accounts", ec)) {
            json profile = ReadJsonFile((entry.path() / "profile.json").string());
            json scores = ReadJsonFile((entry.path() / "scores.json").string());
            const std::optional<long long> stored = StoredScore(scores, boardId);
            // An account takes part only with a string id in its profile and a usable score for
            // this board.
            if (!profile.contains("id") || !profile["id"].is_string() || !stored) continue;
            const long long v = *stored;
            all.push_back({0, profile["id"].get<std::string>(), v, std::to_string(v)});
        }
        bool lower = LowerIsBetter(boardId);
        // Equal scores keep the order in which the folders were listed, which the file system
        // decides.
        std::stable_sort(all.begin(), all.end(), [lower](const LeaderboardScore& a, const LeaderboardScore& b) {
            return lower ? a.value < b.value : a.value > b.value;
        });
        LeaderboardScores result;
        result.title = settings_.LeaderboardTitle(boardId);
        // Runs over all entries even when the top list is full, because the local player may stand
        // below it: with maxEntries 10 and the player at rank 14, top holds 10 entries and
        // localPlayerScore still carries rank 14. Ranks are plain positions, so 300, 200, 200 get
        // 1, 2, 3.
        for (size_t i = 0; i < all.size(); ++i) {
            all[i].rank = static_cast<long long>(i) + 1;
            if (all[i].playerId == accountId_) result.localPlayerScore = all[i];
            // The size is cast to int so that a negative maxEntries gives an empty list; compared
            // as unsigned, it would become a huge limit.
            if (static_cast<int>(result.top.size()) < maxEntries) result.top.push_back(all[i]);
        }
        done(std::move(result));
    });
}

// Results follow the order of playerIds, but ids without a readable user name are left out. The
// list can therefore be shorter than the request, and callers must match by id, not by position.
void LocalGameService::LoadProfiles(const std::vector<std::string>& playerIds,
                                    std::function<void(std::optional<std::vector<PlayerProfile>>)> done) {
    Record("loadProfiles " + std::to_string(playerIds.size()));
    controls_.Deliver("loadProfiles", [this, playerIds, done = std::move(done)](bool ok) {
        if (!ok || !signedIn_) return done(std::nullopt);
        if (cannedProfiles_) return done(*cannedProfiles_);
        std::vector<PlayerProfile> out;
        for (auto& id : playerIds) {
            json profile = ReadJsonFile((fs::path(AccountCloudFolder(id)) / "profile.json").string());
            if (profile.contains("userName") && profile["userName"].is_string())
                out.push_back({id, profile["userName"].get<std::string>()});
        }
        done(std::move(out));
    });
}

void LocalGameService::ShowLeaderboardsOverlay() {
    Record("showLeaderboards");
    json scores = ReadJsonFile((fs::path(AccountCloudFolder(accountId_)) / "scores.json").string());
    engine::Debug::Log("Game service leaderboards of " + accountName_ + ": " + scores.dump());
}

}  // namespace services
