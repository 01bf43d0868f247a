/*
 * Fills the detail card for one caddie: portrait, stats, XP bar, ability rows and two action
 * buttons. Init stores the callbacks and the base price and leaves the card hidden; SetNewCaddie
 * then shows it and wires both buttons to the caddie's current state. Hiring and room changes are
 * handed to the stored callbacks, while the permanent unlock is carried out here and then rewires
 * the buttons. The button handlers keep a raw pointer to the caddie, so it must stay alive for as
 * long as they can be pressed.
 */
#include "game/town/CaddieMoreInfoUI.h"

#include "game/battle/BattleWeapon.h"
#include "game/battle/NormalAbility.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/FriendlyStatUIDisplay.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/town/CaddieStats.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/ItemPicture.h"

namespace game {

namespace {
// The search resumes after the inserted text, so a replacement that contains the searched word is
// not replaced again.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
// Empty text hides the label, which is how callers show an action that has no price.
void Cost(DynamicCurrencyText* label, const std::string& text, engine::Color color) {
    if (!label) return;
    label->gameObject()->SetActive(!text.empty());
    if (!text.empty()) label->SetCostAndColor(text, color);
}
void Caption(engine::Text* t, const char* text) {
    if (t) t->SetText(text);
}
// Old listeners are cleared first because the buttons are reused; otherwise a press would also run
// the action of the caddie shown before.
void Action(engine::Button* b, std::function<void()> fn, bool usable) {
    if (!b) return;
    b->onClick.RemoveAllListeners();
    if (fn) b->onClick.AddListener(std::move(fn));
    b->SetInteractable(usable);
}
PlayerInventoryManager* Wallet() { return PlayerInventoryManager::Instance(); }
// Scales the level's entry by the tree's multiplier and drops the fraction: 50 at 1.5 gives 75. A
// caddie without a tree uses 1, and a level beyond the table gives 0.
int64_t XPNeeded(const CaddieObject& c) {
    const auto& needs = LevelXPValues::CaddieXPValues();
    const auto level = static_cast<size_t>(c.caddieLevel);
    const float multiplier = c.Tree ? c.Tree->XPMultiplier : 1.0f;
    return level < needs.size() ? static_cast<int64_t>(multiplier * static_cast<float>(needs[level])) : 0;
}
}  // namespace

void CaddieMoreInfoAbilityUI::Init(const NormalAbility& ability, const std::string& weaponElementalType) {
    gameObject()->SetActive(true);
    if (auto* t = AbilityName.get()) t->SetText(ability.AbilityName);
    // Only a PlayerAbility carries a sprite; other abilities pass an empty one to the picture.
    const auto* own = dynamic_cast<const PlayerAbility*>(&ability);
    ShowItemPicture(AbilityImageRef.get(), {own ? own->AbilitySprite : std::string(), engine::Color::white(), ""}, PictureSlot::WEAPON_ABILITY);
    std::string description = ability.AbilityDescription;
    // For an elemental ability the placeholder becomes the weapon's element and a space, such as
    // "Fire "; for others it is cut out.
    ReplaceAll(description, ELEMENT_WORD, ability.isElemental ? weaponElementalType + " " : "");
    if (auto* t = AbilityDescription.get()) t->SetText(description);
    if (auto* t = AbilityManaCost.get()) t->SetText("Mana Cost: " + std::to_string(ability.ManaCost));
    // Puts a reused row back on its name side, whichever side it was left on.
    if (AbilityNameAndMana && AbilityDesc) {
        AbilityNameAndMana->SetActive(true);
        AbilityDesc->SetActive(false);
    }
}

// The name panel's own active flag is the state, so the two panels stay opposite without a
// separate variable.
void CaddieMoreInfoAbilityUI::ToggleDescriptionAndName() {
    if (!AbilityNameAndMana || !AbilityDesc) return;
    const bool showName = !AbilityNameAndMana->activeSelf();
    AbilityNameAndMana->SetActive(showName);
    AbilityDesc->SetActive(!showName);
}

void CaddieMoreInfoUI::Init(AddCallback addCallback, ExitCallback exit, RemoveCallback remove, RoomCallback addRoom,
                            RoomCallback removeRoom, int tempCaddiePrice) {
    addtoPartyCallback = std::move(addCallback);
    exitTheUI = std::move(exit);
    removeFromPartyCallBack = std::move(remove);
    addToARoom = std::move(addRoom);
    removeFromARoom = std::move(removeRoom);
    caddiePrice = tempCaddiePrice;
    if (auto* b = ExitButton.get()) {
        b->onClick.RemoveAllListeners();
        // Reads exitTheUI at the time of the press, so the handler follows whatever callback is
        // stored then.
        b->onClick.AddListener([this] {
            if (exitTheUI) exitTheUI(nullptr, nullptr);
        });
    }
    gameObject()->SetActive(false);
}

int CaddieMoreInfoUI::HirePrice(const CaddieObject& eo) const {
    if (!eo.isPermPurchased) return caddiePrice;
    return static_cast<int>(static_cast<float>(caddiePrice) - eo.pricePercentOff * static_cast<float>(caddiePrice));
}

void CaddieMoreInfoUI::UpdateMoney() {
    if (auto* t = goldText.get()) t->SetText(HelperFunctions::FormatNumber(Wallet()->GetGold()));
}

void CaddieMoreInfoUI::TogglePermPurchasedUI(CaddieObject* eo, bool isTutorial) {
    engine::Text* level = CaddieLvl.get();
    if (!level) return;
    // Hides the label's parent where there is one, so whatever shares that row disappears with it.
    engine::GameObject* row = level->gameObject()->parent() ? level->gameObject()->parent() : level->gameObject();
    const bool show = eo && eo->isPermPurchased && !isTutorial;
    row->SetActive(show);
    if (show) level->SetText("Lvl. " + std::to_string(eo->caddieLevel));
}

void CaddieMoreInfoUI::ShowXPBar(bool on) {
    if (auto* bar = XPBar.get()) bar->gameObject()->SetActive(on);
}

// The first call sets the bar to zero, and the second animates it to the caddie's progress. A
// maxed caddie stops after the first, and so does a bar that is not active in the hierarchy, which
// is why ShowXPBar has to run earlier.
void CaddieMoreInfoUI::StartXPAnimation(CaddieObject* co) {
    XPLoadingBarUI* bar = XPBar.get();
    if (!bar || !co) return;
    const bool maxed = co->caddieLevel >= CaddieObject::MAX_LEVEL;
    bar->StartXPMovementAnimation(co->caddieLevel, 0, 0, maxed);
    if (!maxed && bar->gameObject()->activeInHierarchy()) bar->StartXPMovementAnimation(co->caddieLevel, co->numberOfBattlesSurvived, XPNeeded(*co), false);
}

// Offers hiring for a caddie off the team and removal for one on it. The tutorial shows the hiring
// side either way, with its own price.
void CaddieMoreInfoUI::SetLeftButton(CaddieObject* eo, bool spaceOnTeam, bool isTutorial) {
    const int price = HirePrice(*eo);
    if (!eo->isOnTeam || isTutorial) {
        Caption(LeftButtonText.get(), TempAdd);
        const int shown = isTutorial ? tutorialCaddieCost : price;
        Cost(leftText.get(), COST_MINUS + HelperFunctions::FormatNumber(shown), GameColors::LOSE_CURRENCY);
        // The tutorial's hire is a lesson paid from no one's purse: a room in its party is enough.
        Action(LeftButton.get(), [this] {
            if (addtoPartyCallback) addtoPartyCallback();
        }, spaceOnTeam && (isTutorial || Wallet()->HasEnoughGold(shown)));
        return;
    }
    Caption(LeftButtonText.get(), RemoveFromTeam);
    // A price of zero or less hides the label instead of showing a refund of 0.
    Cost(leftText.get(), price <= 0 ? "" : COST_PLUS + HelperFunctions::FormatNumber(price), GameColors::GAIN_CURRENCY);
    Action(LeftButton.get(), [this, eo] {
        if (removeFromPartyCallBack) removeFromPartyCallBack(-1, eo);
        if (exitTheUI) exitTheUI(nullptr, nullptr);
    }, true);
}

void CaddieMoreInfoUI::SetNewCaddie(CaddieObject* eo, bool hasRoom, bool spaceOnTeam, bool isTutorial) {
    if (!eo) return;
    tutorial_ = isTutorial;
    // Kept so that UnlockPermOnclickReset can rebuild the left button later with the same
    // conditions.
    spaceOnTeam_ = spaceOnTeam;
    gameObject()->SetActive(true);
    if (auto* t = CaddieQuoteText.get()) t->SetText(eo->caddieQuote);
    UpdateMoney();
    if (auto* outline = characterOutline.get(); outline && eo->EntityWeapon) {
        const auto& colors = GameColors::RARITY_OUTLINES();
        const auto r = static_cast<size_t>(eo->EntityWeapon->Rarity);
        // Without a weapon, or with a rarity beyond the palette, the outline keeps its earlier
        // colour.
        if (r < colors.size()) outline->SetColor(colors[r]);
    }
    if (auto* t = CaddieName.get()) t->SetText(eo->EntityName);
    if (auto* body = CaddieImage.get()) body->InitFriendlyBody(eo, false, Wallet()->GetShowCosmetics(), false);
    TogglePermPurchasedUI(eo, isTutorial);
    if (auto* stats = statUI.get()) stats->SetNewStats(CaddieShownStats(*eo));
    ShowXPBar(eo->isPermPurchased);
    if (eo->isPermPurchased) StartXPAnimation(eo);
    // Tested before isPermPurchased, because an unlocked caddie already in a room would match that
    // branch too and be offered a room again.
    if (eo->isInRoom) {
        Caption(RightButtonText.get(), RemoveFromRoom);
        Cost(rightText.get(), "", {});
        Action(RightButton.get(), [this, eo] {
            if (removeFromARoom) removeFromARoom(eo);
        }, true);
    } else if (eo->isPermPurchased) {
        Caption(RightButtonText.get(), AddToRoom);
        Cost(rightText.get(), "", {});
        Action(RightButton.get(), [this, eo] {
            if (addToARoom) addToARoom(eo);
        }, hasRoom);
    } else {
        const int contract = CaddieManager::Instance()->GetCurrentPermPurchasePrice();
        Caption(RightButtonText.get(), PermUnlock);
        Cost(rightText.get(), COST_MINUS + HelperFunctions::FormatNumber(contract), GameColors::LOSE_CURRENCY);
        // hasRoom is carried along because the unlock turns this button into the add-to-room
        // button, which needs it.
        Action(RightButton.get(), [this, eo, hasRoom] { UnlockPermOnclickReset(eo, hasRoom); }, Wallet()->HasEnoughGold(contract));
    }
    SetLeftButton(eo, spaceOnTeam, isTutorial);
    // Hides the rows first, since the previous caddie may have filled more of them than this one
    // will.
    for (auto& row : AbilityInfoUI)
        if (row) row->gameObject()->SetActive(false);
    numberOfActiveAbilities = 0;
    if (const BattleWeapon* weapon = eo->GetBattleWeapon()) {
        const std::string element = weapon->GetLeadingElementType();
        for (const auto& entry : weapon->Abilities) {
            // Null abilities take up no row, and abilities beyond the available rows are dropped:
            // with 4 rows, a fifth is not shown.
            if (!entry.Ability || static_cast<size_t>(numberOfActiveAbilities) >= AbilityInfoUI.size()) continue;
            if (auto* row = AbilityInfoUI[static_cast<size_t>(numberOfActiveAbilities)].get()) row->Init(*entry.Ability, element);
            ++numberOfActiveAbilities;
        }
    }
    UpdateMoney();
    if (auto* scroll = ScrollRectRef.get()) scroll->SetNormalizedPosition({0, 1});
}

// Hides the rows counted by SetNewCaddie and zeroes the count, so a second call finds no rows to
// hide.
void CaddieMoreInfoUI::CleanUp() {
    for (int i = 0; i < numberOfActiveAbilities && static_cast<size_t>(i) < AbilityInfoUI.size(); ++i)
        if (auto* row = AbilityInfoUI[static_cast<size_t>(i)].get()) row->gameObject()->SetActive(false);
    numberOfActiveAbilities = 0;
    gameObject()->SetActive(false);
}

void CaddieMoreInfoUI::UnlockCaddie(CaddieObject* eo) {
    if (eo) eo->isPermPurchased = true;
}

void CaddieMoreInfoUI::UnlockPermOnclickReset(CaddieObject* eo, bool isInteractable) {
    // The price is read again at the press, so the check and the payment use the current value
    // rather than the one on the label.
    const int price = CaddieManager::Instance()->GetCurrentPermPurchasePrice();
    // A second tap, or one the button should not have let through, signs and pays nothing.
    if (!eo || eo->isPermPurchased || !Wallet()->HasEnoughGold(price)) return;
    Wallet()->DecreaseGold(price);
    UpdateMoney();
    PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::CADDIE_LEVELS_EARNED, 1, true);
    CaddieManager::Instance()->IncreasePermPurchase();
    ShowXPBar(true);
    // The flag must be set before the level row, the XP bar and the left button are refreshed:
    // TogglePermPurchasedUI hides the level without it, and HirePrice gives no discount.
    UnlockCaddie(eo);
    TogglePermPurchasedUI(eo, tutorial_);
    // Runs before the animation, whose XP target depends on the caddie's Tree.
    eo->LoadCaddieTreeData();
    StartXPAnimation(eo);
    Caption(RightButtonText.get(), AddToRoom);
    Cost(rightText.get(), "", {});
    Action(RightButton.get(), [this, eo] {
        if (addToARoom) addToARoom(eo);
    }, isInteractable);
    // Rebuilt because the unlock changes HirePrice, and with it the amount shown and whether the
    // player can afford it.
    SetLeftButton(eo, spaceOnTeam_, tutorial_);
    if (auto* t = CaddieQuoteText.get()) t->SetText(eo->caddieQuote);
}

}  // namespace game
