// The clubhouse's rooms, its bed, and what a paid town upgrade changes in it.
#include <algorithm>

#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/HelperFunctions.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieRoomScript.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/TownUpgradeListener.h"
#include "game/town/TownUpgradeManager.h"
#include "game/town/TownUpgradeSaveLoad.h"
#include "game/ui/DynamicCurrencyText.h"

namespace game {

namespace {
// The range test here and the subtraction in RoomIndex both rely on ROOM_1 to ROOM_9 standing in a
// row in the enum. ROOM_3 becomes index 2.
bool IsRoom(TownUpgradeTypes kind) { return kind >= TownUpgradeTypes::ROOM_1 && kind <= TownUpgradeTypes::ROOM_9; }
int RoomIndex(TownUpgradeTypes kind) { return static_cast<int>(kind) - static_cast<int>(TownUpgradeTypes::ROOM_1); }
/// The price of an upgrade's purchase at `level`, or of its last level once all are bought.
std::optional<TownUpgradePrice> PriceAt(const TownUpgradeData& u, int level) {
    // The empty test has to come first, or the index would point into an empty list. With 3
    // levels, a level of 3 is held to index 2.
    if (u.UpgradeLevelPrices.empty()) return std::nullopt;
    return u.UpgradeLevelPrices[static_cast<size_t>(std::clamp(level, 0, u.levels() - 1))];
}
// Level 0 means there is no bed, and the same number is how many charges ResetBedCharges gives.
int BedLevel() { return static_cast<int>(TownUpgradeBonusManager::Instance()->GetTownUpgradeBonus(TownUpgradeTypes::BED)); }
}  // namespace

// One price per room index. A room without an upgrade entry or without prices stays nullopt, as do
// all of them when upgrades is not set.
std::vector<std::optional<TownUpgradePrice>> CaddieShackScript::RoomPrices() const {
    std::vector<std::optional<TownUpgradePrice>> prices(ROOMS);
    if (!upgrades) return prices;
    for (const TownUpgradeData* u : upgrades->AllTownUpgrades)
        if (u && IsRoom(u->upgradeType)) prices[static_cast<size_t>(RoomIndex(u->upgradeType))] = PriceAt(*u, u->CurrentUpgradeLevel);
    return prices;
}

// caddiesInRoom mirrors what the room screen holds and is what gets saved, so it is written only
// when AddToOpenRoom returns a room. A negative result leaves it as it was.
void CaddieShackScript::AddCaddieToRoom(CaddieObject* eo) {
    if (auto* rooms = crs.get()) {
        const int r = rooms->AddToOpenRoom(eo);
        if (r >= 0) caddiesInRoom[static_cast<size_t>(r)] = eo;
    }
    if (auto* panel = cmiUI.get()) panel->CleanUp();
}

void CaddieShackScript::RemoveCaddieFromRoom(CaddieObject* eo) {
    const int r = crs ? crs->RemoveObjectFromRoom(eo) : -1;
    if (r >= 0)
        caddiesInRoom[static_cast<size_t>(r)] = nullptr;
    else if (eo)
        eo->isOnTeam = false;
    if (auto* panel = cmiUI.get()) panel->CleanUp();
}

void CaddieShackScript::SwapCaddieRooms(int idxOne, int idxTwo) {
    if (idxOne == idxTwo || idxOne < 0 || idxTwo < 0 || idxOne >= ROOMS || idxTwo >= ROOMS) return;
    // Both occupants are read before the swap, so SwapRooms is given who was in each room
    // beforehand. Either may be null.
    CaddieObject* one = caddiesInRoom[static_cast<size_t>(idxOne)];
    CaddieObject* two = caddiesInRoom[static_cast<size_t>(idxTwo)];
    std::swap(caddiesInRoom[static_cast<size_t>(idxOne)], caddiesInRoom[static_cast<size_t>(idxTwo)]);
    if (auto* rooms = crs.get()) rooms->SwapRooms(idxOne, idxTwo, one, two);
}

void CaddieShackScript::UpdateBedUI() {
    const int charges = upgrades ? upgrades->numberOfBedCharges : 0;
    const bool hasBed = BedLevel() != 0;
    if (auto* button = bedButton.get()) button->SetInteractable(hasBed && charges != 0);
    if (auto* count = bedCharges.get()) {
        count->gameObject()->SetActive(hasBed);
        count->SetText(std::to_string(charges));
    }
}

// Counts the full base price for each filled slot, the player's included, without any caddie's
// discount. At a base of 200 and three filled slots the cost is 600.
int64_t CaddieShackScript::CalculateBedUseCost() const {
    const auto filled = std::count_if(FriendlyParty.begin(), FriendlyParty.end(), [](const FriendlyObject* m) { return m != nullptr; });
    return static_cast<int64_t>(BaseHirePrice() * static_cast<int>(filled));
}

void CaddieShackScript::PromptBedUse() {
    const int64_t cost = CalculateBedUseCost();
    if (auto* prompt = bedPromptUI.get()) prompt->SetActive(true);
    if (auto* label = bedCostUI.get()) label->SetCost(HelperFunctions::FormatNumber(cost));
    if (auto* confirm = bedConfirmButton.get()) confirm->SetInteractable(PlayerInventoryManager::Instance()->HasEnoughGold(cost));
}

// Answers the prompt; false only closes it. The cost is worked out again here rather than taken
// from the prompt.
void CaddieShackScript::UseBedCharge(bool shouldUse) {
    if (auto* prompt = bedPromptUI.get()) prompt->SetActive(false);
    if (!shouldUse || !upgrades || upgrades->numberOfBedCharges <= 0) return;
    const int64_t cost = CalculateBedUseCost();
    PlayerInventoryManager* wallet = PlayerInventoryManager::Instance();
    // The prompt's button is the check; a tap that slips past it still pays nothing it cannot.
    if (!wallet->HasEnoughGold(cost)) return;
    wallet->DecreaseGold(cost);
    --upgrades->numberOfBedCharges;
    // The order matters: the new roll is drawn first, the figures are then built from it, and the
    // toggle at the end shows them.
    SpawnNewCaddies();
    SpawnCaddiePrefabs();
    UpdateBedUI();
    ToggleCaddiePrefabs(true);
}

// Sets the charges rather than adding to them: at level 2 with 1 left, the bed has 2 again, not 3.
void CaddieShackScript::ResetBedCharges() {
    if (upgrades) upgrades->numberOfBedCharges = BedLevel();
    UpdateBedUI();
}

void CaddieShackScript::ApplyUpgrade(TownUpgradeTypes kind, const TownUpgradeData& upgrade) {
    switch (kind) {
        case TownUpgradeTypes::SEATS:
        case TownUpgradeTypes::TABLES:
            DrawTablesAndChairs();
            for (auto& figure : CaddiePenCaddies)
                if (figure) figure->ClampCurrentPosition();
            return;
        // Only the display follows a new bed level here; the charges wait for ResetBedCharges.
        case TownUpgradeTypes::BED: UpdateBedUI(); return;
        case TownUpgradeTypes::CADDIE_HIRE:
            // The panel was given its base price once, in Awake, so a new one has to be sent to
            // it.
            if (auto* panel = cmiUI.get()) panel->UpdateCaddiePrice(BaseHirePrice());
            return;
        case TownUpgradeTypes::MATERIAL_COST:
        case TownUpgradeTypes::GOLD_COST:
            if (auto* trades = engine::Object::FindObjectOfType<TownUpgradeListener>(true)) trades->UpdateTradeUIAfterTownUpgrade();
            return;
        default: break;
    }
    if (!IsRoom(kind) || !upgrades) return;
    const int r = RoomIndex(kind);
    const std::optional<TownUpgradePrice> next = PriceAt(upgrade, upgrade.CurrentUpgradeLevel);
    const int stars = upgrades->starsOfRoom[static_cast<size_t>(r)];
    CaddieRoomScript* rooms = crs.get();
    if (!rooms) return;
    // A room's first purchase unlocks it without stars; each later one adds a star.
    if (stars == 0)
        rooms->AddNewRoom(r, next);
    else
        rooms->UpdateRoomIndexStarCount(r, stars, next);
}

}  // namespace game
