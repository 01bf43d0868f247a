#pragma once
// One entry of the in-hole ability bar: the ability's icon, its unusable overlay and its button.
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/golf/abilities/BallAbility.h"

namespace game {

class BallAbilityUIHolder : public engine::Component {
public:
    engine::Ref<engine::Image> BallAbilityReferenceImage;
    engine::Ref<engine::GameObject> VisualDisableAbilityUI;
    engine::Ref<engine::Button> BallAbilityButtonUI;
    bool isShotAbility = true;
    int numberOfHolesOrShotsLeft = 0;
    bool isActiveAbility = false;
    bool canUseAbility = false;
    std::string ballAbilityName;
    std::shared_ptr<BallAbility> abilityRef;

    void InitBallAbilityUI(const std::shared_ptr<BallAbility>& ability);
    /// Selected or not; the button takes touches only when selected and usable.
    void ToggleIsActiveAbility(bool selected);
    void ToggleCanUse(bool usable);

    void SetShotsOrHolesLeft(int left) { numberOfHolesOrShotsLeft = left; }
    int GetShotsOrHolesLeft() const { return numberOfHolesOrShotsLeft; }
    bool GetIsShotAbility() const { return isShotAbility; }
    const std::string& GetBallAbilityName() const { return ballAbilityName; }
    bool GetIsReady() const { return abilityRef && abilityRef->ready; }

private:
    void Refresh();
};

}  // namespace game
