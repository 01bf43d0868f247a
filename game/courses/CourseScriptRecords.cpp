// The runner's side of the run records: the run record in and out, its part of the golf save, and
// the saved obstacle states of the current hole.
#include <algorithm>

#include "game/courses/CourseScript.h"
#include "game/courses/obstacles/HoleObstacleManager.h"

namespace game {

// Copies the stored run into the runner's fields without touching the holes. The obstacle states
// are merely parked in currentHoleSaveLoadData here; LoadHoleObstacles passes them to the current
// hole's manager, so it has to run after this.
void CourseScript::LoadCourseTempData(const CourseTEMPData& data) {
    tempCourseData = data.courseTempHoleData;
    activeCourse = data.activeCourse;
    isHardcore = data.isHardcore;
    skipFrontNine = data.skipFrontNine;
    hasTakenShot = data.hasTakenShot;
    playerSessionType = data.sessionType;
    dailyBonuses = data.DailyBonuses;
    currentHoleSaveLoadData = data.holeObstacle;
}

// Builds one row per hole, in hole order. The row number is the hole number, so each branch of the
// loop has to push exactly one row or the later results would shift to the wrong hole.
CourseTEMPData CourseScript::SaveTempCourseData() const {
    CourseTEMPData data;
    data.courseTempHoleData.reserve(HOLE_COUNT);
    for (int i = 0; i < HOLE_COUNT; ++i) {
        // Until created_ is set no hole is asked for, which makes the loaded rows the source.
        const HoleScript* hole = created_ ? Hole(i) : nullptr;
        if (hole) {
            data.courseTempHoleData.push_back({hole->actualScore, hole->holeParStatusFlag});
        } else if (static_cast<size_t>(i) < tempCourseData.size()) {
            // Until the holes have taken the loaded results (the runner's first frame), those
            // results are still the run's.
            data.courseTempHoleData.push_back(tempCourseData[static_cast<size_t>(i)]);
        } else {
            // Fills the gap when the loaded list is short: with 5 loaded rows and no holes yet,
            // rows 5 to 17 are defaults.
            data.courseTempHoleData.push_back(CourseTEMPSave{});
        }
    }
    data.activeCourse = activeCourse;
    data.isHardcore = isHardcore;
    data.skipFrontNine = skipFrontNine;
    data.hasTakenShot = hasTakenShot;
    data.sessionType = playerSessionType;
    data.DailyBonuses = dailyBonuses;
    const HoleScript* hole = CurrentHoleScript();
    // A live manager gives the present obstacle states. Without one the loaded states go back out
    // unchanged, so a save made that early does not lose them.
    data.holeObstacle = hole && hole->obstacleManager ? hole->obstacleManager->GetObstacleSaveData(currentHole, isHardcore)
                                                      : currentHoleSaveLoadData;
    return data;
}

// Mirrors LoadCourseStuff field for field; a value added to one must be added to the other or it
// is lost on reload.
CourseSave CourseScript::SaveCourseStuff() const {
    CourseSave save;
    save.percentComplete = percentComplete;
    save.currentHole = currentHole;
    save.parStatusHole = parStatusHole;
    save.parStatus = parStatus;
    save.currentParScore = currentParScore;
    save.previewingHole = previewingHole;
    save.holeActivated = holeActivated;
    save.firstHole = firstHole;
    save.underParValue = underParValue;
    save.currentActualParValue = currentActualParValue;
    save.hasUsedMulligan = hasUsedMulligan;
    save.BallAbilityMiscBonuses = BallAbilityMiscBonuses;
    return save;
}

void CourseScript::LoadCourseStuff(const CourseSave& courseSave) {
    percentComplete = courseSave.percentComplete;
    // Hole indices are 0 to 17 throughout; a stored index outside them restarts at the first hole.
    currentHole = courseSave.currentHole >= 0 && courseSave.currentHole < HOLE_COUNT ? courseSave.currentHole : 0;
    parStatusHole = courseSave.parStatusHole;
    parStatus = courseSave.parStatus;
    currentParScore = courseSave.currentParScore;
    previewingHole = courseSave.previewingHole;
    holeActivated = courseSave.holeActivated;
    firstHole = courseSave.firstHole;
    underParValue = courseSave.underParValue;
    currentActualParValue = courseSave.currentActualParValue;
    hasUsedMulligan = courseSave.hasUsedMulligan;
    BallAbilityMiscBonuses = courseSave.BallAbilityMiscBonuses;
    // A stored list of another length is padded with zeros or cut, so each index below
    // MISC_BONUS_COUNT exists afterwards.
    BallAbilityMiscBonuses.resize(MISC_BONUS_COUNT, 0.0f);
}

void CourseScript::LoadHoleObstacles() {
    HoleScript* hole = CurrentHoleScript();
    if (hole && hole->obstacleManager) hole->obstacleManager->LoadObstacleSaveData(currentHoleSaveLoadData);
}

}  // namespace game
