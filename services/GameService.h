#pragma once
// The game-service account: start-up, sign-in, the player's identity, achievements and
// leaderboards. Every completion and notice arrives on the frame loop, never inside the call that
// asked for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace services {

struct AchievementState {
    std::string id;
    bool completed = false;
};

struct LeaderboardScore {
    long long rank = 0;  // 1 is the best
    std::string playerId;
    long long value = 0;
    std::string formattedValue;
};

struct LeaderboardScores {
    std::string title;
    std::vector<LeaderboardScore> top;  // best first
    std::optional<LeaderboardScore> localPlayerScore;
};

struct PlayerProfile {
    std::string id;
    std::string userName;
};

class GameService {
public:
    virtual ~GameService() = default;

    /// Starts the service; `startFinished` follows once the start (and the automatic sign-in,
    /// when asked for) is over, whatever its result.
    virtual void Start(bool cloudSaving, bool autoSignIn, bool autoCloudLoad) = 0;
    virtual bool IsStarted() const = 0;
    engine::Event<> startFinished;
    /// Raised with the new state after every sign-in and sign-out.
    engine::Event<bool> signedInStateChanged;

    virtual bool IsSignedIn() const = 0;
    virtual bool IsLocalUserAuthenticated() const = 0;
    /// Empty while signed out.
    virtual std::string PlayerDisplayName() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string LocalUserName() const = 0;

    /// `done` (may be empty) receives whether a user is signed in afterwards.
    virtual void SignIn(bool autoCloudLoad, std::function<void(bool)> done) = 0;
    virtual void AuthenticateLocalUser(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;

    // Achievements: fire and forget; ignored while signed out.
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void RevealAchievement(const std::string& id) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    /// The player's achievements with their completed flags, or none on failure.
    virtual void LoadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> done) = 0;
    virtual void ShowAchievementsOverlay() = 0;

    // Leaderboards.
    virtual void SubmitScore(const std::string& boardId, long long score) = 0;
    /// All-time public top scores with the local player's own, or none on failure.
    virtual void LoadTopScores(const std::string& boardId, int maxEntries,
                               std::function<void(std::optional<LeaderboardScores>)> done) = 0;
    /// Profiles of the given players (unknown ids are left out), or none on failure.
    virtual void LoadProfiles(const std::vector<std::string>& playerIds,
                              std::function<void(std::optional<std::vector<PlayerProfile>>)> done) = 0;
    virtual void ShowLeaderboardsOverlay() = 0;
};

}  // namespace services
