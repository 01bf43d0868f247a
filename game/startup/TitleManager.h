#pragma once
// The title: reads the tutorial progress and the in-session record, repairs or refuses saves of
// other versions, and loads the scene the player belongs in through the loading overlay.
#include <string>

#include "engine/core/Core.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class TitleManager : public RequiresSaveLoad {
public:
    /// Whether the tutorial scenes run their sections. When off, an unfinished tutorial that has
    /// reached them stays pending in its record and the player starts in the town instead.
    static constexpr bool TUTORIAL_PLAYABLE = true;

    std::string sceneToLoad;
    bool isTutorialCompleted = false;
    bool hasActiveSession = false;
    bool newerSaveData = false;
    engine::Ref<engine::GameObject> WarningBlock;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames, SaveLoadFileNames, bool) override {}
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) override { return std::nullopt; }
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

    /// Repairs or refuses the saves written by version `currentVersion`.
    void VerifySaveData(const std::string& currentVersion);
    /// The scene the title sends the player to ("" while the newer-save warning shows).
    std::string Destination() const;

protected:
    void Start() override;
};

}  // namespace game
