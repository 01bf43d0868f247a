/*
 * Writes a party member's stats into four text fields as whole numbers, or blanks them. A field
 * that is not set is skipped, so a layout may show fewer than four.
 */
#include "game/caddies/FriendlyStatUIDisplay.h"

#include <cmath>

#include "game/core/HelperFunctions.h"

namespace game {

namespace {
// Round-to-int of the stat panels: halves go to the even neighbour.
int64_t RoundEven(float v) { return static_cast<int64_t>(std::nearbyint(v)); }
// Added before rounding, so 100.2 becomes 100.7 and shows as 101, where attack would show 100.
constexpr float HEALTH_SHOWN_OFFSET = 0.5f;
}  // namespace

void FriendlyStatUIDisplay::SetNewStats(const Stats& stats) {
    if (auto* t = AttackText.get()) t->SetText(HelperFunctions::FormatNumber(RoundEven(stats.mDamage)));
    if (auto* t = HealthText.get()) t->SetText(HelperFunctions::FormatNumber(RoundEven(stats.mMaxHealth + HEALTH_SHOWN_OFFSET)));
    if (auto* t = ManaText.get()) t->SetText(std::to_string(RoundEven(stats.mMaxMana)));
    if (auto* t = ManaRegenText.get()) t->SetText(std::to_string(RoundEven(stats.mRegenMana)));
}

void FriendlyStatUIDisplay::DisableStatNumbers() {
    for (auto* t : {AttackText.get(), HealthText.get(), ManaText.get(), ManaRegenText.get()})
        if (t) t->SetText("");
}

}  // namespace game
