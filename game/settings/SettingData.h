#pragma once
// Designer records of the settings panel: one row, and the rows of one tab in display order.
#include <string>
#include <vector>

#include "game/settings/SettingsEnums.h"

namespace game {

struct SettingData {
    SettingTypes settingType = SettingTypes::SELECTABLE;
    SettingCallback settingCallback = SettingCallback::QUEST_FREQUENCY;
    std::string settingName;
    /// Option labels of a selectable row, in enumeration order.
    std::vector<std::string> SelectableOptions;
};

struct SettingTabInfo {
    std::vector<SettingData> AllSettings;
};

}  // namespace game
