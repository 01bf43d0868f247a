#pragma once
// Builds the standard layered body under a UI parent: the widget's rect (centred on its parent,
// BODY_SIZE canvas units) with its layers in stacking order, sprites, rest places and animators.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/character/FriendlySpriteLayering.h"

namespace game {

class FriendlySpriteLayeringBuilder {
public:
    static constexpr float BODY_WIDTH = 320.0f;
    static constexpr float BODY_HEIGHT = 460.0f;
    static FriendlySpriteLayering* Build(engine::GameObject* parent, const std::string& name = "FriendlySpriteLayering");
};

}  // namespace game
