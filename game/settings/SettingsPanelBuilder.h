#pragma once
// Builds the settings panel a scene places under its canvas: the tab strip, the scroll view of
// rows, the credits panel and the row and option templates, wired to a SettingsManager; and the
// tab contents (which settings stand in which tab, their labels and option labels).
#include <vector>

#include "engine/core/Object.h"
#include "game/settings/SettingData.h"

namespace game {

class SettingsManager;

inline constexpr const char* SETTING_ROW_TEMPLATE = "SettingRow";
inline constexpr const char* SETTING_OPTION_TEMPLATE = "SettingOption";

class SettingsPanelBuilder {
public:
    /// The five tabs' rows, in tab order.
    static std::vector<SettingTabInfo> DefaultSettingTabs();
    /// Registers the row and option templates (once per process is enough; again is harmless).
    static void RegisterTemplates();
    /// Makes the panel (hidden) under `canvas` and fills the manager's panel fields.
    static engine::GameObject* Build(engine::GameObject* canvas, SettingsManager& manager);
};

}  // namespace game
