/*
 * Shows the looks of one item type as a grid of recycled cells and announces the one the player
 * clicks. Picking a slot sends its type to NewCosmetic, which fills CosmeticItems; the scroll list
 * then draws from it through GetItemCount and SetCell. A clicked cell raises SHOW_COSMETIC with
 * the look as JSON, which FromJson resolves back to the catalogue's own object. The list has to be
 * filled before the scroll list is bound or reloaded.
 */
#include "game/character/CosmeticUIManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/ui/ItemSlotBuilder.h"

namespace game {

namespace {

constexpr engine::Color SILHOUETTE{0, 0, 0, 1};
/// Types below this have an empty look (helmet to ball); weapons do not.
constexpr int FIRST_TYPE_WITHOUT_EMPTY_LOOK = static_cast<int>(ItemType::SWORD);

// An empty slot's look is always at hand: it is how a look is taken off.
bool IsFound(const EquippableItems& item) { return item.hasBeenDropped || item.CourseDropLocation == CourseDropLocation::NONE; }

}  // namespace

// ---- CosmeticItemEquippedEvent ----

std::string CosmeticItemEquippedEvent::ToJson() const {
    nlohmann::ordered_json item = nullptr;
    // Without a look the field is written as null, {"itemRef":null}, which FromJson reads as a
    // valid event with no look, not as a failure.
    if (itemRef)
        item = {{"itemRarity", static_cast<int>(itemRef->Rarity)},
                {"itemType", static_cast<int>(itemRef->TypeOfItem)},
                {"hiddenItemId", itemRef->hiddenIndex},
                {"id", itemRef->id}};
    return nlohmann::ordered_json{{"itemRef", item}}.dump();
}

// Returns nullopt only for text that is not a JSON object with an itemRef; a null or unknown look
// still gives an event, with no look set.
std::optional<CosmeticItemEquippedEvent> CosmeticItemEquippedEvent::FromJson(const std::string& json) {
    // The false turns off parse exceptions: bad text comes back as a discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("itemRef")) return std::nullopt;
    CosmeticItemEquippedEvent e;
    const nlohmann::json& item = j["itemRef"];
    if (!item.is_object()) return e;
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    const std::string id = item.value("id", std::string());
    const int type = item.value("itemType", -1);
    EquippableItems* found = catalogue->GetItem(item.value("itemRarity", -1), type, item.value("hiddenItemId", -1));
    // Rarity, type and hidden index find the look by position, and the id confirms it. An empty id
    // accepts the position alone; a different id rejects the hit and falls through to the empty
    // looks.
    if (found && (id.empty() || found->id == id)) {
        e.itemRef = found;
        return e;
    }
    // The empty looks sit in no rarity list.
    for (EquippableItems* empty : catalogue->EmptyItems)
        if (empty && static_cast<int>(empty->TypeOfItem) == type && empty->id == id) e.itemRef = empty;
    return e;
}

// ---- CosmeticUIHolder ----

void CosmeticUIHolder::SetNewCosmetic(EquippableItems* item, int index) {
    itemCallBackIndex = index;
    itemRef = item;
    // A null item is a filler cell of the last row. It is made transparent and unclickable but
    // stays active, so it keeps its place in the grid. As cells are reused, both branches set
    // alpha, raycasts and the button.
    if (!item) {
        if (cg) {
            cg->alpha = 0.0f;
            cg->blocksRaycasts = false;
        }
        if (callbackButton) callbackButton->SetInteractable(false);
        return;
    }
    if (cg) {
        cg->alpha = 1.0f;
        cg->blocksRaycasts = true;
    }
    // Has to run before the silhouette and the "?", which overwrite what it drew. Nothing below
    // restores them for a found look, so a reused cell relies on this redraw.
    SetNewItemInfo(item, 0, 1, false, 0);
    const bool found = IsFound(*item);
    // Found gloves keep the glove colour the slot drew; other found looks their own picture.
    if (!found && Item) Item->SetColor(SILHOUETTE);
    if (!found && ItemLabel) ItemLabel->SetText("?");
    if (callbackButton) callbackButton->SetInteractable(found);
}

void CosmeticUIHolder::CosmeticEquipped() {
    if (!itemRef) return;
    EventManager::TriggerEvent(AllGameEvents::SHOW_COSMETIC, CosmeticItemEquippedEvent{itemRef}.ToJson());
}

engine::GameObject* CosmeticUIHolder::MakeCell(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Cosmetic Cell", parent);
    dynamic_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({item_slot::SIZE, item_slot::SIZE});
    auto* cell = root->AddComponent<CosmeticUIHolder>();
    cell->cg = root->AddComponent<engine::CanvasGroup>();
    item_slot::Fill(*cell);
    // Follows Fill because the button is used here without being set in this method. The listener
    // reads itemRef at click time, so one listener serves every look the cell later shows.
    cell->callbackButton->onClick.AddListener([cell] { cell->CosmeticEquipped(); });
    return root;
}

void CosmeticUIHolder::RegisterTemplate() {
    if (!engine::Templates::Has(TEMPLATE)) engine::Templates::Register(TEMPLATE, &MakeCell);
}

// ---- CosmeticUIManager ----

void CosmeticUIManager::Awake() {
    for (auto& slot : CosmeticUIList)
        if (slot) slot->InitCosmeticButton([this](int type) { NewCosmetic(type); });
}

void CosmeticUIManager::OnEnable() {
    if (ClickOnItemText) ClickOnItemText->SetActive(true);
}

void CosmeticUIManager::OnDisable() {
    // Forgetting the type makes the next pick rebuild and reload the list even for the same slot,
    // so found states are read again.
    oldIndex = -1;
    if (cosmeticScrollRect && isInitialized) cosmeticScrollRect->ReturnToFirst();
    ShowContent(false);
}

void CosmeticUIManager::ShowContent(bool show) {
    if (cosmeticScrollRect && cosmeticScrollRect->content) cosmeticScrollRect->content->gameObject()->SetActive(show);
}

std::vector<EquippableItems*> CosmeticUIManager::LooksOf(ItemType type) {
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    std::vector<EquippableItems*> looks;
    const int t = static_cast<int>(type);
    if (t >= 0 && t < FIRST_TYPE_WITHOUT_EMPTY_LOOK) {
        // Empty looks sit one place above their type: type 0 reads EmptyItems[1]. The look goes in
        // first, ahead of all rarities.
        const size_t slot = static_cast<size_t>(t + 1);
        if (slot < catalogue->EmptyItems.size() && catalogue->EmptyItems[slot]) looks.push_back(catalogue->EmptyItems[slot]);
    }
    for (int rarity = 0; rarity < catalogue->GetRaritySize(); ++rarity) {
        std::vector<EquippableItems*> ofRarity;
        for (EquippableItems* item : catalogue->GetItemsByRarityAndType(rarity, t))
            if (item) ofRarity.push_back(item);
        // Within a rarity, looks are ordered by drop location; the stable sort keeps catalogue
        // order among equals.
        std::stable_sort(ofRarity.begin(), ofRarity.end(), [](const EquippableItems* a, const EquippableItems* b) {
            return static_cast<int>(a->CourseDropLocation) < static_cast<int>(b->CourseDropLocation);
        });
        looks.insert(looks.end(), ofRarity.begin(), ofRarity.end());
    }
    return looks;
}

void CosmeticUIManager::NewCosmetic(int cosmeticIndex) {
    ShowContent(true);
    if (internalCallback) internalCallback(cosmeticIndex);
    if (ClickOnItemText) ClickOnItemText->SetActive(false);
    // Picking the same slot again still shows the grid and fires the callback above, but keeps the
    // list and its scroll position.
    if (oldIndex == cosmeticIndex) return;
    CosmeticItems = LooksOf(static_cast<ItemType>(cosmeticIndex));
    oldIndex = cosmeticIndex;
    if (!cosmeticScrollRect) return;
    // The data source is bound once, on the first pick; isInitialized outlives closing the panel,
    // so later picks only reload and scroll back to the top.
    if (!isInitialized) {
        cosmeticScrollRect->SetDataSource(this);
        isInitialized = true;
    } else {
        cosmeticScrollRect->ReloadData();
        cosmeticScrollRect->ReturnToFirst();
    }
}

// Rounds up to whole rows: 7 looks in 3 columns give 3 * ((7 + 2) / 3) = 9 cells, and an empty
// list gives 0. The guard avoids dividing by zero.
int CosmeticUIManager::GetItemCount(int columns) {
    if (columns <= 0) return 0;
    const int n = static_cast<int>(CosmeticItems.size());
    return columns * ((n + columns - 1) / columns);
}

void CosmeticUIManager::SetCell(engine::IRecyclingCell& cell, int index) {
    auto* holder = dynamic_cast<CosmeticUIHolder*>(&cell);
    if (!holder) return;
    // Indices past the list are the fillers of that rounding, such as 7 and 8 in the example, and
    // get a null look.
    const bool inList = index >= 0 && index < static_cast<int>(CosmeticItems.size());
    holder->SetNewCosmetic(inList ? CosmeticItems[static_cast<size_t>(index)] : nullptr, index);
}

}  // namespace game
