#pragma once
// An enemy kind's drop table: a few guaranteed drops, then weighted drops whose rarity is drawn
// from per-rarity weights that grow with the difficulty, the strokes under par, the ball
// abilities' item bonuses and the run's boosts. Tables and their shared templates are designer
// data (content/droptables); a table is shared by every enemy of its kind, and only the latest
// roll's working state (`ItemWeights`, `dropList`) lives on it.
#include <array>
#include <string>
#include <vector>

#include "game/items/Item.h"

namespace game {

struct GuranteedItemDrops {
    Item* item = nullptr;
    int spawnLowerBound = 1;
    int spawnUpperBound = 1;
};

struct ItemsSortedByRarity {
    std::vector<Item*> ItemList;
};

/// A table's pool split by rarity, COMMON to COSMETIC.
struct ItemsSorted {
    static constexpr int LIST_COUNT = 8;
    std::array<game::ItemsSortedByRarity, LIST_COUNT> ItemsSortedByRarity;
};

struct ItemWeights {
    std::array<int, ItemsSorted::LIST_COUNT> mWeights{};
};

struct ItemWeightIncreases {
    std::array<float, ItemsSorted::LIST_COUNT> mIncreases{};
};

struct ItemWeightByRarity {
    int weight = 0;
    Rarities rarity = Rarities::COMMON;

    int GetWeight() const { return weight; }
    Rarities GetRarity() const { return rarity; }
    void IncreaseWeight(int value) { weight += value; }
    void ClampWeight(int max) {
        if (weight > max) weight = max;
    }
};

/// The weights and rates many tables share.
class DropTableTemplateData {
public:
    static constexpr int DIFFICULTY_COUNT = 2;
    static constexpr int TEST_GURANTEED_DROPS = 10000;

    std::string id;
    std::array<ItemWeights, DIFFICULTY_COUNT> BaseWeights{};
    std::array<ItemWeights, DIFFICULTY_COUNT> MaxWeights{};
    ItemWeightIncreases RarityIncrease;
    float BasePercentDropRate = 0.0f;
    int BaseDropRolls = 1;
    int GuranteedDropRolls = 0;
    /// A designer switch for the editor only; the game never runs inside one, so it changes nothing.
    bool TestDropRates = false;

    float BaseDropPercent() const { return BasePercentDropRate; }
    int BaseDropRoll() const { return BaseDropRolls; }
    int GuranteedDropRoll() const { return GuranteedDropRolls; }
    const ItemWeights& GetWeights(int difficulty) const { return BaseWeights[Difficulty(difficulty)]; }
    const ItemWeights& GetMaxWeights(int difficulty) const { return MaxWeights[Difficulty(difficulty)]; }
    const ItemWeightIncreases& GetRarityIncrease() const { return RarityIncrease; }
    int GetItemRarityBaseWeight(int difficulty, Rarities r) const;
    int GetItemRarityMaxWeight(int difficulty, Rarities r) const;
    float GetItemRarityIncrease(Rarities r) const;

private:
    static size_t Difficulty(int d) { return d == 1 ? 1u : 0u; }
};

/// What a roll reads of the run. `FromRun` gathers it from the course runner and the boosts.
struct DropRollInputs {
    int difficulty = 0;
    bool justGolf = false;
    int underPar = 0;
    float rarityBonus = 0.0f;
    float findBonus = 0.0f;
    float rareDropBoost = 0.0f;
    int guranteedDropBoost = 0;
    float additionalRollBoost = 0.0f;

    /// The loaded course runner's difficulty, play type, strokes under par and item bonuses, and
    /// the run's drop boosts; defaults for whatever the scene lacks.
    static DropRollInputs FromRun();
};

class DropTableSO {
public:
    /// The random stream of every roll.
    static constexpr const char* RANDOM_KEY = "DropTableSO";
    static constexpr float GUARANTEED_ROLL_CHANCE = 0.8f;
    static constexpr int UNDER_PAR_STEP = 10;
    static constexpr int UNDER_PAR_STEP_JUST_GOLF = 50;
    static constexpr float RARE_DROP_SHARE_JUST_GOLF = 0.5f;
    static constexpr float UNDER_PAR_DROP_SCALE = 100.0f;
    static constexpr float UNDER_PAR_DROP_OFFSET = 0.05f;

    std::string id;
    std::vector<Item*> DropTableItems;
    std::vector<GuranteedItemDrops> GuranteedDrops;
    const DropTableTemplateData* dropTemplateData = nullptr;
    ItemsSorted ItemsSortedByRarity;
    std::array<ItemWeightByRarity, ItemsSorted::LIST_COUNT> ItemWeights{};
    std::vector<Item*> dropList;

    /// One roll with the run's inputs; the result is also kept in `dropList` until the next roll.
    std::vector<Item*> GenerateDrops();
    std::vector<Item*> GenerateDrops(const DropRollInputs& in);

    /// Rebuilds the rarity lists from the pool, in pool order.
    void SortItemList();
    /// Checks that every rarity line of the start rarity's items is complete in this table.
    void DetermineMissingRarities(Rarities start, Rarities end) const;
    /// Logs the LEGENDARY, SET and MYTHIC shares of `numOfDrops` rarity picks.
    void TestDrops(bool isHardcore, int underParValue, float rareDropIncrease, int numOfDrops, bool justGolf,
                   float itemRarityBallAbility);

    /// The under-par share added to the drop chance: 0 up to 9 strokes, 0.1 from 10, 0.2 from 20
    /// to 30, 0.3 from 31 (one decimal, halves to the even digit).
    static float UnderParDropBonus(int underPar);
    /// The highest of EPIC to COSMETIC with a base weight and items; EPIC when none has both.
    Rarities RarityCap(int difficulty) const;
    /// The total weight of the latest `CalculateNewRarityWeights`.
    int TotalWeight() const;

    void CalculateNewRarityWeights(const DropRollInputs& in);
    int CalculateNumberOfItemDrops(const DropRollInputs& in);

private:
    /// The weighted walk over `ItemWeights` (sorted smallest first) for a draw `a` below the total.
    Rarities PickRarity(int a, Rarities cap) const;
    int Draw(int min, int max) const;
    float DrawUnit() const;
    void AddWeightedDrops(int count, int difficulty);
};

}  // namespace game
