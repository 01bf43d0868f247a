#pragma once
// The pictures each scene paints ahead of its screens (see PictureWarmUp): the town's bag,
// equipment, shops and achievements, painted in the town's idle frames and behind the loading
// screen that leads there.
#include "engine/core/Core.h"

namespace game {

class PictureWarmUp;
class TownManagerScript;

/// A warm-up on `parent` for the town's screens; it waits while `hub` glides between buildings.
PictureWarmUp* AddTownPictureWarmUp(engine::GameObject* parent, TownManagerScript* hub);
/// A warm-up on `parent` that paints the town's pictures while the course run's loading screen
/// is up on the way home.
PictureWarmUp* AddGolfPictureWarmUp(engine::GameObject* parent);

}  // namespace game
