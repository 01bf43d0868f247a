/*
 * Turns two JSON files into tutorial data: the sections a scene runs, and the replay list. The
 * small readers at the top each handle one kind of value and throw ContentError on a bad one; the
 * two public loaders catch it, add the file and the place, and return a failed LoadResult. Both
 * loaders clear the caller's list first, build into a local one and move it over only at the end,
 * so a failed load never leaves half a list. Controls are looked up in the live scenes, so the
 * scene must be built before LoadTutorialSections runs.
 */
#include "game/tutorial/TutorialContent.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Engine.h"
#include "game/persistence/AESEncryption.h"

namespace game {

namespace {

// In each of these tables a name's position is its enum value, because ReadEnum casts the index:
// "LORE" at position 8 becomes TutorialSections::LORE. A new enum value needs its name at the same
// position here.
constexpr std::array kSectionNames = {
    "GAME_INTRO",        "GOLFING_BATTLE_INTRO", "TOWN_INTRO",       "CADDIE_CONTRACT",
    "CADDIE_ROOM",       "CADDIE_INFO",          "COURSE_BONUSES",   "LOCKERS",
    "LORE",              "COSMETICS",            "HIDDEN_STATS",     "SETS_AND_MYTHICS",
    "ITEM_PRESTIGING",   "SCRAPING_UPGRADING_TRADING", "UNLOCK_NEW_GAME_MODES", "ELEMENTS",
    "ITEM_DROPS_AND_RARITY", "BALL_ABILITIES",
};
constexpr std::array kSceneNames = {"HOME_TOWN_TUTORIAL", "GOLF_TUTORIAL"};
constexpr std::array kTextAnchorNames = {"TOP_ALIGNED", "CENTER_ALIGNED", "BOTTOM_ALINGED"};
constexpr std::array kArrowAnchorNames = {"LEFT", "RIGHT", "ABOVE", "UNDER", "TOP_RIGHT", "TOP_LEFT", "BOTTOM_RIGHT", "BOTTOM_LEFT"};
constexpr std::array kEventNames = {
    "NONE",          "PLAYER_MOVES_CAMERA", "PLAYER_SHOOTS_BALL", "TRANSITION_TO_GOLF",
    "TRANSITION_TO_BATTLE", "BOSS_BATTLE",  "ENEMY_ATTACKS",      "DEFEAT_BOSS",
    "OPEN_TOWN_UI",  "LEVEL_UP_POP_UP",     "TURN_ENDED",         "UI_PROPERLY_INITED",
    "START_BATTLE_GOLF_TRANSITION", "SCROLL_SNAP_FINISHED_SCROLLING",
};

/// A designer mistake in one place of the file; the loader adds the file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing or null key gives the fallback, while a value of the wrong type or an unknown name
// throws, so a typing slip is reported instead of becoming a default. The match is exact,
// including case.
template <class E, size_t N>
E ReadEnum(const nlohmann::json& j, const char* key, const std::array<const char*, N>& names, E fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw ContentError(std::string("\"") + key + "\" is not a name");
    const std::string& name = it->get_ref<const std::string&>();
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    throw ContentError(std::string("\"") + key + "\" names no such value: \"" + name + "\"");
}

// The key is optional: missing or null gives an empty reference. A path that is given has to lead
// to a RectTransform, otherwise it throws.
engine::Ref<engine::RectTransform> ReadControl(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw ContentError(std::string("\"") + key + "\" is not an object path");
    const std::string& path = it->get_ref<const std::string&>();
    engine::RectTransform* rect = FindSceneRect(path);
    if (!rect) throw ContentError(std::string("\"") + key + "\": the scene has no interface object \"" + path + "\"");
    return rect;
}

// Optional fields are read over the defaults of TutorialInfo, so a step needs to state just what
// differs. Names of actions are resolved now, which makes an unknown one fail at load and not in
// the middle of the tutorial.
TutorialInfo ReadStep(const nlohmann::json& j, const TutorialSceneLinks& links) {
    if (!j.is_object()) throw ContentError("is not an object");
    TutorialInfo step;
    step.TargetObject = ReadControl(j, "TargetObject");
    engine::ReadField(j, "TutorialStepDescription", step.TutorialStepDescription);
    step.arrowAnchor = ReadEnum(j, "arrowAnchor", kArrowAnchorNames, step.arrowAnchor);
    step.textAnchor = ReadEnum(j, "textAnchor", kTextAnchorNames, step.textAnchor);
    engine::ReadField(j, "shouldNotInteractWithButton", step.shouldNotInteractWithButton);
    step.alternateClick = ReadControl(j, "alternateClick");
    engine::ReadField(j, "childIndx", step.childIndx);
    if (step.childIndx < 0) throw ContentError("\"childIndx\" is below 0");
    step.tutorialEvent = ReadEnum(j, "tutorialEvent", kEventNames, step.tutorialEvent);
    auto callbacks = j.find("CallbacksAfterSection");
    if (callbacks == j.end() || callbacks->is_null()) return step;
    if (!callbacks->is_array()) throw ContentError("\"CallbacksAfterSection\" is not a list");
    for (const nlohmann::json& c : *callbacks) {
        std::string name;
        // A callback without "value" passes true to its action.
        bool value = true;
        if (c.is_object()) {
            engine::ReadField(c, "action", name);
            engine::ReadField(c, "value", value);
        }
        auto action = links.actions.find(name);
        if (action == links.actions.end()) throw ContentError("the scene offers no action \"" + name + "\"");
        // The function and the value are captured by copy, so the stored step does not need
        // `links` to stay alive.
        step.CallbacksAfterSection.push_back([run = action->second, value] { run(value); });
    }
    return step;
}

// Resolves the save file's name twice, first to its enum value and then to the component that will
// take the data. A name that is unknown, or that the scene has no component for, throws.
TutorialSectionSaveData ReadSnapshot(const nlohmann::json& j, const TutorialSceneLinks& links) {
    if (!j.is_object()) throw ContentError("a snapshot is not an object");
    std::string fileName;
    engine::ReadField(j, "fileName", fileName);
    const std::optional<SaveLoadFileNames> file = ParseSaveLoadFileName(fileName);
    if (!file) throw ContentError("a snapshot names no save file: \"" + fileName + "\"");
    TutorialSectionSaveData snapshot;
    snapshot.fileName = *file;
    // An unset saveComponent function is treated like a scene that keeps no such file; calling an
    // empty std::function would throw a far less helpful error.
    snapshot.fileToLoad = links.saveComponent ? links.saveComponent(*file) : nullptr;
    if (!snapshot.fileToLoad) throw ContentError("the scene keeps no \"" + fileName + "\" for a snapshot");
    // Designers write a snapshot as the plain record; it takes the save format, sealed with the
    // key this game runs with, when the scene reads it. An already sealed text is taken as it is.
    if (auto record = j.find("record"); record != j.end() && !record->is_null()) {
        if (!record->is_object()) throw ContentError("the snapshot of \"" + fileName + "\" gives a \"record\" that is not an object");
        // dump() gives the record as JSON text, and that text is what gets encrypted.
        snapshot.saveData = AESEncryption::EncryptDataString(record->dump());
    } else {
        // Read only when there is no "record", so a snapshot that gives both uses the record.
        engine::ReadField(j, "saveData", snapshot.saveData);
    }
    return snapshot;
}

}  // namespace

// Splits the path at its first slash: "Town Canvas/Town View/Golf Cart" looks for a root called
// "Town Canvas" and then for "Town View/Golf Cart" below it. A path without a slash names the root
// itself.
engine::RectTransform* FindSceneRect(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    engine::Transform* found = nullptr;
    engine::Engine::Current().scenes().ForEachRoot([&](engine::GameObject* root) {
        // When several roots share the name, one that lacks the rest of the path leaves `found`
        // null and the next is tried; the first full match wins.
        if (found || root->name() != first) return;
        found = rest.empty() ? root->transform() : root->transform()->Find(rest);
    });
    // The cast gives null both when nothing was found and when the object has a transform that is
    // not a RectTransform.
    return dynamic_cast<engine::RectTransform*>(found);
}

// Reads the shared snapshots first, because sections without their own copy them, then each
// section entry with its steps. Entries may come in any order, since each is stored at its section
// number.
engine::LoadResult LoadTutorialSections(const std::string& file, const TutorialSceneLinks& links,
                                        std::vector<TutorialSectionData>& sections) {
    sections.clear();
    const std::string path = (std::filesystem::path(engine::Application::contentPath()) / file).string();
    nlohmann::json doc;
    if (engine::LoadResult r = engine::ReadJsonFile(path, doc); !r) return r;
    // doc.end() stands for both a document that is not an object and one without the key, so a
    // single test covers the two.
    auto list = doc.is_object() ? doc.find("sections") : doc.end();
    if (list == doc.end() || !list->is_array())
        return engine::LoadResult::Failure(path, "", path + ": no \"sections\" list");

    std::vector<TutorialSectionData> read;
    std::vector<bool> given;
    // Kept up to date before each part is read, so the catch below can say where an error arose,
    // such as "section LORE step 2", counting steps from 0.
    std::string where;
    try {
        // The snapshots every section of the scene starts from unless it names its own.
        std::vector<TutorialSectionSaveData> shared;
        if (auto snaps = doc.find("SectionSaveData"); snaps != doc.end() && !snaps->is_null()) {
            where = "the shared snapshots";
            if (!snaps->is_array()) throw ContentError("\"SectionSaveData\" is not a list");
            for (const nlohmann::json& snap : *snaps) shared.push_back(ReadSnapshot(snap, links));
        }
        for (size_t s = 0; s < list->size(); ++s) {
            const nlohmann::json& j = (*list)[s];
            where = "section entry " + std::to_string(s);
            // A missing key has to be refused here, because ReadEnum would fall back to GAME_INTRO
            // and file the entry under the wrong section.
            if (!j.is_object() || !j.contains("section")) throw ContentError("gives no \"section\"");
            const auto number = static_cast<size_t>(ReadEnum(j, "section", kSectionNames, TutorialSections::GAME_INTRO));
            where = std::string("section ") + kSectionNames[number];
            // Grows to fit the highest number so far: if the first entry is LORE, number 8, the
            // list gets 9 slots and slots 0 to 7 hold default sections until their entries come.
            if (read.size() <= number) {
                read.resize(number + 1);
                given.resize(number + 1, false);
            }
            // `given` is needed because a default slot made by the resize looks no different from
            // one that was read.
            if (given[number]) throw ContentError("is given twice");
            given[number] = true;
            TutorialSectionData& section = read[number];
            section.tutorialSectionEndPoint = ReadEnum(j, "tutorialSectionEndPoint", kSectionNames, section.tutorialSectionEndPoint);
            section.tutorialSectionSceneChange =
                ReadEnum(j, "tutorialSectionSceneChange", kSectionNames, section.tutorialSectionSceneChange);
            section.tutorialScene = ReadEnum(j, "tutorialScene", kSceneNames, section.tutorialScene);
            // A section's own list replaces the shared one and is not added to it, so an empty
            // list gives the section no snapshots at all.
            if (auto snaps = j.find("SectionSaveData"); snaps != j.end() && !snaps->is_null()) {
                if (!snaps->is_array()) throw ContentError("\"SectionSaveData\" is not a list");
                for (const nlohmann::json& snap : *snaps) section.SectionSaveData.push_back(ReadSnapshot(snap, links));
            } else {
                section.SectionSaveData = shared;
            }
            auto steps = j.find("Action");
            if (steps == j.end() || !steps->is_array() || steps->empty()) throw ContentError("has no steps in \"Action\"");
            section.Action.clear();
            for (size_t i = 0; i < steps->size(); ++i) {
                where = std::string("section ") + kSectionNames[number] + " step " + std::to_string(i);
                section.Action.push_back(ReadStep((*steps)[i], links));
            }
        }
    } catch (const std::exception& e) {
        // Catching std::exception also covers errors thrown by the JSON library, which get the
        // same file and place as a ContentError.
        return engine::LoadResult::Failure(path, where, path + ": " + where + ": " + e.what());
    }
    sections = std::move(read);
    return engine::LoadResult::Success();
}

// The list must hold every section once and in order, so that a section's number can be used as
// its index.
engine::LoadResult LoadTutorialReplayEntries(const std::string& file, std::vector<TutorialReplayEntry>& entries) {
    entries.clear();
    const std::string path = (std::filesystem::path(engine::Application::contentPath()) / file).string();
    nlohmann::json doc;
    if (engine::LoadResult r = engine::ReadJsonFile(path, doc); !r) return r;
    if (!doc.is_array()) return engine::LoadResult::Failure(path, "", path + ": not a list of entries");
    std::vector<TutorialReplayEntry> read;
    std::string where;
    try {
        for (size_t i = 0; i < doc.size(); ++i) {
            where = "entry " + std::to_string(i);
            const nlohmann::json& j = doc[i];
            if (!j.is_object() || !j.contains("tutorialSection")) throw ContentError("gives no \"tutorialSection\"");
            TutorialReplayEntry entry;
            entry.tutorialSection = ReadEnum(j, "tutorialSection", kSectionNames, entry.tutorialSection);
            // The list is indexed by section number.
            if (static_cast<size_t>(entry.tutorialSection) != i) throw ContentError("is not the entry of section " + std::to_string(i));
            entry.tutorialScene = ReadEnum(j, "tutorialScene", kSceneNames, entry.tutorialScene);
            engine::ReadField(j, "TutorialButtonName", entry.TutorialButtonName);
            engine::ReadField(j, "tutorialDescription", entry.tutorialDescription);
            read.push_back(std::move(entry));
        }
        where.clear();
        // Surplus entries have failed by now, as no section number matches their index, so this
        // catches a list that stops early. `where` was emptied because no single entry is to
        // blame.
        if (read.size() != kSectionNames.size()) throw ContentError("the list does not hold one entry per section");
    } catch (const std::exception& e) {
        return engine::LoadResult::Failure(path, where, path + ": " + (where.empty() ? "" : where + ": ") + e.what());
    }
    entries = std::move(read);
    return engine::LoadResult::Success();
}

}  // namespace game
