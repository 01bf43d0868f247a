/*
 * Turns a drop table and the run's inputs into a list of items. A roll empties `dropList`, adds
 * the guaranteed entries, rebuilds the rarity weights, works out how many weighted drops to make,
 * then draws a rarity and an item for each. The weights must be rebuilt before the weighted drops,
 * which sort and read `ItemWeights` in place. The rarity lists filled by `SortItemList` must match
 * the pool before a roll, because rolls read those lists and not the pool. The game's rolls draw
 * from one keyed random stream; the designer test uses a separate generator.
 */
#include "game/items/DropTableSO.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/core/ListExtensions.h"
#include "game/core/RandomNumber.h"
#include "game/core/StaticRandomNumber.h"
#include "game/progression/CourseRunView.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

namespace {

// The per-rarity arrays are laid out in enum order, so renumbering `Rarities` would shift every
// weight, increase and item list.
size_t Index(Rarities r) { return static_cast<size_t>(r); }

// Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2; weight changes stay whole numbers.
int Trunc(float x) { return static_cast<int>(x); }

// The lifetime counter each dropping rarity adds to; COSMETIC counts nothing.
bool CounterOf(Rarities r, PlayerProgressDataTypes& out) {
    switch (r) {
        case Rarities::COMMON: out = PlayerProgressDataTypes::COMMON_ITEMS_OWNED; return true;
        case Rarities::UNCOMMON: out = PlayerProgressDataTypes::UNCOMMON_ITEMS_OWNED; return true;
        case Rarities::RARE: out = PlayerProgressDataTypes::RARE_ITEMS_OWNED; return true;
        case Rarities::EPIC: out = PlayerProgressDataTypes::EPIC_ITEMS_OWNED; return true;
        case Rarities::LEGENDARY: out = PlayerProgressDataTypes::LEGENDARY_ITEMS_OWNED; return true;
        case Rarities::SET: out = PlayerProgressDataTypes::SET_ITEMS_OWNED; return true;
        case Rarities::MYTHIC: out = PlayerProgressDataTypes::MYTHIC_ITEMS_OWNED; return true;
        // `out` is left untouched here, so the caller must test the return value before using it.
        default: return false;
    }
}

}  // namespace

int DropTableTemplateData::GetItemRarityBaseWeight(int difficulty, Rarities r) const {
    return GetWeights(difficulty).mWeights[Index(r)];
}

int DropTableTemplateData::GetItemRarityMaxWeight(int difficulty, Rarities r) const {
    return GetMaxWeights(difficulty).mWeights[Index(r)];
}

float DropTableTemplateData::GetItemRarityIncrease(Rarities r) const { return RarityIncrease.mIncreases[Index(r)]; }

DropRollInputs DropRollInputs::FromRun() {
    DropRollInputs in;
    // Without a course runner the course fields keep their defaults: normal difficulty, no strokes
    // under par and no bonuses. The boosts are still read below.
    if (const CourseRunView* course = engine::Object::FindObjectOfType<CourseRunView>()) {
        in.difficulty = course->IsHardcore() ? 1 : 0;
        in.justGolf = course->IsJustGolf();
        in.underPar = course->GetUnderPar();
        in.rarityBonus = course->GetMiscBonus(MiscAlterationTypes::ITEM_RARITY);
        in.findBonus = course->GetMiscBonus(MiscAlterationTypes::ITEM_FIND);
    }
    const XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
    in.rareDropBoost = boosts->GetRareDrops();
    in.guranteedDropBoost = boosts->GetGuranteedDrops();
    in.additionalRollBoost = boosts->GetAdditionalRoll();
    return in;
}

std::vector<Item*> DropTableSO::GenerateDrops() { return GenerateDrops(DropRollInputs::FromRun()); }

std::vector<Item*> DropTableSO::GenerateDrops(const DropRollInputs& in) {
    dropList.clear();
    if (!dropTemplateData) {
        engine::Debug::LogError("Error: drop table " + id + " has no template; it drops nothing");
        return dropList;
    }
    for (const GuranteedItemDrops& entry : GuranteedDrops) {
        // Guaranteed drops go straight into the list, so they bypass the rarity weights and the
        // lifetime counters. With both bounds at their default of 1, exactly one copy is added.
        const int n = Draw(entry.spawnLowerBound, entry.spawnUpperBound);
        for (int i = 0; i < n; ++i) dropList.push_back(entry.item);
    }
    CalculateNewRarityWeights(in);
    const int count = CalculateNumberOfItemDrops(in);
    // The count can be zero when every roll misses; the guaranteed entries are then the whole
    // result.
    if (count > 0) AddWeightedDrops(count, in.difficulty);
    return dropList;
}

// Each weight is its base plus three separately truncated increases, then capped. With base 100,
// increase 0.5, rarity bonus 0.25, 25 under par and a rare boost of 0.5, the parts are 25, 100 and
// 25, giving 250 before the cap. Just-golf play uses the larger stroke step and half the boost, so
// the same inputs add 25, 0 and 12, giving 137. Every part is multiplied by the base, so a rarity
// with base 0 stays at 0.
void DropTableSO::CalculateNewRarityWeights(const DropRollInputs& in) {
    const DropTableTemplateData& t = *dropTemplateData;
    const int k = in.justGolf ? UNDER_PAR_STEP_JUST_GOLF : UNDER_PAR_STEP;
    const float rare = in.justGolf ? in.rareDropBoost * RARE_DROP_SHARE_JUST_GOLF : in.rareDropBoost;
    for (size_t r = 0; r < ItemWeights.size(); ++r) {
        const Rarities rarity = static_cast<Rarities>(r);
        const int base = t.GetItemRarityBaseWeight(in.difficulty, rarity);
        const float inc = t.GetItemRarityIncrease(rarity);
        const int t1 = Trunc(static_cast<float>(base) * in.rarityBonus);
        // The integer division counts whole steps only: 19 strokes at a step of 10 count as one,
        // and 9 over par counts as none.
        const int t2 = Trunc(inc * static_cast<float>((in.underPar / k) * base));
        const int t3 = Trunc(rare * static_cast<float>(base) * inc);
        ItemWeightByRarity w{base, rarity};
        w.IncreaseWeight(t1 + t2 + t3);
        w.ClampWeight(t.GetItemRarityMaxWeight(in.difficulty, rarity));
        // Strokes over par shrink the increase below zero; a negative share would skew the walk
        // and the draw, so the weight stops at nothing.
        w.weight = std::max(0, w.weight);
        // Writing by rarity index also restores enum order after an earlier roll sorted the array
        // by weight.
        ItemWeights[r] = w;
    }
}

float DropTableSO::UnderParDropBonus(int underPar) {
    const float raw = static_cast<float>(underPar) / UNDER_PAR_DROP_SCALE - UNDER_PAR_DROP_OFFSET;
    // One decimal, exact halves to the even digit (the default rounding mode); the float value is
    // rounded as it stands, so 10 strokes (0.05 just above the half) give 0.1 and 30 (0.25) 0.2.
    const double tenths = std::nearbyint(static_cast<double>(raw) * 10.0);
    // Under 5 strokes, and over par, the raw value is negative; stopping at 0 means over par takes
    // nothing off the drop chance.
    return std::max(0.0f, static_cast<float>(tenths / 10.0));
}

int DropTableSO::CalculateNumberOfItemDrops(const DropRollInputs& in) {
    const DropTableTemplateData& t = *dropTemplateData;
    int n = t.GuranteedDropRoll() + in.guranteedDropBoost;
    const float rate = t.BaseDropPercent();
    float c = rate + UnderParDropBonus(in.underPar) + in.findBonus + rate * in.additionalRollBoost;
    int rolls = t.BaseDropRoll();
    while (rolls >= 1 && c > GUARANTEED_ROLL_CHANCE) {
        // Despite the constant's name, this roll can miss; only the template's guaranteed rolls
        // and the boost enter `n` without a draw.
        if (DrawUnit() <= GUARANTEED_ROLL_CHANCE) ++n;
        c -= GUARANTEED_ROLL_CHANCE;
        --rolls;
    }
    for (; rolls > 0; --rolls)
        if (DrawUnit() <= rate + c * rate) ++n;
    return n;
}

Rarities DropTableSO::RarityCap(int difficulty) const {
    for (int r = static_cast<int>(Rarities::COSMETIC); r >= static_cast<int>(Rarities::EPIC); --r) {
        const Rarities rarity = static_cast<Rarities>(r);
        // Reads the template's base weights, not `ItemWeights`, so the answer does not depend on
        // whether the weights are already sorted.
        if (dropTemplateData && dropTemplateData->GetItemRarityBaseWeight(difficulty, rarity) > 0 &&
            !ItemsSortedByRarity.ItemsSortedByRarity[Index(rarity)].ItemList.empty())
            return rarity;
    }
    return Rarities::EPIC;
}

int DropTableSO::TotalWeight() const {
    int total = 0;
    for (const ItemWeightByRarity& w : ItemWeights) total += w.GetWeight();
    return total;
}

// Walks the weights, taking each off the draw until it fits. Rarities above the cap are skipped
// without being taken off, so their share falls through to the cap. With MYTHIC 5, EPIC 10, COMMON
// 85 and an EPIC cap, draws 0 to 9 give EPIC, 10 to 94 COMMON, and 95 to 99 run out of the list
// and give EPIC again.
Rarities DropTableSO::PickRarity(int a, Rarities cap) const {
    for (const ItemWeightByRarity& w : ItemWeights) {
        if (w.GetRarity() > cap) continue;
        if (a < w.GetWeight()) return w.GetRarity();
        a -= w.GetWeight();
    }
    return cap;
}

void DropTableSO::AddWeightedDrops(int count, int difficulty) {
    // After this an entry's position no longer tells its rarity, so read it through `GetRarity`.
    // The stable sort keeps equal weights in enum order, which makes the mapping from draw to
    // rarity repeatable; the odds themselves do not depend on the order.
    std::stable_sort(ItemWeights.begin(), ItemWeights.end(),
                     [](const ItemWeightByRarity& x, const ItemWeightByRarity& y) { return x.GetWeight() < y.GetWeight(); });
    const int total = TotalWeight();
    const Rarities cap = RarityCap(difficulty);
    for (int i = 0; i < count; ++i) {
        // With no weight at all, a draw of 0 fits no entry and the walk returns the cap.
        const int a = total > 0 ? Draw(0, total) : 0;
        const Rarities rarity = PickRarity(a, cap);
        const std::vector<Item*>& list = ItemsSortedByRarity.ItemsSortedByRarity[Index(rarity)].ItemList;
        // A rarity with weight but no items has nothing to give: this drop is lost rather than
        // the roll failing.
        if (list.empty()) {
            engine::Debug::LogWarning(std::string("Warning: drop table ") + id + " has no " + RarityName(rarity) +
                                      " items; that drop is skipped");
            continue;
        }
        dropList.push_back(ListExtensions::RandomElement(list));
        PlayerProgressDataTypes counter{};
        // Counted once per item actually added, so a skipped drop does not raise the counter.
        if (CounterOf(rarity, counter)) PlayerProgressData::Instance()->UpdateIndividualValue(counter, 1, true);
    }
}

int DropTableSO::Draw(int min, int max) const {
    // Equal bounds give that bound; the designer data keeps lower at most upper.
    return RandomNumber::Instance()->GetRandomInt(RANDOM_KEY, min, max);
}

// Shares its stream with `Draw`, so adding or reordering draws changes what later ones in the same
// roll receive.
float DropTableSO::DrawUnit() const { return RandomNumber::Instance()->GetRandomFloat(RANDOM_KEY, 0.0f, 1.0f); }

void DropTableSO::SortItemList() {
    // Starting from empty lists lets this be called again after the pool changes without doubling
    // items. An item listed twice in the pool stays twice in its list.
    ItemsSortedByRarity = ItemsSorted{};
    for (Item* item : DropTableItems) {
        const size_t r = Index(item->Rarity);
        if (r < ItemsSorted::LIST_COUNT) ItemsSortedByRarity.ItemsSortedByRarity[r].ItemList.push_back(item);
    }
}

void DropTableSO::DetermineMissingRarities(Rarities start, Rarities end) const {
    if (start >= end) {
        engine::Debug::LogError("Error the lower rarity MUST be less than the higher rarity!");
        return;
    }
    if (end >= Rarities::SET) {
        engine::Debug::LogError("Error: Ending rarity MUST be of type LEGENDARY or BELOW!");
        return;
    }
    // Compares pointers, not names or ids, within the list of the item's own rarity;
    // `SortItemList` must have run first.
    auto inList = [&](const Item* item) {
        const auto& list = ItemsSortedByRarity.ItemsSortedByRarity[Index(item->Rarity)].ItemList;
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    bool missing = false;
    for (Item* item : ItemsSortedByRarity.ItemsSortedByRarity[Index(start)].ItemList) {
        auto* equipment = dynamic_cast<EquippableItems*>(item);
        if (!equipment) {
            engine::Debug::LogError("Error the item " + item->ItemName +
                                    " should NOT be in the normal drop pool as it is not an equippable item!");
            continue;
        }
        const EquippableItems* next = equipment;
        // The number of links followed is the distance between the two enum values, so
        // neighbouring rarities follow one link. A line that ends sooner stops the walk without
        // being counted as missing; only a linked item absent from the lists is.
        for (int step = 0; step < static_cast<int>(end) - static_cast<int>(start); ++step) {
            next = next ? next->NextRarityInLine : nullptr;
            if (!next) break;
            if (!inList(next)) {
                engine::Debug::LogError(std::string("Error: Missing item of rarity: ") + RarityName(next->Rarity) +
                                        " named: " + next->ItemName);
                missing = true;
            }
        }
    }
    if (missing)
        engine::Debug::LogError("<color=red>Error: Missing Items!</color> Please fix!");
    else
        engine::Debug::Log("<color=green>Success!</color> No missing items!");
}

void DropTableSO::TestDrops(bool isHardcore, int underParValue, float rareDropIncrease, int numOfDrops, bool justGolf,
                            float itemRarityBallAbility) {
    if (!dropTemplateData) return;
    DropRollInputs in;
    in.difficulty = isHardcore ? 1 : 0;
    in.underPar = underParValue;
    in.rareDropBoost = rareDropIncrease;
    in.justGolf = justGolf;
    in.rarityBonus = itemRarityBallAbility;
    // Overwrites the table's working weights as a real roll does, but `dropList` and the lifetime
    // counters stay as they were. The find bonus is not set because it affects the number of
    // drops, not their rarity.
    CalculateNewRarityWeights(in);
    // Also keeps the percentages below from dividing by zero.
    if (numOfDrops <= 0) return;
    std::stable_sort(ItemWeights.begin(), ItemWeights.end(),
                     [](const ItemWeightByRarity& x, const ItemWeightByRarity& y) { return x.GetWeight() < y.GetWeight(); });
    const int total = TotalWeight();
    const Rarities cap = RarityCap(in.difficulty);
    std::array<int, ItemsSorted::LIST_COUNT> picks{};
    // The static generator leaves the game's keyed stream where it was, so a test does not shift
    // later rolls.
    for (int i = 0; i < numOfDrops; ++i)
        ++picks[Index(PickRarity(total > 0 ? StaticRandomNumber::GetRandomInt(0, total) : 0, cap))];
    for (Rarities r : {Rarities::LEGENDARY, Rarities::SET, Rarities::MYTHIC})
        engine::Debug::Log(std::string(RarityName(r)) + ": " +
                           std::to_string(static_cast<float>(picks[Index(r)]) / static_cast<float>(numOfDrops) * 100.0f) + "%");
}

}  // namespace game
