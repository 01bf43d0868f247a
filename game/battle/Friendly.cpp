/*
 * Builds a party member's fighting state and keeps it current through a run: stats, weapon,
 * shield, survival count and the run's drop boosts. Init must come first, because the other steps
 * add to the stats and asset it sets up. A caddie gets its weapon, hidden stats and boosts inside
 * Init, while the player gets them from SetPlayerEquips afterwards. Both paths end by filling
 * health and then the shield. For the player, a later level-up overwrites three stats with totals
 * from PlayerStatManager.
 */
#include "game/battle/Friendly.h"

#include <cmath>

#include "game/battle/BattleContent.h"
#include "game/battle/BattleManager.h"
#include "game/core/AllGameEvents.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

namespace {

/// Nearest integer, halves to the even neighbour.
float RoundToInt(float x) { return std::nearbyint(x); }

}  // namespace

void Friendly::Init(const EntityObject* obj, int currentLevel) {
    Entity::Init(obj, currentLevel);
    caddieLocation = 0;
    isPermPurchased = false;
    caddieLevelMultiplier = 0;
    mCurrentShield = 0;
    mMaxShield = 0;
    const auto* friendly = dynamic_cast<const FriendlyObject*>(obj);
    // An empty slot stops here with location 0, no shield and no run boosts.
    if (!friendly) return;
    if (friendly->IsPlayer()) {
        // The player's boosts wait for SetPlayerEquips: adding them here would set the once-only
        // flag before the equipment's hidden stats are in.
        caddieLocation = -1;
    } else {
        caddieLocation = friendly->GetCaddieLocation();
        if (const BattleWeapon* w = friendly->GetBattleWeapon()) SetWeapon(*w);
        isPermPurchased = friendly->GetIsPermPurchased();
        int b = static_cast<int>(friendly->GetHousingBoost());
        // Both steps truncate. A housing boost of 5.7 gives 5; an XP increase of 0.25 adds 1.25,
        // cut to 1, so b is 6 and the multiplier 5. A b of 1 stays 1 instead of dropping to 0.
        b += static_cast<int>(XPGoldDropBoostManager::Instance()->GetCaddieXpIncrease() * static_cast<float>(b));
        caddieLevelMultiplier = b > 1 ? b - 1 : b;
        for (const HiddenStatData& h : friendly->GetEquipmentHiddenStats()) AddToStat(h.Stat, h.HiddenStatValue);
        AddRunBoosts();
    }
    mCurrentHealth = GetMaxHealth();
    RefreshShield();
}

void Friendly::SetPlayerEquips(const PlayerEquipmentBonus& equipment) {
    if (!GetEntityObject()) return;
    for (const HiddenStatData& h : equipment.hiddenStats) AddToStat(h.Stat, h.HiddenStatValue);
    if (equipment.weapon) SetWeapon(*equipment.weapon);
    // The asset's own stats, without the allocated points already in mStats, so PlayerStatManager
    // receives base and equipment as separate parts.
    const Stats asset = GetEntityObject()->EntityStats;
    mStats = mStats + equipment.equipmentStats;
    PlayerStatManager* points = PlayerStatManager::Instance();
    points->SetEquipmentAttackStat(static_cast<int>(asset.mDamage), static_cast<int>(equipment.equipmentStats.mDamage));
    points->SetEquipmentHealthStat(static_cast<int>(asset.mMaxHealth), static_cast<int>(equipment.equipmentStats.mMaxHealth));
    points->SetEquipmentManaStat(static_cast<int>(asset.mMaxMana), static_cast<int>(equipment.equipmentStats.mMaxMana));
    AddRunBoosts();
    // Init filled health before the equipment was added, so health and shield are filled again
    // from the new maximum.
    mCurrentHealth = GetMaxHealth();
    RefreshShield();
}

void Friendly::AddRunBoosts() {
    // Init does not reset this flag, so building the same member again passes through without
    // adding.
    if (runBoostsAdded_) return;
    runBoostsAdded_ = true;
    XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
    boosts->IncreaseAdditionalRoll(Stat(HiddenStat::DROP_INCREASE));
    boosts->IncreaseGoldPercent(Stat(HiddenStat::MONEY_BAGS));
    boosts->IncreaseRareDrops(Stat(HiddenStat::LUCKY));
    boosts->IncreaseXPPercent(Stat(HiddenStat::EFFICIENT));
}

void Friendly::RefreshShield() {
    // BARRIER is a fraction of maximum health and the result is truncated: 255 health at 0.1 gives
    // a shield of 25. It has to run after the hidden stats are added.
    const int shield = static_cast<int>(static_cast<float>(GetMaxHealth()) * Stat(HiddenStat::BARRIER));
    mMaxShield = shield;
    mCurrentShield = shield;
    UpdateHealthUI();
    UpdateManaUI();
}

void Friendly::IncreaseSurvival() {
    if (isPermPurchased) numberOfBattlesSurvived = numberOfBattlesSurvived + caddieLevelMultiplier;
}

std::string Friendly::GetEntityName() const {
    const EntityObject* obj = GetEntityObject();
    return obj ? obj->EntityName : "";
}

void Friendly::SetWeapon(const BattleWeapon& w) {
    weapon = w;
    // Binding works on the member's own copy and comes before the abilities are copied out, so
    // mWeaponAbilities holds the bound ones.
    BattleContent::BindAbilities(weapon);
    mFriendlyWeapon = &weapon;
    mWeaponAbilities = weapon.Abilities;
}

AttackTimeline Friendly::TimelineFor(BattleWeaponType kind) {
    // Staves and bows let go at half a second and fly 0.4 s; the others strike where they swing.
    constexpr float LAUNCH = 0.5f, FLIGHT = 0.4f;
    AttackTimeline t;
    switch (kind) {
        case BattleWeaponType::STAFF:
        case BattleWeaponType::BOW:
            t.launch = LAUNCH;
            t.flight = FLIGHT;
            t.arced = kind == BattleWeaponType::BOW;
            // Impact falls at 0.9 s, when the flight ends, which leaves 0.1 s before the attack is
            // over.
            t.impact = LAUNCH + FLIGHT;
            t.end = 1.0f;
            break;
        case BattleWeaponType::LANCE: t.impact = 0.575f; t.end = 0.975f; break;
        case BattleWeaponType::HAMMER: t.impact = 0.65f; t.end = 1.0f; break;
        case BattleWeaponType::SWORD:
        default: t.impact = 0.55f; t.end = 1.0f; break;
    }
    return t;
}

AttackTimeline Friendly::GetAttackTimeline() const { return TimelineFor(weapon.weaponType); }

void Friendly::TakeDamage(int damage, bool isAilment) {
    // Shield and health are reduced first, so the base handler runs on the values left after the
    // hit.
    ApplyDamageToShieldAndHealth(damage);
    Entity::TakeDamage(damage, isAilment);
}

void Friendly::OnEnable() {
    EventManager::StartListening(AllGameEvents::LEVEL_UP, EventHandler::Of(this, &Friendly::PlayerAllocateNewStatPoints));
    // The battle screen's animators stand up again while it is hidden; a member that fell in an
    // earlier fight of the run lies where it fell, as one restored dead from a save does.
    if (mIsDead && isInUse()) LieWhereItFell();
}

void Friendly::OnDisable() {
    EventManager::StopListening(AllGameEvents::LEVEL_UP, EventHandler::Of(this, &Friendly::PlayerAllocateNewStatPoints));
}

void Friendly::PlayerAllocateNewStatPoints(const EventPayload&) {
    if (caddieLocation != -1 || !isInUse()) return;
    const PlayerStatManager* points = PlayerStatManager::Instance();
    // The totals replace the stats instead of adding to them, so a repeated event does not stack.
    mStats.mMaxHealth = static_cast<float>(points->GetTotalHealthStat());
    mStats.mMaxMana = static_cast<float>(points->GetTotalManaStat());
    mStats.mDamage = static_cast<float>(points->GetTotalAttackStat());
    UpdateHealthUI();
    UpdateManaUI();
}

void Friendly::OnDied() {
    if (battleManager) battleManager->EntityDiedOutOfTurn(*this);
}

Stats Player::InitialStats(const EntityObject& obj, int) const {
    const PlayerStatManager* points = PlayerStatManager::Instance();
    // Equipment is not included here; SetPlayerEquips adds it on top.
    return obj.GetStats(GrabStatType::ALL) + Stats(static_cast<float>(points->GetHealthStat()), static_cast<float>(points->GetAttackStat()),
                                                   static_cast<float>(points->GetManaStat()), static_cast<float>(points->GetManaRegenStat()));
}

Stats Caddie::InitialStats(const EntityObject& obj, int currentLevel) const {
    const auto* friendly = dynamic_cast<const FriendlyObject*>(&obj);
    const float p = friendly ? friendly->GetCaddieStatPercentage() : 1.0f;
    const float L = static_cast<float>(currentLevel);
    const Stats& a = obj.EntityStats;
    // With p 0.5 and level 3, 101 health gives 151.5 + 0.5 = 152, while 7 damage gives 10.5, which
    // rounds to the even 10. Mana regeneration is passed on unscaled.
    return {RoundToInt(p * (a.mMaxHealth * L) + 0.5f), RoundToInt(p * (a.mDamage * L)), RoundToInt(p * (a.mMaxMana * L)), a.mRegenMana};
}

}  // namespace game
