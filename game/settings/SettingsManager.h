#pragma once
// The player's 26 settings: their current values, applying the ones that change the scene, the
// tabbed settings panel, and the answers other subsystems read whenever they need a setting.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Singleton.h"
#include "game/settings/IndividualSettingData.h"
#include "engine/render/PostProcessVolume.h"
#include "game/settings/SettingData.h"
#include "game/settings/SettingsSaveData.h"

namespace game {

/// Target frame rates of the FrameRate values.
inline constexpr int FRAME_RATE_THIRTY = 30;
inline constexpr int FRAME_RATE_SIXTY = 60;
inline constexpr int FRAME_RATE_NINTY = 90;
inline constexpr int FRAME_RATE_ONE_TWENTY = 120;
/// Post-processing weights of the battery saver levels.
inline constexpr float BATTERY_SAVER_LOW_WEIGHT = 0.0f;
inline constexpr float BATTERY_SAVER_MED_WEIGHT = 0.3f;
inline constexpr float BATTERY_SAVER_HIGH_WEIGHT = 0.6f;
/// Render distance: linear fog and the main camera's far clip plane (metres).
inline constexpr float RENDER_FOG_START = 5.0f;
inline constexpr float RENDER_MED_FOG_END = 100.0f;
inline constexpr float RENDER_LOW_FOG_END = 50.0f;
inline constexpr float RENDER_HIGH_FAR_CLIP = 1600.0f;
inline constexpr float RENDER_MED_FAR_CLIP = 150.0f;
inline constexpr float RENDER_LOW_FAR_CLIP = 75.0f;
/// The scroll view's top.
inline constexpr float SETTINGS_SCROLL_TOP = 1.0f;
/// The players' chat server; a setting, overridable by FAIRLUNE_DISCORD_INVITE.
inline constexpr const char* DEFAULT_DISCORD_INVITE = "https://discord.gg/fairlune";

class SettingsManager : public Singleton<SettingsManager> {
public:
    // Panel, designer-set.
    std::vector<SettingTabInfo> settingsData;
    std::vector<engine::Ref<engine::Graphic>> settingTabs;
    engine::Ref<engine::GameObject> SettingSpawnPoint;
    engine::Ref<engine::ScrollRect> SettingScroll;
    /// Template name of one row (an IndividualSettingData).
    std::string settingTemplate;
    engine::Ref<engine::GameObject> CreditObject;
    std::vector<engine::Ref<IndividualSettingData>> SettingDataObjects;

    // The values; the manager's own initial values hold only where no record is loaded.
    bool enableEnergyNotfi = true;
    bool enableLoginNotif = true;
    bool autoRehireTeam = true;
    bool showRateAppPopUp = true;
    QuestUpdateSettings questSetting = QuestUpdateSettings::NEWEST;
    USER_AGE userAge = USER_AGE::UNSET;
    GraphicsSettingsLevel gsl = GraphicsSettingsLevel::MED;
    GraphicsSettingsLevel bsl = GraphicsSettingsLevel::MED;
    FrameRate targetFramerate = FrameRate::DETECT;
    float sfxVolume = 0.65f;
    float musicVolume = 0.7f;
    float cameraSens = 1.0f;
    bool invertX = true;
    bool invertY = true;
    bool hidePreview = true;
    bool showAlwaysAim = true;
    bool smartCamera = true;
    bool ballEmitterOn = true;
    bool singleClickAbilities = false;
    bool combatTextEnabled = true;
    bool stopAutoForRareItem = true;
    bool stopAutoForLevelUp = true;
    bool enableBattleAnimations = true;
    bool enableAutoImmediately = true;
    StatType autoLevelUpStat = StatType::DAMAGE;
    BossLoreViewing loreViewing = BossLoreViewing::FIRST;

    engine::Ref<engine::PostProcessVolume> postProcessingObj;
    engine::Ref<engine::GameObject> settingsAdjustments;
    engine::Ref<engine::GameObject> environmentParticles;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Camera> secondCam;
    bool isGolfScene = false;
    int prevIdx = -1;

    /// The scene's manager when one exists; never makes one.
    static SettingsManager* Existing();

    // Read properties. While a tutorial runs four of them answer fixed values.
    bool EnableEnergyNotif() const { return enableEnergyNotfi; }
    bool EnableLoginNotif() const { return enableLoginNotif; }
    bool AutoRehireTeam() const { return autoRehireTeam; }
    bool ShowRateAppPopUp() const { return showRateAppPopUp; }
    QuestUpdateSettings QuestSetting() const { return questSetting; }
    USER_AGE UserAge() const;
    void SetUserAge(USER_AGE age) { userAge = age; }
    GraphicsSettingsLevel GSL() const { return gsl; }
    GraphicsSettingsLevel BSL() const { return bsl; }
    FrameRate TargetFrameRate() const { return targetFramerate; }
    float SFXVolume() const { return sfxVolume; }
    float MusicVolume() const { return musicVolume; }
    float CameraSens() const { return cameraSens; }
    bool InvertX() const { return invertX; }
    bool InvertY() const { return invertY; }
    bool HidePreview() const { return hidePreview; }
    bool ShowAlwaysAim() const { return showAlwaysAim; }
    bool SmartCamera() const { return smartCamera; }
    bool BallEmitterOn() const { return ballEmitterOn; }
    bool SingleClickAbilities() const;
    bool CombatTextEnabled() const { return combatTextEnabled; }
    bool StopAutoForRareItem() const { return stopAutoForRareItem; }
    bool StopAutoForLevelUp() const;
    bool EnableBattleAnimations() const { return enableBattleAnimations; }
    bool EnableAutoImmediately() const;
    StatType AutoLevelUpStat() const { return autoLevelUpStat; }
    BossLoreViewing LoreViewing() const { return loreViewing; }

    /// Copies the record into the values; applies nothing.
    void LoadSettingsData(const SettingsSaveData& data);
    SettingsSaveData SaveSettingsData() const;
    /// Applies everything.
    void InitSettings();
    void UpdateTargetFrameRate();
    void UpdateQuestSettings();
    void UpdateBatterySaver();
    void UpdateRenderDistance();
    void UpdateMusicVolume();
    void UpdateSFXVolume();
    void UpdateShowAim();
    /// The single entry by which a row reports a change.
    void SettingsUpdateCallback(const std::string& s, SettingCallback c);
    /// The current value as the text a row expects; empty (with a warning) for an unknown setting.
    std::string GetCurrentValue(SettingCallback s) const;

    void ToggleSettings();
    void SelectTab(int idx);
    void ToggleCredit(bool toggle);
    void GoToDiscord();
    /// The invite link in use.
    static std::string DiscordInvite();

protected:
    void Awake() override;
    void Start() override;

private:
    /// Lets a waking sound manager take the volumes of the scene's settings.
    static void InstallVolumeSource();
    void LoadTabData();
    void PaintTab(int idx, engine::Color clr);
};

}  // namespace game
