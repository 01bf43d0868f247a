#pragma once
// The four base stats of a battle entity or an item; copied by value, stored as an object of its
// four fields.
#include "game/persistence/JsonRecord.h"

namespace game {

struct Stats {
    Stats() = default;
    Stats(float health, float damage, float mana, float regen)
        : mMaxHealth(health), mDamage(damage), mMaxMana(mana), mRegenMana(regen) {}

    float mMaxHealth = 0.0f;
    float mDamage = 0.0f;
    float mMaxMana = 0.0f;
    /// Mana regained by each regeneration.
    float mRegenMana = 0.0f;

    friend Stats operator+(const Stats& a, const Stats& b) {
        return {a.mMaxHealth + b.mMaxHealth, a.mDamage + b.mDamage, a.mMaxMana + b.mMaxMana, a.mRegenMana + b.mRegenMana};
    }
    friend Stats operator-(const Stats& a, const Stats& b) {
        return {a.mMaxHealth - b.mMaxHealth, a.mDamage - b.mDamage, a.mMaxMana - b.mMaxMana, a.mRegenMana - b.mRegenMana};
    }
    friend Stats operator*(const Stats& a, int n) { return a * static_cast<float>(n); }
    friend Stats operator*(const Stats& a, float f) {
        return {a.mMaxHealth * f, a.mDamage * f, a.mMaxMana * f, a.mRegenMana * f};
    }
    /// The four fields summed in single precision, truncated toward zero.
    int RawStatGain() const { return static_cast<int>(mMaxHealth + mDamage + mMaxMana + mRegenMana); }
    /// The truncated sum less the truncated regeneration.
    int TotalStatWithouRegen() const { return RawStatGain() - static_cast<int>(mRegenMana); }
};

SAVE_RECORD_JSON(Stats, mMaxHealth, mDamage, mMaxMana, mRegenMana)

}  // namespace game
