/*
 * Fills, sizes and places a tooltip for an item or a reward, and hands a closing tap on to a
 * button beneath it. ReadEvent turns the event's JSON into pointers, and SetPanelData then uses
 * the `remaining` text to choose between the equipment fill and the count or description fill.
 * Place runs after the fill, because it lays out the finished contents and starts the coroutine
 * that corrects the position a frame later. filled_ remembers the last item request, so a repeat
 * skips the fill; showing a reward clears it.
 */
#include "game/items/ui/ItemDescriptionPanelFiller.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/RewardItemObject.h"
#include "game/items/ui/HiddenStatDisplayListManager.h"
#include "game/items/ui/HiddenStatTexts.h"
#include "game/items/ui/SetDescriptionUI.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

namespace C = AllGameConstants;
// Where the special texts start: under the stats, or under the name block when there are none.
constexpr float SPECIAL_TOP_BELOW_STATS = 320.0f;
// Both tops follow the layout in Build: the stats begin at 150 and are 160 tall, so they end at
// 310, and 320 leaves a gap of 10. Without stats the special texts start at 150, where the stats
// would have been.
constexpr float SPECIAL_TOP = 150.0f;
constexpr float SPECIAL_MARGIN = 10.0f;
using engine::Color;
using engine::GameObject;

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

Color RarityColour(Rarities r) {
    const auto& colours = GameColors::RARITY_OUTLINES();
    const auto i = static_cast<size_t>(r);
    // A rarity beyond the colour table gets white instead of an out-of-range read.
    return i < colours.size() ? colours[i] : Color::white();
}

// The cast drops the fraction, so 12.9 is formatted as 12.
std::string Whole(float v) { return HelperFunctions::FormatNumber(static_cast<int64_t>(v)); }

}  // namespace

float ItemDescriptionPanelFiller::width() const { return localRect ? localRect->sizeDelta().x : C::ITEM_DESCRIPTION_WIDTH_NORMAL; }

void ItemDescriptionPanelFiller::SetWidth(float w) {
    if (localRect) localRect->SetSizeDelta({w, localRect->sizeDelta().y});
}

// `show` swaps the rarity, type and tier block for the amount text, which overlaps it in the
// layout, so exactly one of the two is on. The other flags are independent. The height is fitted
// last, so that it is measured with the final choice of visible parts.
void ItemDescriptionPanelFiller::ShowEquippableItem(bool show, bool showBaseStats, bool showHiddenStats,
                                                    bool showMythicDescription, bool showSetDescription) {
    Show(StatPanel, showBaseStats);
    Show(ExtraInformationTexts, show);
    Show(RemainingText, !show);
    if (HiddenStatManager) HiddenStatManager->gameObject()->SetActive(showHiddenStats);
    if (MythicDescriptionManager) MythicDescriptionManager->gameObject()->SetActive(showMythicDescription);
    if (SetDescriptionManager) SetDescriptionManager->gameObject()->SetActive(showSetDescription);
    FitSpecialTexts(showBaseStats);
}

void ItemDescriptionPanelFiller::FitSpecialTexts(bool belowStats) {
    if (!localRect || !specialTexts) return;
    // The rebuild has to come before sizeDelta is read below, or the height would still be that of
    // the previous contents.
    for (int i = 0; i < LAYOUT_PASSES; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(specialTexts.get());
    const float top = belowStats ? SPECIAL_TOP_BELOW_STATS : SPECIAL_TOP;
    specialTexts->SetAnchoredPosition({SPECIAL_MARGIN, -top});
    const float special = specialTexts->sizeDelta().y;
    // With Build's base height of 330, special texts 200 tall below the stats give 320 + 200 + 10
    // = 530. At 100 tall without stats the sum is only 260, so 330 stays. An empty column also
    // returns to the base height, which shrinks the panel again after a taller item.
    const float h = special > 0.0f ? std::max(baseHeight, top + special + SPECIAL_MARGIN) : baseHeight;
    localRect->SetSizeDelta({localRect->sizeDelta().x, h});
}

// Shows `item` at `rect`, or hides the panel when either is null. Hiding leaves filled_ alone, so
// asking for the same item again reuses the texts already in the panel.
void ItemDescriptionPanelFiller::SetPanelData(engine::RectTransform* rect, const Item* item, const std::string& remaining,
                                              ItemBuildPaths path, int itemLevel, int courseIndexOffset, bool hasOffset) {
    if (!rect || !item) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // These parts are reset even when the contents are kept, since a reward or a description view
    // may have left them on.
    Show(randomRewardSymbol, false);
    SetText(itemDescription, "");
    Show(DescriptionPanel, false);
    // The same stack asked for again keeps its contents; names alone are not unique enough
    // (a different level of the same item needs its own stats).
    const Filled now{item, remaining, path, itemLevel, courseIndexOffset};
    // Items are compared by address, the other fields by value. `rect` and `hasOffset` are not
    // part of the key, because Place applies them on each call and the same item can move to
    // another slot without a refill.
    const bool unchanged = filled_ && *filled_ == now;
    filled_ = now;
    if (!unchanged) {
        if (remaining == ShowItemDescriptionEvent::EQUIPMENT_VIEW)
            FillEquipment(*item, path, itemLevel, courseIndexOffset);
        else
            FillCount(*item, remaining);
    } else if (remaining == ShowItemDescriptionEvent::DESCRIPTION_VIEW) {
        // The reset above has just cleared and hidden the description, so a repeated description
        // view must put it back. The texts of the other views were not touched.
        SetText(itemDescription, item->ItemDesc);
        Show(DescriptionPanel, true);
    }
    Place(rect, hasOffset);
}

void ItemDescriptionPanelFiller::SetItemRewardData(engine::RectTransform* rect, const RewardItemObject& obj) {
    if (!rect) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Not an item: a later item payload must fill the panel afresh.
    filled_.reset();
    ShowEquippableItem(false, false, false, false, false);
    SetText(itemName, obj.rewardName);
    // An item fill leaves the name in its rarity's colour, which must not carry over to a reward.
    if (itemName) itemName->SetColor(engine::Color::white());
    SetText(itemDescription, obj.rewardDescription);
    Show(DescriptionPanel, true);
    // ShowEquippableItem(false, ...) has just turned the amount text on, so it is hidden after
    // that call, not before.
    Show(RemainingText, false);
    for (const auto* t : {&itemAmountRemaining, &itemTier, &itemType}) SetText(*t, "");
    // A reward drawn at random shows as its picture's dark shape under the random mark.
    ShowItemPicture(itemImageReference.get(), obj.rewardSprite, PictureSlot::REWARD, itemImageLabel.get(),
                    obj.isRandom ? engine::Color::black() : engine::Color::white());
    Show(randomRewardSymbol, obj.isRandom);
    SetWidth(C::ITEM_DESCRIPTION_WIDTH_NORMAL);
    Place(rect, false);
}

// Fills the equipment view. Base stats, special texts and width are decided separately, and the
// parts are made visible at the end, once their contents exist and can be measured.
void ItemDescriptionPanelFiller::FillEquipment(const Item& item, ItemBuildPaths path, int itemLevel, int courseIndexOffset) {
    const Color colour = RarityColour(item.Rarity);
    SetText(itemName, item.ItemName);
    SetText(itemRarity, RarityName(item.Rarity));
    std::string type = ItemTypeName(item.TypeOfItem);
    // Underscores in the type's name become spaces, so a name of the form A_B reads A B.
    for (char& c : type)
        if (c == '_') c = ' ';
    SetText(itemType, type);
    for (const auto* t : {&itemName, &itemRarity, &itemType})
        if (*t) (*t)->SetColor(colour);
    // The amount shows the view, so a later count view of the same item is filled afresh.
    SetText(itemAmountRemaining, ShowItemDescriptionEvent::EQUIPMENT_VIEW);
    ShowItemPicture(itemImageReference.get(), item.ItemSprite, PictureSlotOf(item), itemImageLabel.get());

    bool stats = false;
    float w = C::ITEM_DESCRIPTION_WIDTH_NORMAL;
    // Golf carts and balls get no base stats and an empty tier; their special texts are still
    // considered below.
    if (item.TypeOfItem != ItemType::GOLFCART && item.TypeOfItem != ItemType::BALL) {
        // Catalogue definitions are shared assets; the stack only reads this one.
        const ItemDataHolder stack(const_cast<Item*>(&item), 1, false, itemLevel, path, courseIndexOffset, false);
        // The stats are computed from a temporary stack of one, so level, build path and course
        // offset all affect the numbers shown.
        const Stats s = ItemReferenceManager::Instance()->GetItemStats(stack);
        SetText(itemManaBoost, Whole(s.mMaxMana));
        SetText(itemManaRegenBoost, Whole(s.mRegenMana));
        SetText(itemHealthBoost, Whole(s.mMaxHealth));
        SetText(itemDamageBoost, Whole(s.mDamage));
        // The tier counts from FIRST_COURSE_DROP_LOCATION: an item dropping two locations after it
        // is Tier 2, one dropping exactly there is Tier 0.
        SetText(itemTier, "Tier " + std::to_string(static_cast<int>(item.CourseDropLocation) - FIRST_COURSE_DROP_LOCATION));
        stats = true;
    } else {
        SetText(itemTier, "");
    }
    bool mythic = false, set = false, hidden = false;
    // An item that is not an EquippableItems skips this block and keeps the normal width with no
    // special texts.
    if (const auto* equipment = dynamic_cast<const EquippableItems*>(&item)) {
        // The mythic text takes precedence over the set text, so the two never show together.
        // Hidden stats may appear beside the mythic text, but not for the SET rarity.
        if (ShowsMythicText(*equipment)) {
            mythic = true;
            if (MythicDescriptionManager) MythicDescriptionManager->InitNewMythicItem(*equipment);
        } else if (item.Rarity == Rarities::SET) {
            set = true;
            if (SetDescriptionManager) SetDescriptionManager->InitNewSetItem(*equipment);
        }
        if (item.Rarity != Rarities::SET && !equipment->ItemSpecialStats.specialItemStats.empty()) {
            hidden = true;
            if (HiddenStatManager) HiddenStatManager->ShowNewDescriptions(*equipment, itemLevel);
        }
    }
    if (mythic || set || hidden) w = C::ITEM_DESCRIPTION_WIDTH_HIDDEN_STATS;
    SetWidth(w);
    // Must follow the sub-panels' own fills above, because this call measures their height to size
    // the panel.
    ShowEquippableItem(true, stats, hidden, mythic, set);
}

// Serves both the count view and the description view. `remaining` is either the text to display
// or the description marker, in which case the description takes the amount's place.
void ItemDescriptionPanelFiller::FillCount(const Item& item, const std::string& remaining) {
    ShowEquippableItem(false, false, false, false, false);
    SetText(itemName, item.ItemName);
    if (itemName) itemName->SetColor(RarityColour(item.Rarity));
    ShowItemPicture(itemImageReference.get(), item.ItemSprite, PictureSlotOf(item), itemImageLabel.get());
    SetText(itemAmountRemaining, remaining);
    if (remaining == ShowItemDescriptionEvent::DESCRIPTION_VIEW) {
        // The amount text keeps the view's marker hidden from the player.
        Show(RemainingText, false);
        SetText(itemDescription, item.ItemDesc);
        Show(DescriptionPanel, true);
    }
    SetWidth(C::ITEM_DESCRIPTION_WIDTH_NORMAL);
}

// Attaches the panel to the slot, then moves it to a canvas. The position is set while the slot is
// still the parent, so that it is relative to the slot; the second SetParent asks to keep the
// place reached.
void ItemDescriptionPanelFiller::Place(engine::RectTransform* rect, bool hasOffset) {
    engine::Transform* me = gameObject()->transform();
    me->SetParent(rect, false);
    // `offset` is half the scaled panel width, so with hasOffset the panel is shifted sideways
    // from the slot.
    if (localRect) localRect->SetAnchoredPosition({hasOffset ? offset : 0.0f, 0.0f});
    engine::Canvas* inner = engine::Canvas::Enclosing(rect->gameObject());
    engine::Canvas* target = inner;
    // A slot may sit in a nested canvas. The next enclosing canvas is used when it sorts at or
    // above the inner one: with inner 5 and outer 5 the outer is taken, with inner 10 and outer 0
    // the inner stays. Only one level outward is examined.
    if (inner && inner->gameObject()->transform()->parent()) {
        engine::Canvas* outer = engine::Canvas::Enclosing(inner->gameObject()->transform()->parent()->gameObject());
        if (outer && outer->sortingOrder() >= inner->sortingOrder()) target = outer;
    }
    if (target) me->SetParent(target->gameObject()->transform(), true);
    // Later siblings draw over earlier ones, so this puts the tooltip in front of the rest of its
    // canvas.
    me->SetAsLastSibling();
    // Taken from the slot's own canvas, not from the one the panel was moved to, since a closing
    // tap is first tried on the buttons around the slot.
    raycaster = inner ? engine::GraphicRaycaster::Of(inner->gameObject()) : nullptr;
    for (int i = 0; i < LAYOUT_PASSES && localRect; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(localRect.get());
    // A correction still waiting from an earlier placement is stopped, so only the newest one
    // moves the panel.
    correctPosition_.Stop();
    correctPosition_ = StartCoroutine(KeepOnScreen());
}

// Waits one frame before correcting, so the layout has settled. The position is read after the
// wait and therefore belongs to the current placement.
engine::Routine ItemDescriptionPanelFiller::KeepOnScreen() {
    co_await engine::NextFrame{};
    if (localRect) localRect->SetAnchoredPosition(HelperFunctions::KeepFullyOnScreen(*localRect, localRect->anchoredPosition()));
}

void ItemDescriptionPanelFiller::HideItemDescription(bool globalClose) {
    // The panel, including its huge exit button, is hidden before the hit test, so the tap cannot
    // land on the tooltip itself again.
    gameObject()->SetActive(false);
    if (!globalClose) return;
    // The slot's canvas is asked first, then the others in list order. The first one that presses
    // a button ends the search, so one tap presses at most one button.
    if (CheckCanvasForHit(raycaster.get())) return;
    for (auto& other : OtherCanvasesToCheck)
        if (CheckCanvasForHit(other.get())) return;
}

// Casts at the current pointer position and walks the hits in the order Raycast returns them. The
// first interactable button is pressed, apart from exit layers lying under something else.
bool ItemDescriptionPanelFiller::CheckCanvasForHit(engine::GraphicRaycaster* caster) {
    if (!caster) return false;
    engine::PointerEventData pointer;
    pointer.position = engine::Input::mousePosition();
    pointer.pressPosition = pointer.position;
    std::vector<engine::RaycastResult> hits;
    caster->Raycast(pointer, hits);
    int counted = 0;
    for (const engine::RaycastResult& hit : hits) {
        GameObject* go = hit.gameObject.get();
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        // The button is looked for on the hit object itself. A label lying on a button is
        // therefore only counted, and the button is found as a later hit. Disabled buttons count
        // as covering objects too.
        if (!button || !button->IsInteractable()) {
            ++counted;
            continue;
        }
        // A background's exit layer under something else is not what the player tapped.
        if (go->CompareTag(EXIT_LAYER_TAG) && counted > 0) continue;
        pointer.pointerCurrentRaycast = hit;
        pointer.pointerPressRaycast = hit;
        pointer.pointerEnter = go;
        pointer.pointerPress = go;
        // The click listeners run directly; the enter and up events after them reach handlers that
        // listen for pointer events instead, which is why the event data is filled in above.
        button->onClick.Invoke();
        engine::ExecuteEvents::Execute(go, pointer, engine::EventTriggerType::PointerEnter);
        engine::ExecuteEvents::Execute(go, pointer, engine::EventTriggerType::PointerUp);
        return true;
    }
    return false;
}

// Returns either a formatted number or one of the view markers that SetPanelData compares against,
// so the result chooses the view as well as the text.
std::string ItemDescriptionPanelFiller::OwnedAmountText(const Item& item) {
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    // Gems are recognised by their exact name, and before the type tests, because their amount
    // comes from the currency balance and not from the item counts.
    if (item.ItemName == "Gem") return HelperFunctions::FormatNumber(inventory->GetPlayerHardCurrency());
    // A material with hiddenIndex -1 is not counted and falls through to the description view
    // below.
    const bool owned = item.TypeOfItem == ItemType::CONSUMABLE || (item.TypeOfItem == ItemType::MATERIAL && item.hiddenIndex != -1);
    if (owned) {
        // This stack only serves as the key for the count; its own quantity of 1 does not enter
        // the result.
        const ItemDataHolder stack(const_cast<Item*>(&item), 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
        return HelperFunctions::FormatNumber(inventory->GetItemCount(stack));
    }
    if (item.TypeOfItem == ItemType::MATERIAL) return ShowItemDescriptionEvent::DESCRIPTION_VIEW;
    return ShowItemDescriptionEvent::EQUIPMENT_VIEW;
}

// Only the rectangle and the item are taken from the payload. The amount comes from the inventory,
// and path, level and course offset are fixed, so values sent for them have no effect here.
void ItemDescriptionPanelFiller::ShowOwnedItem(const std::string& payload) {
    const std::optional<ShowItemDescriptionEvent> e = ReadEvent(payload);
    if (!e || !e->rectReference || !e->itemReference) {
        gameObject()->SetActive(false);
        return;
    }
    SetPanelData(e->rectReference, e->itemReference, OwnedAmountText(*e->itemReference), ItemBuildPaths::HEALTH_MAIN, 0, 0, false);
}

std::optional<ShowItemDescriptionEvent> ItemDescriptionPanelFiller::ReadEvent(const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // Bad JSON and valid JSON of another kind thus both return nullopt.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    ShowItemDescriptionEvent e;
    // A missing or unmatched rectangle leaves the pointer null and the event is still returned, so
    // callers must check both pointers.
    if (j.contains("rectReference") && j["rectReference"].is_number_unsigned()) {
        const uint64_t id = j["rectReference"].get<uint64_t>();
        // The payload carries an instance id, not a pointer, so a rectangle destroyed in the
        // meantime is simply not found.
        for (engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>(true))
            if (rect->GetInstanceID() == id) {
                e.rectReference = rect;
                break;
            }
    }
    if (j.contains("itemReference") && j["itemReference"].is_object()) {
        const auto& item = j["itemReference"];
        // A missing index reads as -1. An index of 0 or more goes to FindStoredItem even when an
        // id is present; -1 with an id goes to the catalogue if there is one.
        const int index = item.value("hiddenItemId", -1);
        const std::string id = item.value("id", std::string());
        const ItemCatalogueContent* catalogue = ItemCatalogueContent::Shared();
        // Tokens and other unlisted items carry no index; their content id names them.
        if (index < 0 && catalogue && !id.empty())
            e.itemReference = catalogue->Find(id);
        else
            e.itemReference = ItemReferenceManager::Instance()->FindStoredItem(item.value("itemRarity", -1), item.value("itemType", -1), index);
    }
    e.amountRemaining = j.value("amountRemaining", std::string());
    e.path = static_cast<ItemBuildPaths>(j.value("path", static_cast<int>(ItemBuildPaths::HEALTH_MAIN)));
    e.level = j.value("level", 0);
    e.courseIndexOffset = j.value("courseIndexOffset", 0);
    e.rewardIndex = j.value("rewardIndex", -1);
    return e;
}

// Builds the panel top-down, with y offsets running downward from the top edge. Parts that share a
// place, such as stats and description at -150 or amount and extra information, rely on the fill
// methods to show one at a time.
ItemDescriptionPanelFiller* ItemDescriptionPanelFiller::Build(GameObject* parent, float scale) {
    using namespace scene_widgets;
    constexpr float H = 330.0f;
    const float W = C::ITEM_DESCRIPTION_WIDTH_NORMAL;
    GameObject* root = Panel("Item Description", parent, {0.5f, 0.5f}, {0, 0}, {W, H});
    // The catcher comes first, so the panel's own texts draw (and are hit) over it.
    GameObject* exit = Panel("Exit", root, {0.5f, 0.5f}, {0, 0}, {EXIT_CATCHER_SIZE, EXIT_CATCHER_SIZE});
    // Invisible with alpha 0, yet it must still receive taps for the exit button to work.
    Fill(exit, Color{0, 0, 0, 0}, true);
    auto* exitButton = exit->AddComponent<engine::Button>();
    GameObject* back = FullPanel("Panel", root);
    Fill(back, palette::PANEL, true);
    auto* panel = root->AddComponent<ItemDescriptionPanelFiller>();
    // The raw pointer is usable here because the exit button is a child of the panel's own object.
    exitButton->onClick.AddPersistent([panel] { panel->HideItemDescription(true); });
    panel->ExitUI = exit;
    panel->localRect = RectOf(root);
    GameObject* picture = Panel("Picture", back, {0.0f, 1.0f}, {10, -10}, {70, 70});
    panel->itemImageReference = Fill(picture, Color::white(), false);
    panel->itemImageLabel = Label(picture, "", FONT * 0.5f);
    panel->itemName = TextAt("Name", back, {0.0f, 1.0f}, {90, -10}, {W - 100, 40}, "", FONT * 0.6f);
    GameObject* extra = Panel("Extra Information", back, {0.0f, 1.0f}, {90, -50}, {W - 100, 90});
    panel->ExtraInformationTexts = extra;
    panel->itemRarity = TextAt("Rarity", extra, {0.0f, 1.0f}, {0, 0}, {W - 100, 30}, "", FONT * 0.45f);
    panel->itemType = TextAt("Type", extra, {0.0f, 1.0f}, {0, -30}, {W - 100, 30}, "", FONT * 0.45f);
    panel->itemTier = TextAt("Tier", extra, {0.0f, 1.0f}, {0, -60}, {W - 100, 30}, "", FONT * 0.45f);
    GameObject* stats = Panel("Stats", back, {0.5f, 1.0f}, {0, -150}, {W - 20, 160});
    panel->StatPanel = stats;
    // Each row pairs its label with the address of the member that will hold the value text, so
    // the loop can assign all four.
    const std::pair<const char*, engine::Ref<engine::Text>*> lines[] = {
        {"Damage", &panel->itemDamageBoost}, {"Health", &panel->itemHealthBoost}, {"Mana", &panel->itemManaBoost},
        {"Mana regen", &panel->itemManaRegenBoost}};
    // Rows are 40 apart and 38 tall: the fourth starts at 120 and ends at 158, just inside the 160
    // of the stats panel.
    for (size_t i = 0; i < std::size(lines); ++i) {
        const float y = -40.0f * static_cast<float>(i);
        TextAt(std::string(lines[i].first) + " Label", stats, {0.0f, 1.0f}, {0, y}, {(W - 20) * 0.6f, 38}, lines[i].first, FONT * 0.5f);
        *lines[i].second = TextAt(lines[i].first, stats, {1.0f, 1.0f}, {0, y}, {(W - 20) * 0.4f, 38}, "", FONT * 0.5f);
    }
    GameObject* remaining = Panel("Amount", back, {0.5f, 1.0f}, {0, -100}, {W - 20, 44});
    panel->RemainingText = remaining;
    panel->itemAmountRemaining = Label(remaining, "", FONT * 0.6f);
    GameObject* description = Panel("Description", back, {0.5f, 1.0f}, {0, -150}, {W - 20, 160});
    panel->DescriptionPanel = description;
    panel->itemDescription = Label(description, "", FONT * 0.45f);
    GameObject* random = Panel("Random Reward", back, {1.0f, 1.0f}, {-6, -6}, {30, 30});
    scene_widgets::MarkPicture(random, PictureMark::RANDOM);
    panel->randomRewardSymbol = random;
    random->SetActive(false);
    description->SetActive(false);
    const float specialW = C::ITEM_DESCRIPTION_WIDTH_HIDDEN_STATS - 2 * SPECIAL_MARGIN;
    GameObject* special = hidden_stat_texts::Column("Special Texts", back, specialW);
    engine::RectTransform* specialRect = RectOf(special);
    // Anchors and pivot at the top left make the position set in FitSpecialTexts a plain distance
    // from the panel's top left corner.
    specialRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    specialRect->SetPivot({0.0f, 1.0f});
    panel->specialTexts = specialRect;
    panel->MythicDescriptionManager = MythicDescriptionUI::Build(special, specialW);
    panel->SetDescriptionManager = SetDescriptionUI::Build(special, specialW);
    panel->HiddenStatManager = HiddenStatDisplayListManager::Build(special, specialW);
    // The three parts stay off until a fill turns them on.
    for (GameObject* part : {panel->MythicDescriptionManager->gameObject(), panel->SetDescriptionManager->gameObject(),
                             panel->HiddenStatManager->gameObject()})
        part->SetActive(false);
    panel->baseHeight = H;
    // Scaled as a whole, so its layout (widths, special texts, heights) stays as designed.
    root->transform()->SetLocalScale({scale, scale, 1.0f});
    // The offset is applied in the parent's units, which the panel's own scale does not affect, so
    // the scale is multiplied in: a width of 300 at scale 2 gives 300, not 150.
    panel->offset = W / 2.0f * scale;
    root->SetActive(false);
    return panel;
}

}  // namespace game
