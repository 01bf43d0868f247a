#pragma once
// The battle's own designer data: the abilities weapons carry (party and enemy alike) and the
// enemies' weapons. Loaded once per process; the records are shared by reference.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Math.h"
#include "game/battle/BattleWeapon.h"
#include "game/battle/NormalAbility.h"

namespace game {

/// An ability asset as the content folder holds it; its ailment, when it has one, lives in it.
class BattleAbilityAsset : public PlayerAbility {
public:
    std::string id;
    std::optional<Ailment> ailment;
};

void from_json(const nlohmann::json& j, BattleAbilityAsset& a);

/// An enemy's weapon: its abilities with their AI weights, its element and whether it strikes
/// from range (staves and bows).
class EnemyWeapon : public BattleWeapon {
public:
    static constexpr int STAFF = 8;
    static constexpr int BOW = 9;

    std::string id;
    /// `ElementalTypes` value: physical, fire, water, electric, earth, wind.
    int WeaponElementalType = 0;
    /// `ItemType` value of the weapon kind.
    int itemType = 7;
    engine::Vector2 ProjectileOffsetSpawnPoint{};
    std::string ProjectileSprite;
    std::string ProjectileAnimationGraph = "OutCubic";
    std::vector<engine::AssetRef<BattleAbilityAsset>> abilityRefs;
    std::vector<AdditiveWeights> abilityWeights;

    template <class V> void VisitRefs(V& visit) { visit("abilities", abilityRefs); }
    /// The hidden stat of the weapon's element: FIRE gives FIRE_BONUS and so on, anything else
    /// PHYSICAL_RESISTANCE.
    HiddenStat FindLeadingElementalType() const;
    /// Fills the ability list from the resolved references.
    void Init();
};

void from_json(const nlohmann::json& j, EnemyWeapon& w);

class BattleContent {
public:
    static constexpr const char* ABILITIES_FILE = "battle/abilities.json";
    static constexpr const char* ENEMY_WEAPONS_FILE = "battle/enemy_weapons.json";

    /// Loads the abilities and the enemy weapons once; false (logged) when either fails.
    static bool Load();
    static BattleAbilityAsset* FindAbility(const std::string& id);
    static const EnemyWeapon* FindEnemyWeapon(const std::string& id);
    /// Points every entry of a weapon at the ability its id names; an entry whose id names no
    /// ability is logged and dropped, so a fight never holds an ability it cannot use.
    static void BindAbilities(BattleWeapon& weapon);
};

}  // namespace game
