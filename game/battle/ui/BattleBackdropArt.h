#pragma once
// Placeholder pictures for the courses' battle backdrops, painted from their ids in the colours of
// the place they name: a background upright as the screen (sky, sun and two rows of hills) or,
// for an id naming a foreground, a wide strip of ground with tufts and bushes over a clear top;
// and a softened copy of either for the backdrop's blur.
#include <string>

#include "engine/ui/Sprite.h"

namespace game::backdrop_art {

/// A foreground layer: twice as wide as high, as the layers are fitted.
inline constexpr int WIDTH = 256;
inline constexpr int HEIGHT = 128;
/// A background: the screen's own shape.
inline constexpr int BACKGROUND_WIDTH = 135;
inline constexpr int BACKGROUND_HEIGHT = 240;
/// Ids containing this paint a foreground layer.
inline constexpr const char* FOREGROUND_MARK = "_fg_";

/// The picture for `id`, painted on first use and kept for the process; none for an empty id.
engine::SpriteRef Sprite(const std::string& id);
/// The blurred copy of the picture for `id`.
engine::SpriteRef Blurred(const std::string& id);

}  // namespace game::backdrop_art
