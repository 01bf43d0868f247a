/*
 * Turns the look chosen in the creator into the first player and tutorial records and stores them
 * through the typed SaveLoad templates. Saving, the bug-report data and the debug print build
 * their records afresh with the same two builders, so they hold new-game values, not what is on
 * disk. Save returns nothing: it leaves its outcome in saved_, which ContinueButton has to read
 * before the next Save overwrites it.
 */
#include "game/character/CharacterCreatorSaveLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/CharacterCreator.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/persistence/SaveLoad.h"

namespace game {

namespace {

using F = SaveLoadFileNames;

}  // namespace

void CharacterCreatorSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file != F::PLAYER_SAVE_DATA) return;
    // With no readable record a default one stands in, so the player is then given the default
    // look instead of keeping the present one.
    PlayerSaveLoad record = SaveLoad<PlayerSaveLoad>::Load(folder, file).value_or(PlayerSaveLoad{});
    if (auto* player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference))
        player->SetPlayerBodyCosmetics(record.PlayerBodyCosmetics);
}

// Another file kind writes nothing and leaves saved_ as the previous call set it.
void CharacterCreatorSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    if (file == F::PLAYER_SAVE_DATA) saved_ = SaveLoad<PlayerSaveLoad>::Save(SavePlayerData(), folder, file);
    if (file == F::TUTORIAL_PROGRESS_DATA) saved_ = SaveLoad<TutorialSaveData>::Save(SaveTutorialData(), folder, file);
}

std::optional<ByteBuffer> CharacterCreatorSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file == F::PLAYER_SAVE_DATA) return SaveLoad<PlayerSaveLoad>::ConfigureBugReportData(SavePlayerData());
    if (file == F::TUTORIAL_PROGRESS_DATA) return SaveLoad<TutorialSaveData>::ConfigureBugReportData(SaveTutorialData());
    return std::nullopt;
}

void CharacterCreatorSaveLoad::PrintCurrentSaveData() {
    SaveLoad<TutorialSaveData>::PrintEncryptedData(SaveTutorialData());
    SaveLoad<PlayerSaveLoad>::PrintEncryptedData(SavePlayerData());
}

PlayerSaveLoad CharacterCreatorSaveLoad::SavePlayerData() const {
    // The fresh record with the starting weapon and armour (marked as seen) and a new identifier.
    PlayerSaveLoad record = PlayerInventoryManager::NewPlayerRecord();
    record.playerGold = STARTING_GOLD;
    record.PlayerBodyCosmetics = creator ? creator->SaveCharacterData() : CosmeticCreatorSaveLoad{};
    return record;
}

TutorialSaveData CharacterCreatorSaveLoad::SaveTutorialData() const {
    TutorialSaveData record;
    record.tutorialIsCompleted = false;
    record.tutorialSceneName = TUTORIAL_START_SCENE;
    return record;
}

bool CharacterCreatorSaveLoad::ContinueButton() {
    constexpr auto PERSISTENT = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
    Save(PERSISTENT, F::PLAYER_SAVE_DATA, false);
    if (!saved_) {
        engine::Debug::LogError("Error: the new character could not be saved; nothing was started");
        return false;
    }
    // If this write fails, the player record is already stored; pressing again builds and writes a
    // new one, with another identifier, before retrying this.
    Save(PERSISTENT, F::TUTORIAL_PROGRESS_DATA, false);
    if (!saved_) {
        engine::Debug::LogError("Error: the tutorial progress of the new character could not be saved; nothing was started");
        return false;
    }
    engine::Engine::Current().scenes().LoadSceneAsync(NEXT_SCENE);
    return true;
}

}  // namespace game
