#pragma once
// The one manager of a golf scene. The scene holds a golf half and a battle half that are never
// shown together; this builds the chosen course, adds the course-mastery boosts, swaps the halves
// behind a pixelation fade on "Change Scene", starts the hole's battle after the ball drops,
// keeps whether the course run is still active, carries battle effects, cleanse data and lore
// progress from golf to the battle, and ends the run by loading the town.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseSessionHolder.h"
#include "game/courses/Courses.h"
#include "game/golf/abilities/BallAbilitySerializeData.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/JsonRecord.h"

namespace game {

class BallAbility;
class BallScript;
class BattleManager;
class ItemDescriptionPanelFiller;
class CourseScript;
class PostProcess;
class PuttingScript;

class GameManager : public CourseSessionHolder {
public:
    /// A course's model template (its front nine first, back nine second, with a hole list)
    /// and its designer data.
    struct CourseInfo {
        std::string physicalCourse;
        Courses* scriptableCourse = nullptr;
    };

    static constexpr int FULL_PICTURE_DENSITY = 2500;
    static constexpr int FADE_FAST_UNTIL = 200;
    static constexpr int FADE_SLOW_UNTIL = 75;
    static constexpr int FADE_START_DENSITY = 50;
    static constexpr float FADE_FAST_RATE = 6000.0f;
    static constexpr float FADE_SLOW_RATE = 300.0f;
    static constexpr float BOSS_TRANSITION_DELAY = 0.5f;
    static constexpr float MUSIC_FADE_SECONDS = 1.5f;

    std::vector<CourseInfo> courseInfo;
    engine::Ref<engine::GameObject> GolfScene;
    engine::Ref<engine::GameObject> BattleUI;
    engine::Ref<BattleManager> BattleManagerRef;
    engine::Ref<BallScript> bs;
    engine::Ref<engine::Camera> battleCamera;
    engine::Ref<CourseScript> coursePrefab;
    engine::Ref<PuttingScript> ps;
    /// The scene's item tooltip; none shows no tooltip.
    engine::Ref<ItemDescriptionPanelFiller> itemDescriptionPanel;
    bool IsGolfing = false;
    std::array<LoreSpeechBubbleCompletion, 2> currentLoreCompletion{};
    bool hasActiveSession = true;
    /// In the golf tutorial, the ability its ball carries in place of the run's loadouts: the
    /// tutorial caddie's, so a lesson neither needs nor touches the player's own.
    BallAbility* tutorialBallAbility = nullptr;

    // Save operations.
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

    void LoadTutorialData(const std::optional<GameManagerSaveLoad>& record);
    void LoadPlayerParty(const CaddiePartySaveLoad& record);
    void LoadCourseTempData(const CourseTEMPData& record);
    /// The run's XP, gold and level start from the player's record (read into the inventory
    /// manager just before); the earnings screen carries them from battle to battle.
    void LoadRunEarnings();
    GameManagerSaveLoad SaveGameManager() const;
    void LoadPhysicalCourse(int courseIndex);

    // Bus handlers.
    void SwapStates(const EventPayload& payload);
    void EnterBossFight(const EventPayload& payload);
    void DisplayItemDescription(const EventPayload& payload);
    void SetSession(const EventPayload& payload);
    void PlayerRevived(const EventPayload& payload);
    void PassBattleAbilityData(const EventPayload& payload);
    void MarkLoreAsComplete(const EventPayload& payload);
    void PlayerUsedCleanse(const EventPayload& payload);

    void SetFailConditional();
    void SessionEndLoad();
    bool GetSession() const { return hasActiveSession; }
    CourseScript* GetActiveCourse() const;
    std::array<LoreSpeechBubbleCompletion, 2>& GetLoreData() override { return currentLoreCompletion; }
    const BallAbilitySerializeData& GetBallAbilityData() const override;
    void SetBallAbilityData(const BallAbilitySerializeData& data) override;
    void ResetBallAbilities();

    /// A fade between the halves runs.
    bool Swapping() const { return swapping_; }
    /// After the save manager's loads, before the course-run runner.
    int ExecutionOrder() const override { return 40; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddMasteryBoosts() const;
    void BeginSwap();
    engine::Routine FadeOut();
    engine::Routine FadeIn();
    engine::Routine BossTransition();
    PostProcess* FadingPass() const;
    void StepDensity(PostProcess* pass, float rate);
    void Listen(bool on);
    void CarryTutorialAbility();

    bool swapping_ = false;
    int queuedSwaps_ = 0;
    float density_ = 0.0f;
};

/// The golf interface's return-home panel.
class ReturnHomeScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> returnHomePanel;
    void ToggleReturnHome();
    void LoadTownScene();
};

/// The scene the town is loaded as from a golf scene.
const char* TownSceneName();

}  // namespace game
