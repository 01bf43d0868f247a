#pragma once
// The item tooltip of a screen: the item's name in its rarity's colour, and either its rarity,
// type, tier and four base stats (the equipment view), the count the player owns (the count view)
// or its description (the description view). It attaches to the tapped slot, draws on the top
// canvas, keeps itself on screen, and a tap outside closes it and goes on to the button under it.
//
// Hosts read the "ItemDescription" payload with `ReadEvent` and call `SetPanelData` or close it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/ItemEnums.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

class Item;
class HiddenStatDisplayListManager;
class SetDescriptionUI;
class MythicDescriptionUI;
class RewardItemObject;

class ItemDescriptionPanelFiller : public engine::Component {
public:
    /// The full-screen tap catcher's side, in canvas units.
    static constexpr float EXIT_CATCHER_SIZE = 5000.0f;
    /// The screens' texts are drawn for the phone screen, over twice the panel's own; at this scale it reads like them.
    static constexpr float TOOLTIP_SCALE = 2.2f;
    /// Passes of the layout rebuild after filling, so nested automatic layouts settle.
    static constexpr int LAYOUT_PASSES = 6;
    static constexpr const char* EXIT_LAYER_TAG = "ExitLayer";

    engine::Ref<engine::Text> itemName, itemRarity, itemType, itemTier;
    engine::Ref<engine::Text> itemDamageBoost, itemHealthBoost, itemManaBoost, itemManaRegenBoost;
    engine::Ref<engine::Text> itemAmountRemaining, itemDescription;
    /// The item's picture (placeholder art: its flat colour with its short label).
    engine::Ref<engine::Image> itemImageReference;
    engine::Ref<engine::Text> itemImageLabel;
    engine::Ref<engine::RectTransform> localRect;
    engine::Ref<engine::GameObject> ExitUI;
    engine::Ref<engine::GameObject> StatPanel, ExtraInformationTexts, RemainingText, DescriptionPanel, randomRewardSymbol;
    engine::Ref<HiddenStatDisplayListManager> HiddenStatManager;
    engine::Ref<SetDescriptionUI> SetDescriptionManager;
    engine::Ref<MythicDescriptionUI> MythicDescriptionManager;
    /// The column holding the three special sub-panels, under the stats.
    engine::Ref<engine::RectTransform> specialTexts;
    /// The panel's height without the special texts.
    float baseHeight = 0.0f;
    /// Canvases a closing tap may be passed to, in order, after the one the tooltip opened on.
    std::vector<engine::Ref<engine::GraphicRaycaster>> OtherCanvasesToCheck;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    float offset = 0.0f;

    void SetPanelData(engine::RectTransform* rect, const Item* item, const std::string& remaining, ItemBuildPaths path,
                      int itemLevel, int courseIndexOffset, bool hasOffset);
    /// Fills and places the panel for a reward definition: its name, description and picture, with
    /// the random mark when the reward is drawn from a list.
    void SetItemRewardData(engine::RectTransform* rect, const RewardItemObject& obj);
    void ShowEquippableItem(bool show, bool showBaseStats, bool showHiddenStats, bool showMythicDescription,
                            bool showSetDescription);
    /// Closes the panel; a close by a tap outside passes the tap on to the button under it.
    void HideItemDescription(bool globalClose);
    /// Presses the first suitable button under the pointer on that canvas; false when none.
    bool CheckCanvasForHit(engine::GraphicRaycaster* caster);
    /// The panel's width after the last fill.
    float width() const;

    /// The host side of "ItemDescription" for screens that show what the player owns (the course
    /// map, the after-action report): gems show the gem balance, consumables and catalogued
    /// materials the count owned, other materials their description, everything else the
    /// equipment view. A payload without rectangle or item closes the panel.
    void ShowOwnedItem(const std::string& payload);
    /// The amount text `ShowOwnedItem` passes for an item.
    static std::string OwnedAmountText(const Item& item);

    /// Reads an "ItemDescription" payload: the rectangle found among the live objects, the item
    /// in the catalogue. None when the text is not a payload.
    static std::optional<ShowItemDescriptionEvent> ReadEvent(const std::string& json);

    /// Makes the panel (hidden) and its tap catcher under `parent`.
    /// `scale` enlarges the whole panel, for screens whose own texts are drawn much larger.
    static ItemDescriptionPanelFiller* Build(engine::GameObject* parent, float scale = 1.0f);

private:
    void FillEquipment(const Item& item, ItemBuildPaths path, int itemLevel, int courseIndexOffset);
    void FillCount(const Item& item, const std::string& remaining);
    void Place(engine::RectTransform* rect, bool hasOffset);
    void SetWidth(float w);
    /// Grows the panel to hold the special texts that show, below the stats when they show.
    void FitSpecialTexts(bool belowStats);
    engine::Routine KeepOnScreen();

    struct Filled {
        const Item* item;
        std::string remaining;
        ItemBuildPaths path;
        int level, courseIndexOffset;
        bool operator==(const Filled&) const = default;
    };
    std::optional<Filled> filled_;
    engine::CoroutineHandle correctPosition_;
};

}  // namespace game
