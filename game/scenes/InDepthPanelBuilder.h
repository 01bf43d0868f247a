#pragma once
// The battle's in-depth panel in placeholder art: the selection page with the four enemy and the
// four party slots, and the detail page with portrait, stats, weapon abilities and the five tabs.
#include "engine/core/Core.h"

namespace game {

class InDepthBattleUIEntitySelection;

namespace in_depth_panel {

inline constexpr const char* BUFF_ROW_TEMPLATE = "In-Depth Buff Row";
inline constexpr const char* AILMENT_ROW_TEMPLATE = "In-Depth Ailment Row";
inline constexpr const char* PASSIVE_ROW_TEMPLATE = "In-Depth Passive Row";
inline constexpr const char* HIDDEN_STAT_ROW_TEMPLATE = "In-Depth Hidden Stat Row";
/// Ability rows on the weapon view: the most abilities a weapon holds.
inline constexpr int ABILITY_ROWS = 4;

/// Builds both pages under `canvas`, hidden; the selection page's component is returned (it is
/// also the battle log's writer, once given the log).
InDepthBattleUIEntitySelection* Build(engine::GameObject* canvas);

}  // namespace in_depth_panel
}  // namespace game
