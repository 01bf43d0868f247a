#pragma once
// Placeholder looks of one battle slot: a flat figure with the entity's name, greyed once it
// falls (its bars then hide), and a lamp on the members that still wait for a command.
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class BattleManager;
class Entity;

class BattleSlotLook : public engine::Component {
public:
    engine::Ref<Entity> entity;
    engine::Ref<BattleManager> battle;
    engine::Ref<engine::Image> Body;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::GameObject> ReadyLamp;
    engine::Color aliveColor{1, 1, 1, 1};
    engine::Color deadColor{0.3f, 0.3f, 0.3f, 1.0f};

protected:
    void LateUpdate() override;
};

}  // namespace game
