/*
 * Offers one fixed course at its energy price and turns a press of Play into a run record. Play
 * only sets a flag and hands over to the hub; the record is written later, when Save is called for
 * the temporary course file.
 */
#include "game/town/TownCourseEntrance.h"

#include "game/courses/CourseRunRecords.h"
#include "game/live/TownOverlayManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/town/TownManagerScript.h"

namespace game {

void TownCourseEntrance::Update() {
    EnergyManager* energy = EnergyManager::Instance();
    const int price = energy->GetEnergyCost(isHardcore(), UnderParredCurrentCourse());
    if (PriceText) PriceText->SetText("Energy: " + std::to_string(price));
    if (PlayButton) PlayButton->SetInteractable(energy->HasEnoughEnergy(isHardcore(), UnderParredCurrentCourse()));
}

void TownCourseEntrance::Play() {
    // Set before the hub is called, so that a save made while leaving already finds it.
    runChosen = true;
    if (hub) hub->GoToGolf();
}

void TownCourseEntrance::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    // Saves without a chosen run, cloud saves and other files must not produce a run record.
    if (!runChosen || isCloudSave || file != SaveLoadFileNames::COURSE_SAVE_TEMP) return;
    CourseTEMPData run;
    run.activeCourse = activeCourse;
    run.isHardcore = isHardcore();
    run.sessionType = TypeOfPlay::GOLF_AND_BATTLE;
    // The run keeps the day's bonuses it started with; offline there are none to copy.
    if (const auto& today = TownOverlayManager::Instance()->GetDailyEvents()) run.DailyBonuses = *today;
    SaveLoad<CourseTEMPData>::Save(run, folder, file);
}

}  // namespace game
