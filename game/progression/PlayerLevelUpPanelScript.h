#pragma once
// The level-up panel of a won battle: the player spends every stat point earned on health,
// attack or mana (one per tap, or repeatedly by holding), may take points back, and confirms;
// only then do the points join the allocated stats.
#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/HiddenInt.h"
#include "game/progression/PlayerLevelUpIndividualStat.h"

namespace game {

class PlayerLevelUpPanelScript : public engine::Component {
public:
    engine::Ref<PlayerLevelUpIndividualStat> HealthPanel;
    engine::Ref<PlayerLevelUpIndividualStat> AttackPanel;
    engine::Ref<PlayerLevelUpIndividualStat> ManaPanel;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> StatPointLeft;
    engine::Ref<engine::Button> ContinueButton;
    HiddenInt numberOfStatPoints;
    HiddenInt originalStatPoints;
    HiddenInt startingAttack;
    HiddenInt startingHealth;
    HiddenInt startingMana;
    engine::Ref<PlayerLevelUpIndividualStat> currentHoldingObject;

    /// Opens the panel with `numberOfLevelUps` points; with none it stays hidden.
    void Init(int numberOfLevelUps);
    bool AddStatPoint();
    void DecreaseStatPoint();
    void UpdateHeldButton(PlayerLevelUpIndividualStat* btn);
    /// Continue: the points go to the allocated stats.
    void AddStatPoints();
    void UpdateRemainderText();

protected:
    void Awake() override;

private:
    template <class F> void EachRow(F&& f) {
        for (auto* row : {HealthPanel.get(), AttackPanel.get(), ManaPanel.get()})
            if (row) f(*row);
    }
    void ResetRows();
};

}  // namespace game
