#pragma once
// The town's course-selection map: the snapping list of course pictures, the shown course's name,
// par, energy price and per-hole standing, the difficulty, nine and play-type toggles, the course
// information page and the play button. It owns the course best scores and unlocks
// (COURSE_SAVE_DATA), merges a finished run into them, and writes the run record (COURSE_SAVE_TEMP)
// with the player's choice when the town leaves for a run.
//
// Concerns by file: CourseSelectionScript.cpp the map's screens and toggles;
// CourseSelectionScores.cpp the records, the merge of a finished run and the unlocks.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/TypeOfPlay.h"
#include "game/courses/AfterActionDisplayCourseData.h"
#include "game/courses/AllCourseBestScores.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/Courses.h"
#include "game/live/EnergyManager.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/Stats.h"

namespace game {

class ScrollSnap;
class AfterActionGolfMilestones;

class CourseSelectionScript : public RequiresSaveLoad, public CourseBestScoreSource {
public:
    /// Only the first three courses have a hardcore difficulty.
    static constexpr int LAST_HARDCORE_COURSE = 2;
    static constexpr float BACKDROP_ALPHA = 0.6f;
    static constexpr float ELEMENT_OFF_ALPHA = 0.3f;
    static constexpr float NO_HUE_SHIFT = 1.0f;
    static constexpr const char* HSV_SHIFT = "_HsvShift";

    // Designer references.
    std::vector<Courses*> ListOfAllCourses;
    std::vector<engine::SpriteRef> BlurredCourseImages;
    engine::Ref<engine::Text> WarningText;
    engine::Ref<engine::GameObject> CourseSelectWindow;
    std::vector<engine::Ref<engine::Text>> ListOfCoursePars;
    engine::Ref<engine::Text> CourseName;
    engine::Ref<engine::Text> CoursePar;
    engine::Ref<ScrollSnap> sp;
    std::vector<engine::Ref<engine::Image>> CourseScrollImages;
    engine::Ref<engine::GameObject> CourseMoreInfoWindow;
    engine::Ref<engine::Image> CourseSplashBackground;
    engine::Ref<engine::Text> BestOverallPar;
    engine::Ref<engine::Text> BestSuccessivePar;
    std::vector<engine::Ref<engine::Text>> CoursePars;
    std::vector<engine::Ref<engine::Text>> CourseBestScores;
    engine::Ref<engine::Text> CourseNameMoreInfo;
    engine::Ref<engine::Text> CourseParMoreInfo;
    std::array<engine::Ref<AfterActionGolfMilestones>, 3> CourseMilestones{};
    std::vector<engine::Ref<engine::CanvasGroup>> ElementalImages;
    engine::Ref<engine::CanvasGroup> buttoncg;
    engine::Ref<engine::Button> PlayGolfButton;
    engine::Ref<engine::Text> PlayEnergyPrice;
    engine::Ref<engine::Text> courseInfoSelectToggle;
    engine::Ref<engine::GameObject> courseInfoSelectLock;
    engine::Ref<engine::Button> HardcoreToggle;
    engine::Ref<engine::GameObject> difficultyToggleLock;
    engine::Ref<engine::Image> DifficultyIcon;
    /// The icon of normal and of hardcore, shown untinted in `DifficultyIcon`.
    std::array<engine::SpriteRef, 2> DifficultyIcons{};
    engine::Ref<engine::Button> GolfBattleToggle, JustBattleToggle, JustGolfToggle;
    engine::Ref<engine::GameObject> JustBattleLock, JustGolfLock;
    engine::Ref<engine::Text> GolfBattleText, JustBattleText, JustGolfText;
    engine::Ref<engine::Button> All18Toggle, Back9Toggle;
    engine::Ref<engine::GameObject> Back9Lock;
    engine::Ref<engine::Text> All18Text, Back9Text;

    // State.
    int currentMaxCourseUnlocked = 0;
    bool hasBeatenAllCourses = false;
    int currentCourseIndex = 0;
    /// No run record was read: the town writes none at its saves until Play clears this.
    bool newGolfSession = true;
    bool isHardcore = false;
    bool shouldSkipFront9 = false;
    int currentDifficultyIndex = 0;
    TypeOfPlay sessionType = TypeOfPlay::GOLF_AND_BATTLE;
    std::map<int, std::shared_ptr<engine::UIMaterial>> CourseSplashMaterials;
    std::shared_ptr<engine::UIMaterial> backgroundMat;
    bool enoughStats = false;
    bool initedSaveData = false;
    /// See AllCourseBestScores::appliedRunStamp.
    std::string appliedRunStamp;

    /// Serialises the ball-ability loadouts for the run record; none leaves the record's empty one.
    std::function<BallAbilitySerializeData()> serializeBallAbilityData;
    /// Tells the clubhouse the highest open course once the best scores have loaded.
    std::function<void(int maxCourse)> onCourseUnlocksLoaded;
    /// The player's total stats (items, base and allocated); none counts as enough.
    std::function<Stats()> playerTotalStats;
    /// The map's item tooltip: fills or closes it from an "ItemDescription" payload.
    std::function<void(const std::string& payload)> itemDescriptionPopUp;

    /// On "ItemDescription" while the map is shown.
    void ShowItemDescriptionUI(const EventPayload& payload);

    // Controls.
    void ChangeActiveCourse();
    /// Play was pressed in this visit: only then do the town's saves write a run record, so a save
    /// after a finished run has been applied cannot leave a record without hole rows behind.
    bool playChosen = false;
    void ToggleHardcore();
    void SetPlayAll18Holes(bool playAll18);
    void SetPlaySessionType(int typeOfPlay);
    void ToggleCourseInfoUI();
    void LoadCourse();

    bool UnderParredCurrentCourse() const;
    /// The course data of the shown course at the chosen difficulty; none beyond the list.
    CourseDetails* ShownDetails() const;

    // Records.
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    void LoadCourseData(const AllCourseBestScores& data);
    AllCourseBestScores SaveCourseData() const;
    void LoadTempData(const std::optional<CourseTEMPData>& data);
    CourseTEMPData SaveTempData() const;

    /// Merges a finished run of course `courseIndex` into its best scores; the run needs its 18
    /// hole rows (a shorter record is padded with unplayed holes).
    AfterActionDisplayCourseData SetNewCourseScore(int courseIndex, bool hardcore, CourseTEMPData newCourseData);
    AfterActionDisplayCourseData RewardPlayer(int maxSuccessivePar, int courseIndex, int courseDifficulty,
                                              bool completedAllHolesSuccessive, int newSuccessivePar,
                                              bool completedAllHoles, int newOverallPar, bool beatenNine,
                                              bool underParedAllHoles);
    int GetNormalCourseBestScore(int index) const override;
    int GetHardcoreCourseBestScore(int index) const override;
    int GetMaxCourse() const { return currentMaxCourseUnlocked; }
    bool GetHardcore() const { return isHardcore; }
    bool FinishedAllCourses() const { return hasBeatenAllCourses; }
    float GetHCHSVValue(int courseIdx) const;

    /// What the energy manager asks of the map.
    EnergyCourseSource* EnergySource() { return &energySource_; }

    void UpdateCourseData();
    void UpdateToggleButtons();
    void UpdatePlayAll18UI();
    void UpdateGolfSessionTypeUI();
    void UpdateHardcoreToggleUI();
    void UpdateHardcoreLockIcon();
    void UpdateCourseButton();
    void UpdateCourseSplashAndBackgroundHue();
    void InitCachedMaterials();
    void UpdateMoreInfoUI();
    void UpdateCourseMilestoneUI();
    void UpdateElementalChart();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    class MapEnergySource : public EnergyCourseSource {
    public:
        explicit MapEnergySource(CourseSelectionScript* map) : map_(map) {}
        int currentMaxCourseUnlocked() const override { return map_->currentMaxCourseUnlocked; }
        bool isHardcore() const override { return map_->isHardcore; }
        bool UnderParredCurrentCourse() const override { return map_->UnderParredCurrentCourse(); }

    private:
        CourseSelectionScript* map_;
    };

    void CheckPlayerStats();
    CourseDetails* DetailsOf(int course, int difficulty) const;
    void SetShaderShift(engine::Image* image, const std::shared_ptr<engine::UIMaterial>& mat, float shift);
    MapEnergySource energySource_{this};
    bool listDragged_ = false;
};

}  // namespace game
