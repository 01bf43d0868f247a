#pragma once
// The tutorial's layer of the two tutorial scenes: its canvas with the tap catcher, the arrow, the
// text box and the exit controls, the manager running the scene's sections from content/tutorial,
// and in the golf tutorial the input gate over the golf screen.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "game/persistence/SaveData.h"

namespace game {

class AfterActionReportScript;
class PuttingScript;
class SaveLoadManager;
class SettingsManager;
class TutorialFixerScript;
class TutorialLoadSection;
class TutorialParty;

namespace tutorial_layer {

inline constexpr const char* TOWN_CONTENT = "tutorial/town_tutorial.json";
inline constexpr const char* GOLF_CONTENT = "tutorial/golf_tutorial.json";
inline constexpr const char* REPLAY_CONTENT = "tutorial/replay.json";

/// Builds the town tutorial's layer; the returned row (the tutorial record) goes last in the
/// scene's save rows, so the sections' snapshots override what the rows before it loaded. A step's
/// text in the middle stands `centreRaise` canvas units above the screen's centre.
SaveData BuildTown(SaveLoadManager* saves, float centreRaise);
/// Builds the golf tutorial's layer and the gate over `putt`'s camera pad and power slider.
SaveData BuildGolf(SaveLoadManager* saves, PuttingScript* putt);

/// The golf tutorial's set-up with its potion lesson: the battle's potion button, held back until
/// the enemies have first acted, and the lesson's hint over `battleCanvas`.
/// The set-up fights with the tutorial's own party (UseTutorialParty).
TutorialFixerScript* BuildGolfPotionLesson(engine::GameObject* battleCanvas, engine::Button* potionButton);

/// The town tutorial's set-up: the report's party cards show the tutorial's party, which played
/// the run that the report follows. Its object is inactive: wake it once the records have loaded.
TutorialFixerScript* BuildReportCards(AfterActionReportScript* report);

/// Makes the scene's caddie manager hold the tutorial's caddie lists and player asset; none
/// (logged) when the tutorial's party could not be read, the scene keeping the player's own.
const TutorialParty* UseTutorialParty();

/// The town's tutorial replay panel on `overlay`, opened from the settings panel; its save row
/// (the tutorial record) is the caller's. None when the replay list could not be read.
TutorialLoadSection* BuildReplay(engine::GameObject* overlay, engine::GameObject* settingsPanel);

}  // namespace tutorial_layer

}  // namespace game
