#pragma once
// Timed potion bonuses (gold, XP, item find, item rarity, battle-speed cap), at most one per kind,
// measured on the server's clock so they run on while the game is closed. Also carries the flag
// that server time is available, which the town asks before a course run.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/ConsumableType.h"
#include "game/core/Singleton.h"
#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"
#include "game/progression/DailyEvents.h"

namespace game {

struct PotionBonusData {
    engine::DateTime potionEndDate;
    int potionIdx = 0;
    ConsumableType potionType = ConsumableType::GOLD_BOOST;
    /// A fraction: 0.25 is +25 %.
    float potionEffectiveness = 0.0f;
};

struct IndividualPotionBonusSaveLoad {
    JsonDateTime potionEndDate;
    int potionIdx = 0;
    ConsumableType potionType = ConsumableType::GOLD_BOOST;
    float potionEffectiveness = 0.0f;
};
SAVE_RECORD_JSON(IndividualPotionBonusSaveLoad, potionEndDate, potionIdx, potionType, potionEffectiveness)

/// The potion sub-record of the time record.
struct PotionBonusSaveLoad {
    std::vector<IndividualPotionBonusSaveLoad> PotionData;
    bool areBonusesActive = false;
};
SAVE_RECORD_JSON(PotionBonusSaveLoad, PotionData, areBonusesActive)

/// One entry of the bonus pop-up; the zero date ends at the next UTC midnight.
struct DisplayBonusData {
    engine::DateTime endTime;
    float amount = -1.0f;
};

/// What the potion screen hands over when a potion is drunk.
struct PotionConsumable {
    int hiddenIndex = 0;
    ConsumableType consumableType = ConsumableType::GOLD_BOOST;
    float PotionEffectiveness = 0.0f;
    int PotionHourDuration = 0;
    int PotionMinuteDuration = 0;
};

class PotionBonusManager : public Singleton<PotionBonusManager> {
public:
    bool areBonusesActive = false;
    int bonusToDeactivateFirst = -1;
    engine::DateTime firstDeactivatedBonus;
    std::map<ConsumableType, PotionBonusData> CurrentActiveBonuses;

    void LoadPotionBonusData(const PotionBonusSaveLoad& data);
    PotionBonusSaveLoad SavePotionBonusData() const;
    bool BonusesActive() const { return areBonusesActive; }
    void SetBonusesActive(bool active);
    bool HasSpecificBonusActive(ConsumableType consumableType) const;
    bool AddNewBonus(const PotionConsumable& consumable);
    std::optional<PotionBonusData> GetBonusDataByType(ConsumableType consumableType) const;
    DisplayBonusData GetBonusDataInfo(DailyEventTypes eventType) const;
    std::vector<ConsumableType> GetAllConsumablesActive() const;
    std::vector<DailyEventTypes> GetAllPotionsAsWeeklyEvents() const;
    static DailyEventTypes ConvertToDailyEventFromPotion(ConsumableType type);
    static ConsumableType ConverToConsumableType(DailyEventTypes type);
    void RemovePotion(DailyEventTypes type);

    /// The per-frame step: ends the first bonus whose time has come.
    void Tick();

protected:
    void Awake() override;
    void Update() override { Tick(); }

private:
    void FindFirstToEnd();
    void TellOverlay();
};

/// The game clock of the time service (the epoch when none runs).
engine::DateTime GameClockNow();

}  // namespace game
