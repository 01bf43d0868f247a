/*
 * Fills one item slot from an item definition and the level, count and flags that go with it.
 * `SetNewItemInfo` repaints the whole slot, while the count methods later change only the number.
 * Both routes store `itemCount` first and let `UpdateItemCountText` draw it. The pips are drawn by
 * `CleanUp` from the stored level and equippable flag, so those two fields have to be set before
 * its final call. A widget reference that is not set skips just its own part of the slot.
 */
#include "game/items/ui/DisplayItemInfo.h"

#include <algorithm>
#include <string>

#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemReferenceManager.h"

namespace game {

namespace {

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// A rarity number with no entry in the colour list gives white instead of reading outside the
// list.
engine::Color ColorAt(const std::vector<engine::Color>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return engine::Color::white();
    return list[static_cast<size_t>(index)];
}

}  // namespace

void DisplayItemInfo::SetNewItemInfo(const game::Item* item, int level, int64_t count, bool isEquipped, int prestigeCnt) {
    CleanUp(false, 0);
    gameObject()->SetActive(true);
    if (engine::Text* prestige = PrestigeCount.get()) {
        prestige->SetText(std::to_string(prestigeCnt));
        if (engine::Transform* badge = prestige->transform()->parent()) badge->gameObject()->SetActive(prestigeCnt != 0);
    }
    itemReference = item;
    if (engine::Image* picture = Item.get()) {
        engine::Color tint = engine::Color::white();
        if (const auto* gloves = dynamic_cast<const Gloves*>(item)) tint = gloves->GlovesColor;
        if (item) {
            ShowItemPicture(picture, item->ItemSprite, PictureSlotOf(*item), ItemLabel.get(), tint);
        } else {
            picture->SetSprite(nullptr);
            if (ItemLabel) ItemLabel->SetText("");
        }
    }
    itemCount = count;
    UpdateItemCountText(isEquipped);
    itemLevel = level;
    isEquippableItem = item && ItemReferenceManager::Instance()->IsEquippable(item->TypeOfItem);
    const int rarity = item ? static_cast<int>(item->Rarity) : 0;
    if (RarityOutline) RarityOutline->SetColor(ColorAt(GameColors::RARITY_OUTLINES(), rarity));
    if (RarityBackground) RarityBackground->SetColor(ColorAt(GameColors::RARITY_BACKGROUNDS(), rarity));
    // A cosmetic passes 0, since its rarity number would otherwise be taken as a number of pips.
    CleanUp(true, item && item->Rarity == Rarities::COSMETIC ? 0 : rarity);
    OnNewItem();
}

void DisplayItemInfo::SetCount(int64_t amount, bool isEquipped) {
    itemCount = amount;
    UpdateItemCountText(isEquipped);
}

// Passing false redraws the slot as not equipped, so a number replaces any "E" shown before.
void DisplayItemInfo::IncreaseCount(int64_t n) { SetCount(itemCount + n, false); }

void DisplayItemInfo::DecreaseCount(int64_t n) { SetCount(itemCount - n, false); }

void DisplayItemInfo::UpdateItemCountText(bool isEquipped) {
    engine::Text* text = ItemCountText.get();
    if (!text) return;
    text->SetText(isEquipped ? EQUIPPED_TEXT : HelperFunctions::FormatNumber(itemCount));
    // A single item shows no number; the text appears from 2 upwards, or for the equipped mark.
    Show(text, itemCount > 1 || isEquipped);
}

void DisplayItemInfo::SetLockIcon(bool isLocked) {
    if (lockIcon) lockIcon->SetActive(isLocked);
}

void DisplayItemInfo::SetAtAGlanceSprite(int index, bool isPositive) {
    float startAlpha = 0.0f;
    if (index != -1) {
        startAlpha = 1.0f;
        if (atAGlanceInfo && index >= 0 && index < static_cast<int>(AtAGlanceSprites.size()))
            atAGlanceInfo->SetSprite(AtAGlanceSprites[static_cast<size_t>(index)]);
    }
    if (atAGlanceAnimation) atAGlanceAnimation->SetAnimationParams(startAlpha, isPositive);
}

// Rarity sets how many pips show and `itemLevel` how many of those are filled. For equipment of
// rarity 3 at level 1, pips 0 to 2 show, only pip 0 is filled and pip 3 is hidden.
void DisplayItemInfo::CleanUp(bool toggle, int rarity) {
    const int shown = std::min(rarity, LEVEL_PIP_COUNT);
    for (int k = 0; k < static_cast<int>(ItemLevelUI.size()) && k < LEVEL_PIP_COUNT; ++k) {
        engine::Image* pip = ItemLevelUI[static_cast<size_t>(k)].get();
        if (!pip) continue;
        if (k < shown) {
            Show(pip, toggle && isEquippableItem);
            pip->SetColor(k < itemLevel ? PIP_FILLED : PIP_EMPTY);
        } else {
            Show(pip, false);
        }
    }
}

}  // namespace game
