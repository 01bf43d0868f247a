/*
 * Assembles the new-game scene: the event manager and catalogue first, then the canvas with the
 * creator screen, then a save manager whose one row points at the writer component. The writer and
 * the creator are tied both ways, since Continue calls the writer and the writer holds the
 * creator. The save manager and the creator screen are switched on last, after those references
 * are set.
 */
#include "game/scenes/CharacterCreatorScene.h"

#include "engine/ui/Canvas.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/CharacterCreator.h"
#include "game/character/CharacterCreatorSaveLoad.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/items/ItemReferenceManager.h"
#include "game/live/NotificationManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/CharacterCreatorBuilder.h"
#include "game/scenes/ErrorCatcherBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

using engine::Color;
using engine::GameObject;
using namespace scene_widgets;

namespace {

constexpr Color BACK{0.12f, 0.18f, 0.26f, 1.0f};

}  // namespace

void BuildCharacterCreatorScene(engine::Scene&) {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject* catalogue = GameObject::Create("Catalogue");
    catalogue->AddComponent<ItemReferenceManager>();
    catalogue->AddComponent<CaddieManager>();

    GameObject* canvas = OverlayCanvas("Creator Canvas");
    GameObject* back = FullPanel("Background", canvas);
    Fill(back, BACK);
    GameObject* heading = Panel("Heading", canvas, {0.5f, 1.0f}, {0, -40}, {1000, 100});
    Label(heading, "Make your character", FONT * 1.6f)->SetColor(GameColors::BUTTON_SELECTED);

    GameObject* writerObj = GameObject::Create("New Game");
    // Made before the screen because the Continue action captures this pointer. The creator does
    // not exist yet, so the writer receives it right after Build returns.
    auto* writer = writerObj->AddComponent<CharacterCreatorSaveLoad>();
    // Continue writes the new game from what the player last saw.
    CharacterCreator* creator = character_creator_screen::Build(canvas, true, {"Continue", [writer] { writer->ContinueButton(); }, {}});
    writer->creator = creator;

    GameObject* saves = GameObject::Create("Save Manager");
    // Kept inactive until its row is in the list and the error catcher has been built for it.
    saves->SetActive(false);
    auto* manager = saves->AddComponent<SaveLoadManager>();
    // Read only: nothing of a half-made character is written until continue.
    SaveData row;
    row.ScriptToSaveLoadTo = writer;
    row.FolderName = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
    row.FileName = SaveLoadFileNames::PLAYER_SAVE_DATA;
    row.shouldSaveData = false;
    manager->AllSceneSaveLoadData.push_back(row);
    error_catcher::Build(manager);
    GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    saves->SetActive(true);
    // Build returns the screen inactive, so without this line the player would see only the
    // background and heading.
    creator->gameObject()->SetActive(true);
}

}  // namespace game
