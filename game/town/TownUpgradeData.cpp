/*
 * Translates upgrade kinds to and from their text names, and fills upgrade definitions and prices
 * from JSON. LoadTownUpgrades loads the catalogue into the shared data store when it is absent,
 * then returns pointers to its records. The JSON names a kind by text, so reading a definition
 * goes through the same name table that the purchase event uses.
 */
#include "game/town/TownUpgradeData.h"

#include <array>

#include "engine/assets/DataLoader.h"

namespace game {

namespace {

// The position of a name is its enum value, since both lookups cast between the two: QUEST_CHARGES
// is 12 and sits at index 12. A new kind needs its name at the matching place and a higher
// TOWN_UPGRADE_TYPE_COUNT.
constexpr std::array<const char*, TOWN_UPGRADE_TYPE_COUNT> kNames = {
    "SEATS",  "TABLES", "ROOM_1", "ROOM_2",        "ROOM_3",         "ROOM_4",          "ROOM_5",
    "ROOM_6", "ROOM_7", "ROOM_8", "ROOM_9",        "BED",            "QUEST_CHARGES",   "CADDIE_HIRE",
    "CADDIE_CONTRACT",  "MATERIAL_COST",           "GOLD_COST",      "GOLD_BONUS",      "CART_SCRAP",
    "BALL_SCRAP",
};

constexpr const char* kFile = "town/town_upgrades.json";

}  // namespace

const char* TownUpgradeTypeName(TownUpgradeTypes type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < TOWN_UPGRADE_TYPE_COUNT ? kNames[static_cast<size_t>(i)] : "";
}

std::optional<TownUpgradeTypes> ParseTownUpgradeType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<TownUpgradeTypes>(i);
    return std::nullopt;
}

void from_json(const nlohmann::json& j, TownUpgradePrice& p) {
    engine::ReadField(j, "price", p.price);
    engine::ReadField(j, "isGold", p.isGold);
}

void from_json(const nlohmann::json& j, TownUpgradeData& d) {
    engine::ReadField(j, "id", d.id);
    engine::ReadField(j, "UpgradeLevelPrices", d.UpgradeLevelPrices);
    engine::ReadField(j, "UpgradeDescription", d.UpgradeDescription);
    engine::ReadField(j, "UpgradeName", d.UpgradeName);
    engine::ReadField(j, "shouldAlwaysBeUnlocked", d.shouldAlwaysBeUnlocked);
    engine::ReadField(j, "isDuffyUpgrade", d.isDuffyUpgrade);
    std::string kind;
    engine::ReadField(j, "upgradeType", kind);
    // Text that matches no name, the empty string included, throws, so a definition can't quietly
    // keep the default kind SEATS.
    if (auto t = ParseTownUpgradeType(kind))
        d.upgradeType = *t;
    else
        throw std::invalid_argument("unknown upgradeType \"" + kind + "\"");
}

std::vector<TownUpgradeData*> LoadTownUpgrades() {
    auto& store = engine::DataStore::Shared();
    if (!store.Get<TownUpgradeData>()) {
        if (!engine::LoadCatalogue<TownUpgradeData>(kFile)) return {};
    }
    std::vector<TownUpgradeData*> out;
    for (const auto& entry : store.Get<TownUpgradeData>()->entries()) {
        // The store keeps ownership. Callers share these records, so a level set through one
        // pointer is seen through all of them.
        out.push_back(entry.record.get());
    }
    return out;
}

}  // namespace game
