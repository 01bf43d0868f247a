#pragma once
// The level-and-XP bar as the screens draw it: the level at the top left, the XP still needed at
// the top right, and the fill beneath.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class XPLoadingBarUI;

namespace xp_bar {

/// A bar `width` wide, anchored at the top centre of `parent`.
XPLoadingBarUI* Build(engine::GameObject* parent, engine::Vector2 at, float width, float fontSize);

}  // namespace xp_bar
}  // namespace game
