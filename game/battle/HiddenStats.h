#pragma once
// An entity's four base stats held in protected wrappers. Never stored: records hold the plain
// `Stats`. Every operation decodes, computes as `Stats` does and builds a fresh set, so each
// wrapper draws its own key.
#include "game/progression/Stats.h"
#include "game/core/HiddenFloat.h"

namespace game {

struct HiddenStats {
    HiddenStats() = default;
    HiddenStats(float health, float damage, float mana, float regen)
        : mMaxHealth(health), mDamage(damage), mMaxMana(mana), mRegenMana(regen) {}
    HiddenStats(const Stats& s) : HiddenStats(s.mMaxHealth, s.mDamage, s.mMaxMana, s.mRegenMana) {}  // NOLINT

    HiddenFloat mMaxHealth;
    HiddenFloat mDamage;
    HiddenFloat mMaxMana;
    HiddenFloat mRegenMana;

    Stats ToStats() const { return {mMaxHealth, mDamage, mMaxMana, mRegenMana}; }
    operator Stats() const { return ToStats(); }  // NOLINT

    friend HiddenStats operator+(const HiddenStats& a, const HiddenStats& b) { return a.ToStats() + b.ToStats(); }
    friend HiddenStats operator-(const HiddenStats& a, const HiddenStats& b) { return a.ToStats() - b.ToStats(); }
    friend HiddenStats operator+(const HiddenStats& a, const Stats& b) { return a.ToStats() + b; }
    friend HiddenStats operator-(const HiddenStats& a, const Stats& b) { return a.ToStats() - b; }
    friend HiddenStats operator*(const HiddenStats& a, int n) { return a.ToStats() * n; }
    friend HiddenStats operator*(const HiddenStats& a, float f) { return a.ToStats() * f; }
    int RawStatGain() const { return ToStats().RawStatGain(); }
    int TotalStatWithouRegen() const { return ToStats().TotalStatWithouRegen(); }
};

}  // namespace game
