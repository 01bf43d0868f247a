#pragma once
// The Play entrance of the golf cart until the course-selection map takes its place: it offers the
// first course, normal difficulty, all 18 holes, golf and battle, shows the energy price, and writes
// the run record when the town leaves for the run.
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/live/EnergyManager.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class TownManagerScript;

class TownCourseEntrance : public RequiresSaveLoad, public EnergyCourseSource {
public:
    engine::Ref<TownManagerScript> hub;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Button> PlayButton;
    int activeCourse = 0;
    /// Play was pressed: the next save of the town writes the run record.
    bool runChosen = false;

    int currentMaxCourseUnlocked() const override { return 0; }
    bool isHardcore() const override { return false; }
    bool UnderParredCurrentCourse() const override { return false; }

    /// The play control.
    void Play();

    void Load(SaveLoadFolderNames, SaveLoadFileNames) override {}
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) override { return std::nullopt; }
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

protected:
    void Update() override;
};

}  // namespace game
