#pragma once
// The new-game writer of "CharacterCreatorScene": on continue it writes the first player record
// (starting weapon and armour, starting gold, a new save identifier, the chosen body look) and the
// tutorial progress that sends the next start to the tutorial, then goes back to the title.
//
// The player record is written first: a quit between the two writes then leaves no tutorial
// record, so the next start opens the creator again instead of a tutorial with no player.
#include <string>

#include "game/items/PlayerSaveRecords.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/persistence/TutorialSaveData.h"

namespace game {

class CharacterCreator;

class CharacterCreatorSaveLoad : public RequiresSaveLoad {
public:
    static constexpr int64_t STARTING_GOLD = 900;
    static constexpr const char* TUTORIAL_START_SCENE = "HomeTownTutorial";
    static constexpr const char* NEXT_SCENE = "TitleScene";

    /// The scene's creator; none writes the default body look.
    CharacterCreator* creator = nullptr;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    /// Writes locally even when asked for a cloud save.
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

    /// A new player record each call (so each has its own save identifier).
    PlayerSaveLoad SavePlayerData() const;
    TutorialSaveData SaveTutorialData() const;
    /// Writes both files into the persistent folder and loads the title; a failed write stays here
    /// (the player can press again) and loads nothing.
    bool ContinueButton();

private:
    bool saved_ = false;
};

}  // namespace game
