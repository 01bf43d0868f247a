#pragma once
// One row of the settings panel: a label and one of three widget groups (option buttons, a
// slider with its number, a toggle), reporting every change as text.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/settings/SettingSelectableChoice.h"
#include "game/settings/SettingsEnums.h"

namespace game {

class IndividualSettingData : public engine::Component {
public:
    /// Receives the value text and the row's setting.
    using ActionCallback = std::function<void(const std::string& value, SettingCallback setting)>;

    engine::Ref<engine::Text> settingName;
    /// Template name of one option button (a SettingSelectableChoice).
    std::string selectableTemplate;
    engine::Ref<engine::GameObject> selectableSpawnPoint;
    engine::Ref<engine::GameObject> selectableUI;
    int prevIdx = -1;
    std::vector<engine::Ref<SettingSelectableChoice>> SelectableObjects;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> sliderValue;
    engine::Ref<engine::GameObject> sliderUI;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> toggleUI;
    ActionCallback settingChangeCallback;
    SettingTypes settingType = SettingTypes::TOGGLE;
    SettingCallback settingCallback = SettingCallback::QUEST_FREQUENCY;

    void InitSettingData(SettingTypes sType, SettingCallback sCallback, const std::string& sName,
                         const std::string& currentValue, const std::vector<std::string>& selectableNames);
    void SetCallback(ActionCallback callback) { settingChangeCallback = std::move(callback); }
    /// From an option button (its index) or from the row's toggle and slider (index ignored).
    void InternalCallback(int idx);

protected:
    /// The row's toggle and slider report through InternalCallback, as the row template binds them.
    void Awake() override;

private:
    void Report(const std::string& value);
    void PaintOption(int idx, engine::Color clr);
};

}  // namespace game
