#include "game/tutorial/TutorialFixerScript.h"

#include <string>

#include "game/caddies/CaddieObject.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/town/AfterActionReportUI.h"
#include "game/tutorial/TutorialEnums.h"

namespace game {

namespace {

constexpr int SLOTS = AllGameConstants::NUMBER_OF_EQUIP_SLOTS;

}  // namespace

void TutorialFixerScript::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::TUTORIAL_PROGRESSION_EVENT, &TutorialFixerScript::OpenPotionLesson},
                                      {AllGameEvents::DISPLAY_GOLD_XP, &TutorialFixerScript::CloseLessonHint}});
}

void TutorialFixerScript::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::TUTORIAL_PROGRESSION_EVENT, &TutorialFixerScript::OpenPotionLesson},
                                       {AllGameEvents::DISPLAY_GOLD_XP, &TutorialFixerScript::CloseLessonHint}});
}

void TutorialFixerScript::Start() {
    if (cathAbility) {
        cathAbility->ready = true;
        cathAbility->abilityActive = false;
    }
    EmptyThePlayersSlots();
    ShowTheTutorialParty();
}

void TutorialFixerScript::EmptyThePlayersSlots() {
    if (!player) return;
    const std::vector<EquippableItems*>& empty = ItemReferenceManager::Instance()->EmptyItems;
    // In slot order: weapon, helmet, body armour, gloves, ring, necklace, golf cart, ball; rings
    // and necklaces have no place on the asset.
    EquippableItems** worn[SLOTS] = {&player->EntityWeapon, &player->Helmet, &player->BodyArmor, &player->Gloves,
                                     nullptr, nullptr, &player->Cart, &player->Ball};
    EquippableItems** looks[SLOTS] = {&player->WeaponCosmetic, &player->HelmetCosmetic, &player->BodyArmorCosmetic,
                                      &player->GlovesCosmetic, nullptr, nullptr, &player->GolfCartCosmetic, &player->BallCosmetic};
    for (int slot = 0; slot < SLOTS; ++slot) {
        EquippableItems* item = slot < static_cast<int>(empty.size()) ? empty[static_cast<size_t>(slot)] : nullptr;
        if (worn[slot]) *worn[slot] = item;
        if (looks[slot]) *looks[slot] = item;
    }
}

void TutorialFixerScript::ShowTheTutorialParty() {
    if (CaddieScript.size() < static_cast<size_t>(REPORT_CARDS)) return;
    for (const auto& card : CaddieScript)
        if (!card) return;
    // The player's card keeps the levels the report gave it, from the run's start to its end:
    // the lesson's fights do level the player, and no player is ever at level 0.
    const auto* report = CaddieScript[0]->gameObject()->GetComponentInParent<AfterActionXPScript>(true);
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    const int reached = report ? report->newPlayerLevel : inventory->GetPlayerLevel();
    CaddieScript[0]->InitPlayerCard(player, report ? report->oldPlayerLevel : reached, reached, inventory->GetPlayerXP());
    if (cath) {
        CaddieScript[1]->InitCaddieCard(*cath, cath->caddieLevel, cath->caddieLevel);
        if (CaddieScript[1]->XPBar) CaddieScript[1]->XPBar->gameObject()->SetActive(false);
    } else {
        CaddieScript[1]->InitEmpty();
    }
    CaddieScript[2]->InitEmpty();
    CaddieScript[3]->InitEmpty();
}

void TutorialFixerScript::OpenPotionLesson(const EventPayload& eventData) {
    if (!eventData || *eventData != std::to_string(static_cast<int>(TutorialEventParamaters::ENEMY_ATTACKS))) return;
    if (UsePotionOnCathArea) UsePotionOnCathArea->SetActive(true);
    if (PotionButton) PotionButton->SetInteractable(true);
}

void TutorialFixerScript::CloseLessonHint(const EventPayload&) {
    // A fight won without the potions leaves nothing to drink for: the hint would stand over the
    // earnings, pointing at a button behind them.
    if (UsePotionOnCathArea) UsePotionOnCathArea->SetActive(false);
}

}  // namespace game
