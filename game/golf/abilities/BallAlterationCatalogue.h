#pragma once
// The designer lists behind the loadouts (abilities, buffs, debuffs, heals, ailments, misc
// alterations, ability upgrades) and the data operations on loadouts: lookups by battle index,
// the offered lists, token and shot-cooldown sums and the resolved copy for a course run.
// The loadout screen's manager holds one of these.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/golf/abilities/BallAbilityData.h"
#include "game/golf/abilities/BallAbilitySerializeData.h"
#include "game/golf/abilities/BallAlterationBase.h"

namespace game {

/// The number a BATTLE slot holds: 0-99 buff, 100-199 debuff, 200-299 heal list, 300+ ailment.
struct BattleAlterationIndex {
    enum class Kind { BUFF = 0, DEBUFF = 1, HEAL_LIST = 2, AILMENT = 3 };
    static constexpr int RANGE = 100;
    static constexpr int DEBUFF_BASE = 100;
    static constexpr int HEAL_BASE = 200;
    static constexpr int AILMENT_BASE = 300;

    Kind kind = Kind::BUFF;
    /// Position in that kind's list (the index modulo 100).
    int position = 0;
    static BattleAlterationIndex Decode(int index);
};

class BallAlterationBuffDebuffBase {
public:
    std::vector<BuffDebuffAlterations> BuffOrDebuffAlterations;
};

/// Name, description and axes of one battle alteration, for the equip views.
struct BattleAlterationInfo {
    std::string name;
    std::string description;
    std::vector<BallAlterationLevel> axes;
};

class BallAlterationCatalogue {
public:
    static constexpr int SLOT_KIND_COUNT = 6;
    BallAlterationCatalogue();
    // Copies keep pointing at their own loadouts unless the source had adopted a record's array.
    BallAlterationCatalogue(const BallAlterationCatalogue& o);
    BallAlterationCatalogue& operator=(const BallAlterationCatalogue& o);

    // Designer lists, in the orders the loadout indexes rely on.
    std::vector<engine::AssetRef<BallAbility>> BallAbilities;
    BallAlterationBuffDebuffBase BuffAlterations;
    BallAlterationBuffDebuffBase DebuffAlterations;
    std::vector<HealManaHealAlterations> healManaAlterations;
    std::vector<AilmentAlterations> ailmentAlterations;
    std::vector<MiscAlterations> miscAlterations;
    std::vector<AbilityUpgradeAlterations> upgradeAlterations;
    /// EFFICIENT, DROP_INCREASE, MONEY_BAGS, LUCKY and BARRIER are never offered.
    std::set<int> HiddenStatsToSkip;

    /// Adopts the player record's array when it has entries; otherwise keeps three empty loadouts.
    void LoadBallAbilityData(std::vector<BallAbilityData>* stored);
    std::vector<BallAbilityData>& SaveBallAbilityData() { return *loadouts_; }

    /// None (with an error naming the index) for an index outside the designer lists.
    const BallAlterationBase* GetBattleAlteration(int battleIndex) const;
    BattleAlterationInfo GetBattleAlterationData(int battleIndex) const;
    /// The alteration object of a slot; kinds 0, 4 and 5 are wrapped into a dummy the caller owns.
    std::shared_ptr<const BallAlterationBase> GetAlterationBase(int index, int slotKind, const BallAbilityData& loadout) const;
    std::vector<std::string> GetSpritesOfType(int kind) const;
    std::vector<int> GetIndexesOfType(int kind) const;

    int CalculateSlotTokenCost(const BallAbilityData& loadout) const;
    int CalculateSlotShotCooldown(const BallAbilityData& loadout) const;
    std::vector<float> GetBattleLevelEffectiveness(const BallAbilityData& loadout, int battleIndex) const;
    BallAbilitySerializeData SerializeBallAbilityData() const;

private:
    const BallAbility* AbilityAt(int position) const;
    const AbilityUpgradeAlterations* UpgradesOf(const BallAbilityData& loadout) const;
    std::vector<BallAbilityData> ownLoadouts_;
    std::vector<BallAbilityData>* loadouts_;
};

/// The catalogue as a designer record ("id" plus the lists above).
struct BallAlterationCatalogueRecord {
    BallAlterationCatalogue catalogue;
    template <class V> void VisitRefs(V& visit) { visit("BallAbilities", catalogue.BallAbilities); }
};

void from_json(const nlohmann::json& j, BallAlterationCatalogueRecord& r);

}  // namespace game
