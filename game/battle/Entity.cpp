/*
 * Sets a battle slot up from its asset, keeps its health, mana and shield, and takes it through
 * damage, death and restoring from a save. Init fills mStats, from which the maxima, damage and
 * healing are computed on demand. A hit goes through ApplyDamageToShieldAndHealth first and
 * TakeDamage second; the latter runs passives and calls VisuallyKillEntity when no health is left.
 * LoadEntityData works on top of a fresh Init and of passives already linked, because it adds
 * saved changes to the hidden stats and overwrites passive counters. Animator, picture, shadow,
 * panel and log are checked before use here, so the same rules run without a screen.
 */
#include "game/battle/Entity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberFormat.h"
#include "game/audio/SoundManager.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/EntityBattleSupport.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/core/RandomNumber.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "game/core/IsTutorial.h"

namespace game {

namespace {

// Gives the six hex digits for a rich-text colour tag and leaves alpha out. Channels are rounded
// and clamped to 0..255: 0.9216 becomes 235, written EB, so the full-bar colour reads FFEB04.
std::string Hex(const engine::Color& c) {
    auto byte = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255); };
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (int b : {byte(c.r), byte(c.g), byte(c.b)}) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

constexpr engine::Color FULL_BAR_COLOUR{1.0f, 0.9216f, 0.0157f, 1.0f};
constexpr engine::Color BAR_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};

// A maximum of zero or less counts as empty, which avoids a division by zero. The result is not
// capped, so a value above its maximum gives more than 1.
float Fill(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

}  // namespace

void PlayBattleSound(SoundEffectID sound) {
    if (auto* sounds = engine::Object::FindObjectOfType<SoundManager>()) sounds->PlaySoundEffect(sound, {});
}

std::string Formatted(int64_t number) { return HelperFunctions::FormatNumber(number); }

/// Touches pass through the picture where it is this transparent.
constexpr float PICTURE_HIT_ALPHA = 0.2f;
/// Zero-time advances that settle a fresh pose, as the first start and the deaths take them.
constexpr int SETTLE_DEFAULT = 3;
constexpr int SETTLE_STATE = 2;

void Entity::SettlePose(int times) {
    if (!anim) return;
    for (int i = 0; i < times; ++i) anim->Update(0.0f);
}

void Entity::PlayState(const char* state) {
    if (!anim || !anim->hasController() || !anim->runtimeAnimatorController()->FindState(state)) return;
    anim->Play(state, 0, 0.0f);
}

std::string Entity::CurrentState() const { return anim ? anim->GetCurrentAnimatorStateInfo(0).name : std::string(); }

void Entity::SetPictureShown(bool shown) {
    if (EntitySourceRef && EntitySourceRef->gameObject()->activeSelf() != shown) EntitySourceRef->gameObject()->SetActive(shown);
}

void Entity::SetShadowShown(bool shown) {
    if (mShadowImage && mShadowImage->gameObject()->activeSelf() != shown) mShadowImage->gameObject()->SetActive(shown);
}

void Entity::Start() {
    // Read before the default state is played, since that would replace the clip this decision
    // depends on.
    const std::string playing = anim ? anim->currentClipName() : std::string();
    SetPictureShown(false);
    PlayState(DEFAULT_STATE);
    SettlePose(SETTLE_DEFAULT);
    // A slot that Init has already marked dead stays in the default state with its picture hidden.
    if (!mIsDead) {
        SetPictureShown(true);
        const bool entering = playing == FRIENDLY_ENTRANCE_CLIP || playing == ACTIVATE_STATE;
        PlayState(entering ? ACTIVATE_STATE : IDLE_STATE);
        SettlePose(SETTLE_STATE);
    }
    // Taken after the poses have settled, so that the home position is not one from halfway
    // through a state change.
    attackAnchor = transform()->localPosition();
    globalAttackAnchor = transform()->position();
    if (EntitySourceRef) EntitySourceRef->alphaHitTestMinimumThreshold = PICTURE_HIT_ALPHA;
}

void Entity::Init(const EntityObject* obj, int currentLevel) {
    // Stored even when null: LoadEntityData later uses it to tell an empty slot from a fallen
    // entity.
    object_ = obj;
    SetShadowShown(false);
    if (!obj) {
        // An empty slot: dead and hidden for the whole battle.
        if (anim) anim->SetEnabled(false);
        gameObject()->SetActive(false);
        mIsDead = true;
        SetPictureShown(false);
        return;
    }
    gameObject()->SetActive(true);
    SetPictureShown(true);
    if (anim && anim->hasController()) {
        anim->SetEnabled(true);
        // The slot is reused between battles, and a death in the last one left this parameter
        // true.
        anim->SetBool(IS_DEAD, false);
        PlayState(ACTIVATE_STATE);
    }
    if (TutorialRunning()) {
        AllEntityHiddenStats = EntityHiddenStats::TutorialStats();
    } else {
        // The asset's set resolves once, on first use, and is shared by every slot that uses it.
        const_cast<EntityObject*>(obj)->EntityHiddenStats.GetAllHiddenStats(AllEntityHiddenStats);
    }
    mCurrentLevel = currentLevel;
    crossStatEffectiveAP = obj->crossStatEffectiveness;
    crossStatEffectiveDMG = obj->crossStatEffectiveness;
    mShadowSize = obj->ShadowSize;
    mEnrageBoost = 0;
    // Has to come before the health is filled below, because GetMaxHealth reads mStats.
    mStats = InitialStats(*obj, currentLevel);
    // What the slot's last occupant carried must not reach the new one. Passives are linked
    // afterwards by LoadPassiveTriggerLinks.
    CurrentEntityBuffs.clear();
    CurrentEntityDebuffs.clear();
    CurrentEntityAilments.clear();
    PassiveTriggerPoints.clear();
    passives.clear();
    PassiveData.clear();
    ailmentAbiltyBonuses.clear();
    mCurrentHealth = GetMaxHealth();
    mCurrentMana = 0;
    mIsDead = false;
    UpdateManaUI();
    UpdateHealthUI();
    if (HealthManaPanel) HealthManaPanel->gameObject()->SetActive(true);
    PlaceShadowAndBars(*obj);
    SetShadowShown(true);
}

void Entity::PlaceShadowAndBars(const EntityObject& obj) {
    if (HealthManaPanel) {
        // The panel's parent moves, not the slot: a panel hung straight on the slot stays put.
        auto* holder = dynamic_cast<engine::RectTransform*>(HealthManaPanel->parent());
        if (holder && holder != transform()) holder->SetAnchoredPosition(obj.HealthbarOffset);
    }
    if (mShadowImage) {
        const float size = obj.ShadowSize;
        mShadowImage->SetLocalScale({size, size, size});
        // Anchors and pivot are centred before the position is set, so that the asset's offset
        // counts from the middle of the parent.
        mShadowImage->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        mShadowImage->SetPivot({0.5f, 0.5f});
        mShadowImage->SetAnchoredPosition(obj.ShadowOffset);
    }
}

// Maximum mana, not current mana, feeds the cross-stat share, and the sum is truncated: 20 damage,
// 10 mana and a share of 0.5 give 25.
int Entity::GetDamage() const {
    return static_cast<int>(static_cast<float>(mStats.mDamage) + static_cast<float>(mStats.mMaxMana) * crossStatEffectiveAP);
}

// The mirror of GetDamage: maximum mana is the base and damage adds the share, so the same numbers
// give 10 + 20 * 0.5 = 20.
int Entity::GetHealAmount() const {
    return static_cast<int>(static_cast<float>(mStats.mMaxMana) + static_cast<float>(mStats.mDamage) * crossStatEffectiveDMG);
}

void Entity::AddMana(int amount) {
    // Never lowers mana that is already above the cap; the text shows what was asked.
    const int current = mCurrentMana;
    // With a cap of 100, adding 20 to 90 stops at 100, while adding 10 to 120 clamps between 100
    // and 120 and stays at 120.
    mCurrentMana = std::clamp(current + amount, std::min(current, GetMaxMana()), std::max(current, GetMaxMana()));
    UpdateManaUI();
    DisplayCombatText(CombatTextTypes::MANA_HEAL, Formatted(amount));
}

// Returns what was really taken, which may be less than asked: stealing 8 from 5 leaves 0 and
// returns 5.
int Entity::StealMana(int toSteal) {
    const int before = mCurrentMana;
    mCurrentMana = std::max(before - toSteal, 0);
    UpdateManaUI();
    return before - mCurrentMana;
}

void Entity::RegenMana() {
    float r = mStats.mRegenMana;
    // At full health the regeneration grows by the hidden stat's share: 4 with a share of 0.5
    // becomes 6.
    if (Fill(mCurrentHealth, GetMaxHealth()) >= FULL_BAR) r += static_cast<float>(mStats.mRegenMana) * Stat(HiddenStat::HEALTHY_ENERGY);
    // The fraction is dropped on each call, not carried over. Unlike AddMana, this pulls mana
    // above the cap down to it. The inner maximum keeps the upper bound from falling below the
    // lower one, which std::clamp requires.
    mCurrentMana = std::clamp(static_cast<int>(r) + mCurrentMana, 0, std::max(GetMaxMana(), 0));
    UpdateManaUI();
}

std::string Entity::HealthText() const {
    const float health = Fill(mCurrentHealth, GetMaxHealth());
    std::string text = "<color=#" + Hex(health >= FULL_BAR ? FULL_BAR_COLOUR : BAR_COLOUR) + ">" + Formatted(mCurrentHealth) + "</color>";
    // The shield is judged against its own maximum, so one number can be yellow while the other is
    // white.
    if (mCurrentShield > 0) {
        const float shield = Fill(mCurrentShield, mMaxShield);
        text += "<color=#" + Hex(shield >= FULL_BAR ? FULL_BAR_COLOUR : BAR_COLOUR) + ">|" + Formatted(mCurrentShield) + "</color>";
    }
    return text;
}

std::string Entity::ManaText() const { return Formatted(mCurrentMana); }

// A hit of 50 on a shield of 30 empties the shield and takes 20 off health. Health may go below
// zero here; TakeDamage notices that, and the death step sets it back to 0.
void Entity::ApplyDamageToShieldAndHealth(int damage) {
    const int shield = mCurrentShield;
    if (shield <= 0) {
        mCurrentHealth = mCurrentHealth - damage;
        return;
    }
    if (damage > shield) {
        mCurrentShield = 0;
        mCurrentHealth = mCurrentHealth - (damage - shield);
        // Runs after both values are written, so the passives see the state after the hit.
        TriggerPassives(PassiveCriticalPointTriggers::ON_SHIELD_BREAK);
    } else {
        mCurrentShield = shield - damage;
    }
}

// The amount is unused because shield and health have already been reduced by the caller.
void Entity::TakeDamage(int, bool isAilment) {
    PlayBattleSound(SoundEffectID::ON_HIT);
    // Comes before the death check, so a passive that brings health back above zero here keeps the
    // entity alive.
    TriggerPassives(PassiveCriticalPointTriggers::ON_AFTER_TOOK_DAMAGE);
    // Ailment ticks neither use up turns of timed stat changes nor flash the picture; only direct
    // hits do.
    if (!isAilment) {
        UpdateBuffDebuffTurnCounters(false);
        if (look && AnimationsOn()) look->Flash(HIT_FLASH);
    }
    if (mCurrentHealth > 0) {
        UpdateHealthUI();
        return;
    }
    Log(std::string("<color=") + GameColors::ENTITY_BATTLE_LOG + ">" + GetEntityName() + "</color> has <gradient=" +
        GameColors::DAMAGE_GRADIENT + ">died</gradient>.");
    VisuallyKillEntity();
}

void Entity::VisuallyKillEntity() {
    SettlePose(SETTLE_DEFAULT);
    mCurrentHealth = 0;
    // Remembered so that OnDied runs once, even if an entity that is already dead is killed again.
    const bool wasDead = mIsDead;
    mIsDead = true;
    // The controller falls into its dying animation and the body stays lying on the slot.
    if (anim && anim->hasController()) anim->SetBool(IS_DEAD, true);
    if (HealthManaPanel) HealthManaPanel->gameObject()->SetActive(false);
    SetShadowShown(false);
    if (!wasDead) OnDied();
}

// Neither logs nor calls OnDied, so restoring a dead entity from a save does not announce its
// death a second time.
void Entity::KillOfEnemyDiscretly() {
    PlayState(DEFAULT_STATE);
    SettlePose(SETTLE_DEFAULT);
    mIsDead = true;
    mCurrentHealth = 0;
    if (HealthManaPanel) HealthManaPanel->gameObject()->SetActive(false);
    SetShadowShown(false);
    SetPictureShown(false);
}

void Entity::LieWhereItFell() {
    if (!anim || !anim->hasController() || !anim->runtimeAnimatorController()->FindState(DYING_STATE)) return;
    anim->SetBool(IS_DEAD, true);
    // Starts the clip at normalised time 1, its end, and the zero-time advance below puts that
    // pose on without playing the fall.
    anim->Play(DYING_STATE, 0, 1.0f);
    SettlePose(1);
    // KillOfEnemyDiscretly has hidden the picture, so this must follow it. If the controller lacks
    // the dying state, the early return leaves the body hidden.
    SetPictureShown(true);
}

// Rebuilds links and counters from nothing, so it belongs before LoadEntityData; run afterwards,
// it would put restored counters back to their starting values.
void Entity::LoadPassiveTriggerLinks(const std::vector<const Passives*>& entityPassives) {
    PassiveTriggerPoints.clear();
    PassiveData.clear();
    ailmentAbiltyBonuses.clear();
    passives = entityPassives;
    for (const Passives* p : passives) {
        // Null entries are skipped here but stay in the passives list, so other readers of that
        // list have to expect them.
        if (!p) continue;
        PassiveData[p->passiveType] = PassiveSaveLoadData{p->StartingChargesOrStacks, p->passiveType};
        for (PassiveCriticalPointTriggers trigger : p->CriticalPoints) LinkTriggerToCallback(p->passiveType, trigger);
    }
}

void Entity::TriggerPassives(PassiveCriticalPointTriggers trigger, const PassiveStateData& state) {
    auto it = PassiveTriggerPoints.find(trigger);
    if (it == PassiveTriggerPoints.end()) return;
    // A callback may link further passives; walk a copy.
    const std::vector<ChangePassiveState> callbacks = it->second;
    // A callback linked during this walk is not in the copy and first runs the next time the
    // trigger fires.
    for (const auto& cb : callbacks) cb(trigger, state);
}

void Entity::DisplayCombatText(CombatTextTypes type, const std::string& text) {
    if (textManager) textManager->DisplayCombatText({text, type});
}

std::vector<int> Entity::GetTempBattleList() const {
    std::vector<int> out;
    for (const Entity* e : tempAttackEntityList) out.push_back(e->entityGroupListPosition);
    return out;
}

// Health and mana are the current amounts, not the maxima. They pass through int because the
// hidden integers are read that way before becoming floats.
Stats Entity::GetCurrentStats() const {
    return {static_cast<float>(static_cast<int>(mCurrentHealth)), mStats.mDamage, static_cast<float>(static_cast<int>(mCurrentMana)),
            mStats.mRegenMana};
}

namespace {

// Leaves out entries with no turns remaining, although they may still be in the map.
template <class Map> auto Listed(const Map& map) {
    std::vector<typename Map::mapped_type> out;
    for (const auto& [key, value] : map)
        if (value.turnsRemaining > 0) out.push_back(value);
    return out;
}

// Keeps entries with no turns remaining as well, so that the save holds the maps as they are. The
// key is dropped because each value carries its own.
template <class Map> auto All(const Map& map) {
    std::vector<typename Map::mapped_type> out;
    for (const auto& [key, value] : map) out.push_back(value);
    return out;
}

}  // namespace

std::vector<DebuffBuffData> Entity::GetEntityBuffs() const { return Listed(CurrentEntityBuffs); }
std::vector<DebuffBuffData> Entity::GetEntityDebuffs() const { return Listed(CurrentEntityDebuffs); }
std::vector<AilmentData> Entity::GetEntityAilments() const { return Listed(CurrentEntityAilments); }

// Adds without any limit; a negative amount lowers the stat, which is how restored debuffs are
// applied.
void Entity::AddToStat(HiddenStat s, float amount) {
    HiddenFloat& v = AllEntityHiddenStats[static_cast<int>(s)];
    v = static_cast<float>(v) + amount;
}

EntitySaveLoad Entity::SaveEntityData() const {
    EntitySaveLoad out;
    out.currentHP = mCurrentHealth;
    out.currentMP = mCurrentMana;
    out.currentStats = mStats.ToStats();
    // Holds the used flag itself, not its opposite, despite the field's name; LoadEntityData reads
    // it back the same way.
    out.canUseAbility = mAbilityUsed;
    out.currentLevel = mCurrentLevel;
    out.enrageStacks = mEnrageBoost;
    out.maxShield = mMaxShield;
    out.currentShield = mCurrentShield;
    out.CurrentDebuffs = All(CurrentEntityDebuffs);
    out.CurrentBuffs = All(CurrentEntityBuffs);
    out.CurrentAilments = All(CurrentEntityAilments);
    out.PassiveData = All(PassiveData);
    return out;
}

// Needs the hidden stats as Init leaves them. Clearing the maps does not undo the changes they
// made, so a second load without Init in between would count each buff and debuff twice.
void Entity::LoadEntityData(const EntitySaveLoad& data) {
    mCurrentHealth = data.currentHP;
    mCurrentMana = data.currentMP;
    mStats = data.currentStats;
    mAbilityUsed = data.canUseAbility;
    mEnrageBoost = data.enrageStacks;
    mMaxShield = data.maxShield;
    mCurrentShield = data.currentShield;
    // Hidden stats are not stored: the fresh set gets the saved changes applied again.
    CurrentEntityBuffs.clear();
    CurrentEntityDebuffs.clear();
    for (const DebuffBuffData& b : data.CurrentBuffs) {
        CurrentEntityBuffs[b.stat] = b;
        AddToStat(b.stat, b.hiddenStatAmount);
    }
    for (const DebuffBuffData& d : data.CurrentDebuffs) {
        CurrentEntityDebuffs[d.stat] = d;
        // The stored amount is the size of the loss, hence the minus: a debuff of 0.2 takes a stat
        // of 0.5 to 0.3.
        AddToStat(d.stat, -d.hiddenStatAmount);
    }
    CurrentEntityAilments.clear();
    for (const AilmentData& a : data.CurrentAilments) CurrentEntityAilments[a.ailment] = a;
    // Overwrites by kind without clearing first, so a linked passive that the save does not
    // mention keeps its starting counter.
    for (const PassiveSaveLoadData& p : data.PassiveData) PassiveData[p.passiveType] = p;
    // An empty slot also has no health but has no body to show, so it stays as Init left it.
    if (mCurrentHealth <= 0 && object_) {
        // Out of the fight, but its body is shown where it fell rather than vanishing on a resume.
        KillOfEnemyDiscretly();
        LieWhereItFell();
    }
}

float Entity::Roll(float min, float max) { return RandomNumber::Instance()->GetRandomFloat(StreamName(), min, max); }

// The lowest roll is 0.01, so a chance of 0 fails; a chance of 1 succeeds because the comparison
// includes equality.
bool Entity::RollChance(float chance) { return Roll(CHANCE_ROLL_MIN, CHANCE_ROLL_MAX) <= chance; }

// The limit itself counts: 35 of 100 health meets a share of 0.35. A maximum of zero gives false
// instead of dividing by it.
bool Entity::HealthAtOrBelow(float share) const {
    return GetMaxHealth() > 0 && static_cast<float>(mCurrentHealth) / static_cast<float>(GetMaxHealth()) <= share;
}

void Entity::Log(const std::string& line) const {
    if (BattleLog) BattleLog->DirectlySendLog(line);
}

void Entity::EndTurn() { EventManager::TriggerEvent(AllGameEvents::END_SELECTED_TURN); }

float Entity::BattleWait(float seconds) { return seconds * XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier(); }

bool Entity::AnimationsOn() { return SettingsManager::Instance()->EnableBattleAnimations(); }

}  // namespace game
