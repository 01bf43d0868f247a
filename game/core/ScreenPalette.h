#pragma once
// The colours the screens share: the dark backing every screen and pop-up sits on, the rows,
// cells and bars on it, the covers laid over the scene or over what cannot be used, and the exit
// button. A screen's own colours stay with its builder.
#include "engine/core/Color.h"

namespace game::palette {

using engine::Color;

/// The backing of a screen or pop-up; opaque, so nothing of the scene shows through it.
inline constexpr Color PANEL{0.05f, 0.07f, 0.12f, 1.0f};
/// A row or tab on a panel.
inline constexpr Color ROW{0.12f, 0.15f, 0.22f, 1.0f};
/// A row of a stat list (the stat rows and the detail page's rows).
inline constexpr Color STAT_ROW{0.12f, 0.13f, 0.2f, 1.0f};
/// A cell of a grid (the calendar's days, the quests).
inline constexpr Color CELL{0.18f, 0.22f, 0.32f, 1.0f};
/// A slot, box or action bar set into a screen.
inline constexpr Color INSET{0.12f, 0.14f, 0.2f, 1.0f};
/// The see-through backing of a scrolling list.
inline constexpr Color LIST_BACK{0.0f, 0.0f, 0.0f, 0.25f};
/// A progress bar's empty track and its fill.
inline constexpr Color BAR_BACK{0.12f, 0.12f, 0.16f, 1.0f};
inline constexpr Color BAR_FILL{0.53f, 1.0f, 0.0f, 1.0f};
/// The cover behind a pop-up: translucent on purpose, the scene shows through it dimmed.
inline constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.55f};
/// Laid over what cannot be used or taken.
inline constexpr Color GREYED{0.0f, 0.0f, 0.0f, 0.6f};
/// The tick on what is done or collected, and the red badge on what waits to be seen.
inline constexpr Color CHECK{0.25f, 0.75f, 0.3f, 1.0f};
inline constexpr Color BADGE{0.9f, 0.15f, 0.15f, 1.0f};
/// Text on a light face (a slot's label).
inline constexpr Color DARK_TEXT{0.05f, 0.05f, 0.05f, 1.0f};
/// The button that leaves a building.
inline constexpr Color EXIT{0.55f, 0.15f, 0.15f, 0.85f};
/// Nothing drawn (a button or blocker that is only a touch area).
inline constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
/// All but unseen: a layer that only catches taps, and the clipping area of a scrolling list.
inline constexpr Color TOUCH_CATCHER{0.0f, 0.0f, 0.0f, 0.01f};
inline constexpr Color LIST_VIEWPORT{1.0f, 1.0f, 1.0f, 0.01f};

}  // namespace game::palette
