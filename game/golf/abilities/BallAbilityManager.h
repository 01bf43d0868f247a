#pragma once
// The in-hole ability bar: one snapping entry per equipped ability, the selected one's name and
// count line, and a readiness lamp per entry. It only shows state; the putt controller's
// abilities decide readiness and drive it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/golf/abilities/BallAbilityUIHolder.h"
#include "game/ui/ScrollSnap.h"

namespace game {

class BallAbilityManager : public engine::Component {
public:
    static constexpr const char* ABILITY_READY_TEXT = "Ability Ready!";
    static constexpr const char* SHOTS_LEFT_TEXT = " shots left";
    static constexpr const char* HOLES_LEFT_TEXT = " holes left";
    static constexpr const char* ONE_PER_HOLE_TEXT = "1 Ability per Hole";

    engine::Ref<ScrollSnap> sp;
    std::vector<engine::Ref<BallAbilityUIHolder>> BallAbilityUI;
    engine::Ref<engine::Text> BallAbilityName;
    engine::Ref<engine::Text> BallAbilityShotCount;
    std::vector<engine::Ref<engine::Image>> BallAbilityStates;
    engine::Ref<engine::RectTransform> LookedAtBallAbility;
    int buttonIndex = 0;
    int numberOfCaddies = 0;
    bool abilityUsedAlready = false;

    /// The ball's equipped abilities in loadout order; nothing happens for an empty list.
    void InitUI(const std::vector<std::shared_ptr<BallAbility>>& abilities);
    void UpdateHoleAbilityCounts(const std::vector<int>& holesLeft);
    void UpdateShotAbilityCounts(const std::vector<int>& shotsLeft);
    void UpdateAbilityCooldowns(const std::vector<bool>& usable, bool usedAbility);
    /// After the player has moved the list.
    void StoppedScrolling();

private:
    void UpdateCounts(const std::vector<int>& left, bool shotCounted);
    void UpdateShotOrHoleCountUI();
    void ShowName();
    void PlaceMarker(int lamp);
    void ColourLamp(int i);
    BallAbilityUIHolder* Entry(int i) const;
};

}  // namespace game
