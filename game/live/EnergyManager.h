#pragma once
// Energy: the cap, the recharge of one point per period while below the cap, the price of a course
// run, and the town's energy widget. It stays inert until the time service has fetched server time,
// then catches up on what the time away has earned.
//
// Times are milliseconds. The verified state (energy and pending countdown) is what the server-time
// reckoning starts from; the displayed state also holds the points recharged locally since.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/HiddenInt.h"
#include "game/core/Singleton.h"
#include "game/persistence/JsonRecord.h"

namespace game {

/// The energy sub-record of the time record.
struct EnergySaveLoadData {
    int energy = 100;
    int timeRemaining = 300000;
};
SAVE_RECORD_JSON(EnergySaveLoadData, energy, timeRemaining)

/// What the energy asks of the course selection.
class EnergyCourseSource {
public:
    virtual ~EnergyCourseSource() = default;
    /// Index, from 0, of the highest unlocked course.
    virtual int currentMaxCourseUnlocked() const = 0;
    virtual bool isHardcore() const = 0;
    virtual bool UnderParredCurrentCourse() const = 0;
};

class EnergyManager : public Singleton<EnergyManager> {
public:
    /// The shortest recharge period the day's events can leave (ms); a quarter-second period would
    /// hand out a point nearly every frame, a zero one would divide by zero.
    static constexpr int MIN_RECHARGE_PERIOD = 30000;

    EnergyCourseSource* csc = nullptr;
    HiddenInt currentEnergy = 100;
    HiddenInt currentEstimatedEnergy = 100;
    int timeUntilNextEnergy = -1;
    HiddenInt lastVerifiedTimeUntilNextEnergy = -1;
    engine::Ref<engine::Text> EnergyTimer;
    engine::Ref<engine::Text> CurrentEnergy;
    engine::Ref<engine::Image> EnergyFillImage;
    bool isInit = false;
    int adjustedMaxEnergy = 100;
    HiddenInt energyRechargeReduction = 300000;
    float energyCostReduction = 0.0f;
    bool isDisabled = true;

    void Init();
    void LoadEnergyData(const EnergySaveLoadData& energyData);
    EnergySaveLoadData SaveEnergyData() const;
    void SetInitialValuesOnLoad(engine::TimeSpan elapsedTime, engine::DateTime currentTime);
    void UpdateUI();
    bool HasEnoughEnergy(bool isHardcore, bool underParredAllHoles) const;
    int GetEnergyCost(bool isHardcore, bool underParredAllHoles) const;
    void UseEnergy();
    void AddEnergy(int energy);
    bool HasMaxEnergy() const;
    int GetTimeUntilMaxEnergy() const;
    void ResetEnergyReductions();
    void SetEnergyRechargeReduction(float reduction);
    void SetEnergyCostReduction(float reduction);
    void DisableFunctionality();

    /// Advances the local recharge by `deltaSeconds` (the per-frame step).
    void Tick(double deltaSeconds);
    /// Milliseconds the local recharge has run since the last verification.
    long long msSinceVerification() const { return msSinceVerification_; }

protected:
    void Awake() override;
    void Update() override;

private:
    /// The countdown as if reckoned from the last verification: the local recharge of the time
    /// since is already in the displayed energy, so the next reckoning must not earn it again.
    int CountdownFromVerification() const;
    void SetFull();

    long long msSinceVerification_ = 0;
    bool hasVerified_ = false;
};

}  // namespace game
