#pragma once
// The battle screen's speed button: shows the selected battle speed and steps to the next one on a
// press.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace game {

class UpdateBattleSpeed : public engine::Component {
public:
    engine::Ref<engine::Text> BattleSpeedText;

    /// The button's press: selects the next speed and shows it.
    void ChangeBattleSpeed();
    /// "1x", "1.5x", "2x": the speed with at most one decimal.
    static std::string SpeedLabel(float speed);

protected:
    void Start() override;
    // Each fight shows the speed afresh: a run resumed in a fight may build its speeds after the
    // button first woke.
    void OnEnable() override;

private:
    void ShowSpeed();
};

}  // namespace game
