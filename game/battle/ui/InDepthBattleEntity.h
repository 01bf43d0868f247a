#pragma once
// One slot button of the in-depth battle panel's selection page: the entity on an enemy or a
// party slot with its name and place, greyed and unpressable once dead (an empty slot stands
// dead too). Slots re-read their entity whenever the page shows.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ui/CustomButton.h"

namespace game {

class Enemy;
class Entity;
class Friendly;
class FriendlySpriteLayering;

class InDepthBattleEntity : public engine::Component {
public:
    static constexpr const char* EMPTY_NAME = "Empty";
    static constexpr const char* IDLE_ANIMATION = "IdleAnimation";

    /// The dead or empty look.
    engine::Ref<engine::GameObject> disableUI;
    engine::Ref<engine::Text> entityName;
    engine::Ref<engine::Text> entityLocationIdx;
    engine::Ref<CustomButton> callbackButton;
    engine::Ref<engine::Animator> entityAnim;

    virtual void UpdateEntity() {}
    virtual void SetEntityRef(Entity*) {}
    virtual Entity* GetEntity() const { return nullptr; }

protected:
    /// The name, and with it the dead look and whether the button takes presses.
    void SetName(const std::string& name, bool dead);
};

class InDepthBattleEnemy : public InDepthBattleEntity {
public:
    engine::Ref<engine::Image> entityImg;
    engine::Ref<Enemy> enemy;

    void UpdateEntity() override;
    /// Keeps the entity when it is an enemy; the portrait gets its own material.
    void SetEntityRef(Entity* entity) override;
    Entity* GetEntity() const override;
};

class InDepthBattleFriendly : public InDepthBattleEntity {
public:
    FriendlySpriteLayering* fsl = nullptr;
    engine::Ref<Friendly> friendly;

    void UpdateEntity() override;
    void SetEntityRef(Entity* entity) override;
    Entity* GetEntity() const override;
};

}  // namespace game
