/*
 * Holds the running potion bonuses in a map keyed by kind and caches which one ends first, so the
 * per-frame step compares one date instead of walking the map. Whatever changes the map has to run
 * FindFirstToEnd afterwards, or Tick would act on a stale kind and date. Changes made during play
 * also tell the town overlay; loading does not. The areBonusesActive flag gates adding and
 * expiring, while the lookups answer from the map whatever the flag says.
 */
#include "game/live/PotionBonusManager.h"

#include "engine/core/Log.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"

namespace game {

namespace {

engine::DateTime FromFileTime(const JsonDateTime& d) {
    engine::DateTime out;
    // A stored value that cannot be converted becomes file time 0, so a damaged end date reads as
    // long past and the bonus ends at the next expiry check instead of lasting indefinitely.
    if (!engine::DateTime::TryFromFileTimeUtc(d.value, out)) engine::DateTime::TryFromFileTimeUtc(0, out);
    return out.SpecifyKind(engine::DateTimeKind::Utc);
}

JsonDateTime ToFileTime(const engine::DateTime& d) {
    const int64_t ft = d.ToFileTimeUtc();
    // Negative file times are stored as 0, the same value FromFileTime falls back on.
    return JsonDateTime(ft < 0 ? 0 : ft);
}

}  // namespace

engine::DateTime GameClockNow() {
    // Without a time service the clock stands at the epoch, so a bonus with any later end date
    // does not count as ended.
    if (TimeManager::HasInstance()) return TimeManager::Instance()->CurrentUTCUpdatedTime;
    return FromFileTime(JsonDateTime{});
}

void PotionBonusManager::Awake() { (void)Instance(); }

// Replaces the whole map. Bonuses that ended while the game was closed are still taken in;
// SetBonusesActive(true) or Tick removes them once the clock can be compared. The record's
// areBonusesActive is not applied, so the flag keeps its present value.
void PotionBonusManager::LoadPotionBonusData(const PotionBonusSaveLoad& data) {
    CurrentActiveBonuses.clear();
    for (const auto& row : data.PotionData) {
        // A second row of a kind is never written; the first one read is kept.
        CurrentActiveBonuses.try_emplace(row.potionType,
                                         PotionBonusData{FromFileTime(row.potionEndDate), row.potionIdx, row.potionType,
                                                         row.potionEffectiveness});
    }
    FindFirstToEnd();
}

PotionBonusSaveLoad PotionBonusManager::SavePotionBonusData() const {
    PotionBonusSaveLoad d;
    for (const auto& [type, b] : CurrentActiveBonuses)
        d.PotionData.push_back({ToFileTime(b.potionEndDate), b.potionIdx, b.potionType, b.potionEffectiveness});
    d.areBonusesActive = areBonusesActive;
    return d;
}

void PotionBonusManager::SetBonusesActive(bool active) {
    areBonusesActive = active;
    if (active) {
        const engine::DateTime now = GameClockNow();
        // Ended kinds are gathered first and erased afterwards, because erasing an entry inside
        // the range-for would invalidate the iterator it stands on. An end equal to now counts as
        // ended, as it does in Tick.
        std::vector<ConsumableType> ended;
        for (const auto& [type, b] : CurrentActiveBonuses)
            if (b.potionEndDate <= now) ended.push_back(type);
        for (ConsumableType t : ended) CurrentActiveBonuses.erase(t);
        if (!ended.empty()) TellOverlay();
    }
    FindFirstToEnd();
}

bool PotionBonusManager::HasSpecificBonusActive(ConsumableType consumableType) const {
    return CurrentActiveBonuses.count(consumableType) > 0;
}

// False means only that the flag was off. A kind already running keeps its end date and strength,
// since try_emplace leaves an existing entry alone; a second potion neither extends nor replaces
// it.
bool PotionBonusManager::AddNewBonus(const PotionConsumable& consumable) {
    if (!areBonusesActive) return false;
    // The duration counts from the game clock: 1 hour and 30 minutes drunk at 10:00 ends at 11:30.
    const engine::DateTime end =
        GameClockNow().AddHours(consumable.PotionHourDuration).AddMinutes(consumable.PotionMinuteDuration);
    CurrentActiveBonuses.try_emplace(consumable.consumableType,
                                     PotionBonusData{end, consumable.hiddenIndex, consumable.consumableType,
                                                     consumable.PotionEffectiveness});
    FindFirstToEnd();
    TellOverlay();
    return true;
}

std::optional<PotionBonusData> PotionBonusManager::GetBonusDataByType(ConsumableType consumableType) const {
    auto it = CurrentActiveBonuses.find(consumableType);
    if (it == CurrentActiveBonuses.end()) return std::nullopt;
    return it->second;
}

DisplayBonusData PotionBonusManager::GetBonusDataInfo(DailyEventTypes eventType) const {
    auto it = CurrentActiveBonuses.find(ConverToConsumableType(eventType));
    // An amount of -1 marks "no such bonus". Events without a potion land here too, unless the map
    // holds a HEALTH entry, because they convert to HEALTH.
    if (it == CurrentActiveBonuses.end()) return {engine::DateTime(), -1.0f};
    return {it->second.potionEndDate, it->second.potionEffectiveness};
}

std::vector<ConsumableType> PotionBonusManager::GetAllConsumablesActive() const {
    std::vector<ConsumableType> out;
    for (const auto& [type, b] : CurrentActiveBonuses) out.push_back(type);
    return out;
}

std::vector<DailyEventTypes> PotionBonusManager::GetAllPotionsAsWeeklyEvents() const {
    std::vector<DailyEventTypes> out;
    for (const auto& [type, b] : CurrentActiveBonuses) out.push_back(ConvertToDailyEventFromPotion(type));
    return out;
}

// The inverse of ConverToConsumableType for the five kinds listed. The fallback does not
// round-trip: ENERGY_REGEN_EVENT converts back to HEALTH.
DailyEventTypes PotionBonusManager::ConvertToDailyEventFromPotion(ConsumableType type) {
    switch (type) {
        case ConsumableType::XP_BOOST: return DailyEventTypes::XP_EVENT;
        case ConsumableType::GOLD_BOOST: return DailyEventTypes::GOLD_EVENT;
        case ConsumableType::ITEM_FIND_BOOST: return DailyEventTypes::ITEM_FIND_EVENT;
        case ConsumableType::ITEM_RARITY_BOOST: return DailyEventTypes::ITEM_RARITY_EVENT;
        case ConsumableType::BATTLE_SPEED_BOOST: return DailyEventTypes::BATTLE_SPEED_EVENT;
        default:
            engine::Debug::LogError("Error unknown consumable type being converted to bonus");
            return DailyEventTypes::ENERGY_REGEN_EVENT;
    }
}

ConsumableType PotionBonusManager::ConverToConsumableType(DailyEventTypes type) {
    switch (type) {
        case DailyEventTypes::XP_EVENT: return ConsumableType::XP_BOOST;
        case DailyEventTypes::GOLD_EVENT: return ConsumableType::GOLD_BOOST;
        case DailyEventTypes::ITEM_FIND_EVENT: return ConsumableType::ITEM_FIND_BOOST;
        case DailyEventTypes::ITEM_RARITY_EVENT: return ConsumableType::ITEM_RARITY_BOOST;
        case DailyEventTypes::BATTLE_SPEED_EVENT: return ConsumableType::BATTLE_SPEED_BOOST;
        // Nothing is logged here, unlike in the opposite conversion: an event that has no matching
        // potion is ordinary input.
        default: return ConsumableType::HEALTH;
    }
}

void PotionBonusManager::RemovePotion(DailyEventTypes type) {
    auto it = CurrentActiveBonuses.find(ConverToConsumableType(type));
    if (it == CurrentActiveBonuses.end()) return;
    CurrentActiveBonuses.erase(it);
    FindFirstToEnd();
    TellOverlay();
}

void PotionBonusManager::Tick() {
    // The negative marker has to be tested before the date, because firstDeactivatedBonus keeps
    // its old value once the map is empty.
    if (bonusToDeactivateFirst < 0 || !areBonusesActive) return;
    if (firstDeactivatedBonus > GameClockNow()) return;
    // One bonus ends per call. If two are due at once, FindFirstToEnd picks the second and the
    // next call removes it.
    CurrentActiveBonuses.erase(static_cast<ConsumableType>(bonusToDeactivateFirst));
    FindFirstToEnd();
    TellOverlay();
}

void PotionBonusManager::FindFirstToEnd() {
    if (CurrentActiveBonuses.empty()) {
        bonusToDeactivateFirst = -1;
        return;
    }
    engine::DateTime best = engine::DateTime::MaxValue();
    // Starting from the first key covers a bonus whose end is MaxValue: the strict comparison
    // below would never select it, and the marker would not name an entry of the map.
    bonusToDeactivateFirst = static_cast<int>(CurrentActiveBonuses.begin()->first);
    // Strictly earlier only, so among equal ends the first met in map order goes first.
    for (const auto& [type, b] : CurrentActiveBonuses) {
        if (b.potionEndDate < best) {
            best = b.potionEndDate;
            bonusToDeactivateFirst = static_cast<int>(type);
        }
    }
    firstDeactivatedBonus = best;
}

void PotionBonusManager::TellOverlay() {
    // Potions also run out where no town overlay exists, so its presence is checked before it is
    // used.
    if (TownOverlayManager::HasInstance()) TownOverlayManager::Instance()->UpdateOverlayUIWithPotions();
}

}  // namespace game
