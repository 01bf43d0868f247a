#pragma once
// Reading a tutorial scene's sections from designer data. Steps name their controls by their path
// of object names from a scene root ("Town Canvas/Town View/Town Content/Golf Cart"), which the
// loader turns into the live rectangles of the scene just built; step callbacks name actions the
// scene offers, and snapshots name the save file whose component in the scene takes them. A
// snapshot gives its record as plain JSON ("record"), sealed with the running save key as it is
// read, or as a text already in the save format ("saveData"); a top-level "SectionSaveData" holds
// the snapshots of every section that names none of its own.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/persistence/SaveLoadFileNames.h"
#include "game/tutorial/TutorialSectionData.h"

namespace game {

/// What the scene offers the content it runs.
struct TutorialSceneLinks {
    /// Actions a step may run when it completes, by name, each given the callback's "value".
    std::map<std::string, std::function<void(bool)>, std::less<>> actions;
    /// The scene's save component of a file, or none when the scene keeps no such file.
    std::function<RequiresSaveLoad*(SaveLoadFileNames)> saveComponent;
};

/// Reads `file` (under the content folder) into `sections`, indexed by section number; numbers
/// the file does not give hold a default section. An unknown name, a control the scene lacks or
/// an action it does not offer fails the load naming the file and the step, and leaves
/// `sections` empty.
engine::LoadResult LoadTutorialSections(const std::string& file, const TutorialSceneLinks& links,
                                        std::vector<TutorialSectionData>& sections);

/// One entry of the settings' tutorial replay list.
struct TutorialReplayEntry {
    TutorialSections tutorialSection = TutorialSections::GAME_INTRO;
    TutorialSceneNames tutorialScene = TutorialSceneNames::GOLF_TUTORIAL;
    std::string TutorialButtonName;
    std::string tutorialDescription;
};

/// Reads the replay list from `file` (under the content folder), one entry per section in section
/// order; a missing, repeated or unknown section fails the load naming the file and the entry.
engine::LoadResult LoadTutorialReplayEntries(const std::string& file, std::vector<TutorialReplayEntry>& entries);

/// The rectangle at a path of names from a root of the loaded scenes, active or not; none if absent.
engine::RectTransform* FindSceneRect(std::string_view path);

}  // namespace game
