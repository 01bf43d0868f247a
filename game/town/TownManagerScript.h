#pragma once
// The town hub: the title overlay and its removal, gliding the town view to a building and opening
// its screen, leaving for a course run (server-time check, the no-connection panel and its
// reconnect wait, paying energy, the save and the pixelated fade into the golf scene), the
// in-session record as the town writes it, the reset of player data and the store-review prompt.
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class TownManagerScript : public RequiresSaveLoad {
public:
    using OpenUI = std::function<void(bool toggle)>;

    /// The pulse of the "tap anywhere" text, alpha per second, and its turning points.
    static constexpr float PULSE_SPEED = 0.5f;
    static constexpr float PULSE_LOW = 0.4f;
    /// Pixel density that shows the scene unpixelated, and the fade-out's rates and thresholds.
    static constexpr int FULL_PICTURE_DENSITY = 2500;
    static constexpr int FADE_FAST_UNTIL = 200;
    static constexpr int FADE_SLOW_UNTIL = 74;
    static constexpr float FADE_FAST_RATE = 6000.0f;
    static constexpr float FADE_SLOW_RATE = 300.0f;
    static constexpr float GLIDE_ARRIVED_WITHIN = 0.01f;
    static constexpr float GLIDE_SETTLE = 0.2f;
    static constexpr float RECONNECT_SETTLE = 1.0f;
    static constexpr const char* BUILDING_STEP = "8";
    static constexpr const char* TOWN_START_STEP = "11";

    engine::Ref<engine::GameObject> ChangingRoomUI;
    engine::Ref<engine::GameObject> ProShopUI;
    engine::Ref<engine::GameObject> CourseSelectionUI;
    engine::Ref<engine::GameObject> MasterShopUI;
    /// The clubhouse's screen.
    engine::Ref<engine::GameObject> CaddieShackUI;
    /// Opens or leaves the clubhouse in its own way (its party cards and figures come with it).
    OpenUI clubHouseToggle;
    engine::Ref<engine::GameObject> QuickScrollPanel;
    engine::Ref<engine::GameObject> TownBoardUI;
    engine::Ref<engine::GameObject> AfteractionUI;
    engine::Ref<engine::GameObject> LeaderboardAchievementUI;
    engine::Ref<engine::GameObject> BallAbilityBoothUI;
    engine::Ref<engine::RectTransform> ClubHouseRect, ChangingRoomRect, ProShopRect, MasterShopRect, GolfCartRect,
        BallAbilityBoothRect;
    engine::Ref<engine::GameObject> titleScreenPanel;
    engine::Ref<engine::Text> tapAnywhereText;
    engine::Ref<engine::Button> titleScreenButton;
    engine::CoroutineHandle pulseCoroutine;
    engine::Ref<engine::GameObject> NoInternetError;
    engine::Ref<engine::GameObject> ErrorCanvas;
    engine::Ref<engine::GameObject> ReconnectingUI;
    float ScrollToUISpeed = 0.5f;
    engine::Ref<engine::ScrollRect> TownScrollObject;
    engine::Ref<engine::RectTransform> TownScrollContent;
    engine::Ref<engine::RectTransform> maskTransform;
    engine::Ref<engine::RectTransform> mScrollTransform;
    engine::Ref<engine::GameObject> BlockAllIncomingInput;
    bool hasActiveSession = false;
    engine::CoroutineHandle reconnectingToInternetUI;

    void ScrollToClubHouse();
    void ToggleClubHouse(bool toggle);
    void ScrollToChangingRoom();
    void ToggleChangingRoomUI(bool toggle);
    void ScrollToProShop();
    void ToggleProShopUI(bool toggle);
    void ScrollToGolfCart();
    void ToggleCourseSelectionUI(bool toggle);
    void ScrollToMasterShop();
    void ToggleMasterShopUI(bool toggle);
    void ScrollToBallBooth();
    void ToggleBallBoothUI(bool toggle);
    void ToggleTownBoardUI(bool toggle);
    void ToggleLeaderboardAchievementUI(bool toggle);
    void ScrollToRect(engine::RectTransform* rect);

    void GoToGolf();
    void NoInternetConnectionResponse(bool reconnect);
    void CancelReconnect();
    void PlayGolf();
    void ResetAllPlayerData();
    void DisplayRateAppToPlayer();
    bool GetSession() const { return hasActiveSession; }

    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint);

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void LoadGameManagerData(const std::optional<GameManagerSaveLoad>& loadedData);
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    GameManagerSaveLoad SaveGameManager() const;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

    /// What the reset of player data does beyond deleting files: rewrites the lifetime counters
    /// and a fresh player record (set by the scene once those records' owners are present).
    std::function<void()> rewriteRecordsOnReset;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void StartGame(const EventPayload&);
    void EnableTownUsage(const EventPayload&);
    engine::Routine Pulse();
    engine::Routine ScrollToObject(engine::Ref<engine::RectTransform> objectPosition, OpenUI toOpen);
    engine::Routine WaitForConnection();
    engine::Routine FadeOut();
    void StartGlide(engine::RectTransform* rect, OpenUI toOpen);
    void TutorialStep(const char* step) const;
    void ToggleScreen(engine::GameObject* screen, bool toggle, bool tutorialStep);
    engine::Vector2 GlideGoal(engine::RectTransform* target) const;
};

}  // namespace game
