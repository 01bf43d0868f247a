#pragma once
// Applies a finished course run in the town: reads the run's course and battle files as the town's
// save rows load them (in either order), merges the scores, sets the player's gold, level, XP and
// stats, brings the found items home, adds the golf gold bonus, shows the report, and clears the
// run's temporary folder once the town's records holding the results are on disk.
//
// A run is applied exactly once: the run files' fingerprint is stored with the best scores, the
// last record the town saves, and the folder is deleted only after that save. A cut between the
// save and the deletion leaves run files whose fingerprint the records already hold; the next
// town visit then only deletes them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "game/battle/BattleMangerSaveLoad.h"
#include "game/core/HiddenLong.h"
#include "game/courses/AfterActionDisplayCourseData.h"
#include "game/courses/CourseRunRecords.h"
#include "game/items/ItemDataHolder.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class AfterActionReportUI;
class CaddieObject;
class CaddieShackScript;
class FriendlyObject;
class CourseSelectionScript;
class SaveLoadManager;
class TownManagerScript;

class AfterActionReportScript : public RequiresSaveLoad {
public:
    /// Caddies' battles count half again on hardcore.
    static constexpr float HARDCORE_BATTLE_SCALE = 1.5f;
    static constexpr float HOLE_IN_ONE_BONUS_GOLD = 0.027777778f;
    static constexpr float UNDER_PAR_BONUS_GOLD = 0.01f;
    /// Contracted caddies' levels per course-mastery level (five at a level sum of 120).
    static constexpr int MASTERY_LEVELS_PER_STEP = 24;

    engine::Ref<TownManagerScript> townManagerData;
    engine::Ref<CaddieShackScript> caddieShackData;
    engine::Ref<CourseSelectionScript> courseSelectionData;
    engine::Ref<AfterActionReportUI> afterActionUI;
    engine::Ref<engine::Button> DoubleGoldButton;
    /// The town's save manager: the records are saved through it before the run files go.
    engine::Ref<SaveLoadManager> saveManager;
    HiddenLong goldEarned = 0;
    /// The party as the run left it (an empty slot is none).
    std::vector<FriendlyObject*> oldTeam;
    /// The gold spent hiring last run's caddies back.
    int64_t rehirePrice = 0;
    bool hasTempData = false;
    bool wasHardcoreCourse = false;
    bool hasShownRate = false;
    /// The gold has been paid a second time; a report allows one doubling.
    bool hasDoubledGold = false;
    /// The prize stacks still to be put into the inventory at the report's first frame.
    std::vector<ItemDataHolder> itemsEarned;
    /// What the last applied run brought (for the screens and tests).
    std::optional<AfterActionDisplayCourseData> courseResults;
    int64_t golfGoldBonus = 0;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames, SaveLoadFileNames, bool) override {}
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) override { return std::nullopt; }
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

    void LoadCourseData(const std::optional<CourseTEMPData>& record);
    void LoadBattleData(const std::optional<BattleMangerSaveLoad>& record);
    /// The golf gold bonus of a run: holes in one and other holes under par on course `course`,
    /// raised by the town's gold-bonus fraction.
    /// The course-mastery level the caddie's course has reached: its contracted caddies' levels
    /// summed, divided by 24.
    static int CalculateNewCaddieRewards(const CaddieObject& caddie);
    static int64_t GolfGoldBonus(int course, int holeInOnes, int underPars, float goldBonus);

    void AttemptToDoubleGold();
    void DoubleGoldEarned();
    void ExitUI();

    /// The town's load step is over: refill the beds, save the records and clear the run files.
    /// Runs once, at the report's creation after the load step.
    void FinishLoadStep();

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyRun();
    void AdvanceCaddies(const BattleMangerSaveLoad& record);
    void CreditMilestones(const AfterActionDisplayCourseData& results, int course);
    std::string RunStamp() const;
    std::optional<CourseTEMPData> course_;
    std::optional<BattleMangerSaveLoad> battle_;
    bool seenCourseRow_ = false, seenBattleRow_ = false, loadFinished_ = false;
    /// Run files were present but already applied by an earlier visit cut short.
    bool alreadyApplied_ = false;
    std::string stamp_;
};

}  // namespace game
