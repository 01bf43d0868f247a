#pragma once
// The game-service account as it runs on this machine. Accounts live in the cloud folder
// (<cloud>/accounts/<id>/: profile, achievements, best scores, saved game), so every data folder
// that shares the cloud folder sees the same players. The account that signs in comes from the
// settings (FAIRLUNE_ACCOUNT) and can be switched while running.
//
// Controls (operation names for controls()): "start", "signIn", "authenticate",
// "loadAchievements", "loadScores", "loadProfiles". A failed "signIn" is a refused sign-in.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "services/GameService.h"
#include "services/ServiceControls.h"
#include "services/ServiceSettings.h"

namespace services {

class LocalGameService : public GameService {
public:
    LocalGameService(std::string dataFolder, ServiceSettings settings);

    void Start(bool cloudSaving, bool autoSignIn, bool autoCloudLoad) override;
    bool IsStarted() const override { return started_; }
    bool IsSignedIn() const override { return signedIn_; }
    bool IsLocalUserAuthenticated() const override { return signedIn_ && authenticated_; }
    std::string PlayerDisplayName() const override { return signedIn_ ? accountName_ : std::string(); }
    std::string PlayerId() const override { return signedIn_ ? accountId_ : std::string(); }
    std::string LocalUserName() const override { return signedIn_ ? accountName_ : std::string(); }
    void SignIn(bool autoCloudLoad, std::function<void(bool)> done) override;
    void AuthenticateLocalUser(std::function<void(bool)> done) override;
    void SignOut() override;

    void UnlockAchievement(const std::string& id) override;
    void RevealAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void LoadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> done) override;
    void ShowAchievementsOverlay() override;

    void SubmitScore(const std::string& boardId, long long score) override;
    void LoadTopScores(const std::string& boardId, int maxEntries,
                       std::function<void(std::optional<LeaderboardScores>)> done) override;
    void LoadProfiles(const std::vector<std::string>& playerIds,
                      std::function<void(std::optional<std::vector<PlayerProfile>>)> done) override;
    void ShowLeaderboardsOverlay() override;

    // --- controls --------------------------------------------------------------------------------
    ServiceControls& controls() { return controls_; }
    /// The account that signs in next; a signed-in player is signed out first.
    void SwitchAccount(const std::string& id, const std::string& displayName = "");
    /// Every call made by the game, in order, e.g. "unlock KILL_ENEMIES_I", "submit PLAYER_LEVEL 12".
    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    /// Answers for a board or the profile list instead of the stored ones.
    void SetCannedScores(const std::string& boardId, LeaderboardScores scores) { cannedScores_[boardId] = std::move(scores); }
    void SetCannedProfiles(std::vector<PlayerProfile> profiles) { cannedProfiles_ = std::move(profiles); }
    void SetCannedAchievements(std::vector<AchievementState> list) { cannedAchievements_ = std::move(list); }

    const std::string& accountId() const { return accountId_; }
    /// This installation's identity as the cloud sees it: kept in <data>/services/device-id, so
    /// two data folders are two devices.
    const std::string& deviceId() const { return deviceId_; }
    const std::string& cloudFolder() const { return cloudFolder_; }
    const std::string& dataFolder() const { return dataFolder_; }
    const ServiceSettings& settings() const { return settings_; }
    /// <cloud>/accounts/<id>: the account as every device sees it.
    std::string AccountCloudFolder(const std::string& id) const;
    /// <data>/services/account/<id>: what this device keeps for the account.
    std::string AccountDeviceFolder(const std::string& id) const;

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    void WriteProfile();
    void UpdateAchievement(const std::string& id, const char* what, int steps);
    bool LowerIsBetter(const std::string& boardId) const;

    std::string dataFolder_;
    ServiceSettings settings_;
    std::string cloudFolder_;
    std::string accountId_;
    std::string accountName_;
    std::string deviceId_;
    bool started_ = false;
    bool signedIn_ = false;
    bool authenticated_ = false;
    ServiceControls controls_;
    std::vector<std::string> calls_;
    std::map<std::string, LeaderboardScores> cannedScores_;
    std::optional<std::vector<PlayerProfile>> cannedProfiles_;
    std::optional<std::vector<AchievementState>> cannedAchievements_;
};

}  // namespace services
