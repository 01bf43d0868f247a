#pragma once
// Makes the loading overlay a scene leaves through: the loader under the scene's canvas, with its
// full-screen screen (hidden until a load starts) as first child.
#include "engine/core/Object.h"

namespace game {

class AsyncLoadingScript;

class LoadingScreenBuilder {
public:
    static AsyncLoadingScript* Build(engine::GameObject* canvas);
};

}  // namespace game
