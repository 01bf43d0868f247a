#pragma once
// One option button of a selectable settings row.
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/ui/CustomButton.h"

namespace game {

class SettingSelectableChoice : public engine::Component {
public:
    using ButtonCallback = std::function<void(int idx)>;

    engine::Ref<CustomButton> btn;
    engine::Ref<engine::Text> optionName;

    /// Shows the button with its label; a tap reports `callbackIdx` (and still clicks).
    void InitOptionData(const std::string& option, int callbackIdx, ButtonCallback callback);
    /// Paints the button's image.
    void UpdateButtonColor(engine::Color clr);
};

}  // namespace game
