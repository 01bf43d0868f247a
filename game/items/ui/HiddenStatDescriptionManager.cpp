/*
 * Keeps the running totals of the hidden stats and draws them as a list of rows with pending
 * changes and a description box. `SetPlayerEquipmentHiddenStats` sets the starting totals; after
 * that, items pass through `DetermineStatGain`, which works out the stat values that count, and
 * `Apply`, which sends each one to a row as a preview or commits it to the total. The manager's
 * `playerHiddenStats` and each row's `currentValue` hold the same totals side by side, so a commit
 * has to change both. Previews live only in the rows and are dropped when an item is committed.
 */
#include "game/items/ui/HiddenStatDescriptionManager.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/items/Item.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/HiddenStatTexts.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace texts = hidden_stat_texts;
using engine::Color;
using engine::GameObject;
using Calc = HiddenStatDescriptionManager::HiddenStatCalculationType;

namespace {

constexpr float ROW_H = 34.0f;
constexpr float ROW_FONT = 22.0f;
constexpr float NAME_SHARE = 0.6f;

}  // namespace

// ---- one row ----

void HiddenStatDescriptions::ShowCurrent() {
    if (HiddenStatPercent) HiddenStatPercent->SetText(texts::PercentNumber(currentValue) + "%");
}

// The row keeps its stat index so that a tap can hand it back to the callback. Without a callback
// the button is not interactable.
void HiddenStatDescriptions::InitText(int newHiddenStatIndex, Color defaultTextColor, float startingValue,
                                      TextShowDescriptionOnClick buttonOnclick) {
    hiddenStatValue = newHiddenStatIndex;
    if (HiddenStatName) {
        HiddenStatName->SetText(EntityBaseHiddenStats::Name(static_cast<HiddenStat>(newHiddenStatIndex)));
        HiddenStatName->SetColor(defaultTextColor);
    }
    onClick_ = std::move(buttonOnclick);
    if (ShowDescriptionButton) ShowDescriptionButton->SetInteractable(static_cast<bool>(onClick_));
    currentValue = startingValue;
    ShowCurrent();
}

// Changes add up over several calls and leave `currentValue` alone, which is how a swap becomes
// one net figure: -0.05 for the old item and then +0.08 for the new one leave a preview of +0.03.
void HiddenStatDescriptions::PreviewText(float newValue, float oldValue, const std::string& increase, const std::string& decrease) {
    previewValue += newValue - oldValue;
    // Float sums that should cancel can leave a tiny rest, so a near-zero preview is cleared to
    // exactly 0 and cannot build up over later calls.
    if (std::fabs(previewValue) < HiddenStatDescriptionManager::PREVIEW_EPSILON) {
        ResetPreviewValues();
        return;
    }
    if (!HiddenStatPercent) return;
    HiddenStatPercent->SetText(texts::PercentNumber(currentValue) + "%<color=#" + (previewValue < 0.0f ? decrease : increase) + ">" +
                               (previewValue > 0.0f ? "+" : "") + texts::PercentNumber(previewValue) + "%</color>");
}

void HiddenStatDescriptions::ResetPreviewValues() {
    previewValue = 0.0f;
    ShowCurrent();
}

void HiddenStatDescriptions::SetHiddenStatPercent(float newValue) {
    gameObject()->SetActive(true);
    currentValue = newValue;
    ShowCurrent();
}

// Committing moves the total and drops the row's preview, as the previewed change is now part of
// the total.
void HiddenStatDescriptions::IncreaseHiddenStatValue(float newValue) {
    currentValue += newValue;
    ResetPreviewValues();
}

void HiddenStatDescriptions::DecreaseHiddenStatValue(float newValue) {
    currentValue -= newValue;
    ResetPreviewValues();
}

void HiddenStatDescriptions::ToggleHiddenStatColor(Color newColor) {
    if (HiddenStatName) HiddenStatName->SetColor(newColor);
}

HiddenStatDescriptions* HiddenStatDescriptions::Make(GameObject* parent, float width) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("Hidden Stat", parent);
    scene_widgets::RectOf(go)->SetSizeDelta({width, ROW_H});
    go->AddComponent<engine::LayoutElement>()->preferredHeight = ROW_H;
    scene_widgets::Fill(go, Color{1, 1, 1, 0.03f});
    auto* row = go->AddComponent<HiddenStatDescriptions>();
    row->ShowDescriptionButton = go->AddComponent<engine::Button>();
    // The callback is looked up at the time of the tap, so `InitText` can set it after the button
    // is wired.
    row->ShowDescriptionButton->onClick.AddPersistent(row, [row] {
        if (row->onClick_) row->onClick_(row->hiddenStatValue);
    });
    row->HiddenStatName = scene_widgets::TextAt("Name", go, {0.0f, 0.5f}, {8, 0}, {width * NAME_SHARE, ROW_H}, "", ROW_FONT);
    row->HiddenStatName->SetAlignment(engine::TextAlignment::Left);
    // The 16 units taken off make room for the 8-unit offset at each side: a width of 400 gives
    // the name 240 and the percent 144.
    row->HiddenStatPercent = scene_widgets::TextAt("Percent", go, {1.0f, 0.5f}, {-8, 0}, {width * (1 - NAME_SHARE) - 16, ROW_H}, "", ROW_FONT);
    row->HiddenStatPercent->SetAlignment(engine::TextAlignment::Right);
    row->HiddenStatPercent->SetRichText(true);
    return row;
}

// ---- the list ----

void HiddenStatDescriptionManager::CheckInit() {
    // Without an anchor nothing is marked as done, so a later call can still build the rows. Once
    // they exist, further calls do nothing.
    if (isInited || !HiddenStatDescriptionAnchor) return;
    isInited = true;
    IncreaseColorString = IncreaseStatColor.ToHexRGB();
    DecreaseColorString = DecreaseStatColor.ToHexRGB();
    HiddenStatDescriptionScripts.clear();
    // Rows are made in stat order because `Row` uses the stat's number as the index into this
    // list.
    for (int i = 0; i < HIDDEN_STAT_COUNT; ++i) {
        HiddenStatDescriptions* row = HiddenStatDescriptions::Make(HiddenStatDescriptionAnchor.get(), rowWidth);
        row->InitText(i, DefaultStatColor, playerHiddenStats[static_cast<size_t>(i)], [this](int stat) { ShowHiddenStatDescription(stat); });
        HiddenStatDescriptionScripts.emplace_back(row);
    }
    if (HiddenStatDescriptionText) HiddenStatDescriptionText->SetText(HiddenStatDescriptionStartingText);
}

HiddenStatDescriptions* HiddenStatDescriptionManager::Row(HiddenStat stat) const {
    // A negative stat turns into a huge unsigned number, so the single upper bound rejects it too.
    // Before the rows are built, the result is null.
    const auto i = static_cast<size_t>(stat);
    return i < HiddenStatDescriptionScripts.size() ? HiddenStatDescriptionScripts[i].get() : nullptr;
}

// The totals start again from the base stats, so calling this repeatedly does not count equipment
// twice. `CheckInit` comes first so that the rows exist when the sums are written to them.
void HiddenStatDescriptionManager::SetPlayerEquipmentHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& equipmentStats) {
    CheckInit();
    playerHiddenStats = EntityBaseHiddenStats::GetBaseHiddenStats();
    AddToAllHiddenStats(equipmentStats);
}

void HiddenStatDescriptionManager::AddToAllHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& hiddenStatAdditive) {
    for (int i = 0; i < HIDDEN_STAT_COUNT; ++i) {
        playerHiddenStats[static_cast<size_t>(i)] += hiddenStatAdditive[static_cast<size_t>(i)];
        if (HiddenStatDescriptions* row = Row(static_cast<HiddenStat>(i))) row->SetHiddenStatPercent(playerHiddenStats[static_cast<size_t>(i)]);
    }
}

void HiddenStatDescriptionManager::ShowHiddenStatDescription(int hiddenStatIndex) {
    // Tapping the selected stat again keeps it selected.
    if (hiddenStatIndex == currentSelectedHiddenStat) return;
    if (hiddenStatIndex < 0 || hiddenStatIndex >= HIDDEN_STAT_COUNT) return;
    // The old row gets its colour back before the index is overwritten, as that index is the only
    // record of which row was highlighted.
    if (currentSelectedHiddenStat >= 0)
        if (HiddenStatDescriptions* old = Row(static_cast<HiddenStat>(currentSelectedHiddenStat))) old->ToggleHiddenStatColor(DefaultStatColor);
    currentSelectedHiddenStat = hiddenStatIndex;
    if (HiddenStatDescriptions* row = Row(static_cast<HiddenStat>(hiddenStatIndex))) row->ToggleHiddenStatColor(SelectedStatColor);
    if (HiddenStatDescriptionText)
        HiddenStatDescriptionText->SetText(EntityBaseHiddenStats::HiddenStatDescription[static_cast<size_t>(hiddenStatIndex)]);
}

void HiddenStatDescriptionManager::OnDisable() {
    if (HiddenStatScollRect) HiddenStatScollRect->SetVerticalNormalizedPosition(1.0f);
    if (HiddenStatDescriptionText) HiddenStatDescriptionText->SetText(HiddenStatDescriptionStartingText);
    if (currentSelectedHiddenStat >= 0)
        if (HiddenStatDescriptions* row = Row(static_cast<HiddenStat>(currentSelectedHiddenStat))) row->ToggleHiddenStatColor(DefaultStatColor);
    // With -1 stored, the first tap after reopening is accepted even on the stat selected last
    // time; otherwise the early return in `ShowHiddenStatDescription` would ignore it.
    currentSelectedHiddenStat = -1;
}

void HiddenStatDescriptionManager::HidePreivewText() {
    for (auto& row : HiddenStatDescriptionScripts)
        if (row) row->ResetPreviewValues();
}

void HiddenStatDescriptionManager::ShowEquipmentStats(const ItemDataHolder& newItem) {
    // Marks that rows may hold a preview, so that the next `ShowEquipmentStatChanges` clears them
    // before adding its own figures.
    needsReset = true;
    if (const auto* item = dynamic_cast<const EquippableItems*>(newItem.GetItem()))
        DetermineStatGain(*item, Calc::PREVIEW_SINGLE, newItem.GetLevel(), false);
}

// Starts from cleared rows, then subtracts the current item's values and adds the next item's.
// Stats found on only one of the two show that item's full loss or gain.
void HiddenStatDescriptionManager::ShowEquipmentStatChanges(const ItemDataHolder& current, const ItemDataHolder& next) {
    if (needsReset) HidePreivewText();
    needsReset = true;
    if (current.GetItem() == next.GetItem()) {
        HidePreivewText();
        return;
    }
    if (const auto* item = dynamic_cast<const EquippableItems*>(current.GetItem()))
        DetermineStatGain(*item, Calc::PREVIEW_COMPARE, current.GetLevel(), true);
    if (const auto* item = dynamic_cast<const EquippableItems*>(next.GetItem()))
        DetermineStatGain(*item, Calc::PREVIEW_COMPARE, next.GetLevel(), false);
}

void HiddenStatDescriptionManager::EquipItem(const ItemDataHolder& equipItem) {
    if (const auto* item = dynamic_cast<const EquippableItems*>(equipItem.GetItem()))
        DetermineStatGain(*item, Calc::EQUIP, equipItem.GetLevel(), false);
    // `Apply` clears only the rows this item touches; a compared item may have left previews on
    // others, so all rows are cleared here.
    HidePreivewText();
}

void HiddenStatDescriptionManager::UnequipItem(const ItemDataHolder& toUnequip) {
    if (const auto* item = dynamic_cast<const EquippableItems*>(toUnequip.GetItem()))
        DetermineStatGain(*item, Calc::UNEQUIP, toUnequip.GetLevel(), false);
    HidePreivewText();
}

// Previews go to the row alone, while equip and unequip also change `playerHiddenStats`. That
// total is updated even when the stat has no row.
void HiddenStatDescriptionManager::Apply(HiddenStat stat, float v, HiddenStatCalculationType actionType, bool isCurrentItem) {
    HiddenStatDescriptions* row = Row(stat);
    const auto i = static_cast<size_t>(stat);
    if (i >= playerHiddenStats.size()) return;
    switch (actionType) {
        case Calc::PREVIEW_SINGLE:
            if (row) row->PreviewText(v, 0.0f, IncreaseColorString, DecreaseColorString);
            break;
        case Calc::PREVIEW_COMPARE:
            // The current item counts as a loss, so its sign is flipped; the next item is added as
            // it is.
            if (row) row->PreviewText(isCurrentItem ? -v : v, 0.0f, IncreaseColorString, DecreaseColorString);
            break;
        case Calc::EQUIP:
            playerHiddenStats[i] += v;
            if (row) row->IncreaseHiddenStatValue(v);
            break;
        case Calc::UNEQUIP:
            playerHiddenStats[i] -= v;
            if (row) row->DecreaseHiddenStatValue(v);
            break;
    }
}

// Sends `Apply` the hidden stats an item contributes: its mythic resistance, then its special
// stats. Outside the set rarity every special entry counts; a set piece brings only the bonus that
// its arrival or removal switches.
void HiddenStatDescriptionManager::DetermineStatGain(const EquippableItems& item, HiddenStatCalculationType actionType, int itemLevel,
                                                     bool isCurrentItem) {
    const auto& resistance = item.setMythicBonusResistance.stats.HiddenStats;
    // The resistance does not grow with the item level. It is applied before the check for empty
    // special stats, so an item without those still gives it.
    if (!resistance.empty()) Apply(resistance.front().Stat, resistance.front().HiddenStatValue, actionType, isCurrentItem);
    const auto& entries = item.ItemSpecialStats.specialItemStats;
    if (entries.empty()) return;
    std::vector<const ItemSpecialStatsData*> counted;
    if (item.Rarity == Rarities::SET) {
        const PlayerObject* player = PlayerObject::InScene();
        const auto* set = dynamic_cast<const SetEquips*>(item.UniqueEquipmentData);
        int k = 0;
        if (player && set)
            for (const EquippableItems* piece : set->SetItems) k += player->HasItemEquipped(piece) ? 1 : 0;
        // A piece being previewed for equipping is not worn yet, so it is added to the count. With
        // one piece worn, previewing a second gives k = 2 and entry 0. The current item of a
        // comparison is still worn and already counted.
        if (actionType == Calc::PREVIEW_SINGLE || (actionType == Calc::PREVIEW_COMPARE && !isCurrentItem)) ++k;
        // After a plain unequip the slot already holds the empty item, recognised by its NONE drop
        // location, so the removed piece is added back. Taking off the third piece finds two worn,
        // k becomes 3 and entry 1 is withdrawn. During a swap the old piece is still worn and
        // needs no correction.
        if (actionType == Calc::UNEQUIP && player) {
            const EquippableItems* now = player->GetItemByType(item.TypeOfItem);
            if (now && now->CourseDropLocation == CourseDropLocation::NONE) ++k;
        }
        // Bonus i needs i + 2 pieces: only the one the count has just reached changes.
        const int entry = k - 2;
        if (entry < 0 || entry >= static_cast<int>(entries.size()) || entries[static_cast<size_t>(entry)].stats.HiddenStats.empty()) return;
        counted.push_back(&entries[static_cast<size_t>(entry)]);
    } else {
        for (const ItemSpecialStatsData& e : entries) counted.push_back(&e);
    }
    for (const ItemSpecialStatsData* e : counted)
        for (const HiddenStatData& pair : e->stats.HiddenStats)
            Apply(pair.Stat, texts::GrownValue(item, pair.Stat, pair.HiddenStatValue, itemLevel), actionType, isCurrentItem);
}

HiddenStatDescriptionManager* HiddenStatDescriptionManager::Build(GameObject* parent, engine::Vector2 size) {
    using namespace scene_widgets;
    constexpr float BOX_H = 120.0f;
    GameObject* root = Panel("Hidden Stat List", parent, {0.5f, 0.5f}, {0, 0}, size);
    // The rows take the height left over by the description box and the gap: a list 600 high
    // leaves 480 minus `GAP`.
    GameObject* view = Panel("Rows", root, {0.5f, 1.0f}, {0, 0}, {size.x, size.y - BOX_H - GAP});
    Fill(view, Color{0, 0, 0, 0.25f});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = texts::Column("Content", view, size.x);
    engine::RectTransform* contentRect = RectOf(content);
    // Anchored to both top corners with its pivot at the top, the content keeps the view's width
    // and grows downwards as rows are added.
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = RectOf(view);
    scroll->horizontal = false;
    GameObject* box = Panel("Description", root, {0.5f, 0.0f}, {0, 0}, {size.x, BOX_H});
    Fill(box, Color{0, 0, 0, 0.4f});
    auto* manager = root->AddComponent<HiddenStatDescriptionManager>();
    manager->HiddenStatDescriptionAnchor = content;
    manager->rowWidth = size.x;
    manager->HiddenStatScollRect = scroll;
    manager->HiddenStatDescriptionText = Label(box, "", ROW_FONT);
    manager->HiddenStatDescriptionText->SetWordWrapping(true);
    // The rows need the anchor and the width, and the box needs its text reference to get the
    // starting text, so this call follows those assignments. An `Awake` that ran before them found
    // no anchor and built nothing.
    manager->CheckInit();
    return manager;
}

}  // namespace game
