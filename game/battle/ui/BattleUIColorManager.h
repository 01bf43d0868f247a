#pragma once
// Tints the battle backdrop with the course's colour shift (hue, saturation, brightness), the
// hardcore group on a hardcore run; once, when the battle half first opens.
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"

namespace game {

class CourseScript;

class BattleUIColorManager : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    /// Its direct children are the foreground images.
    engine::Ref<engine::GameObject> foregroundParent;
    engine::Ref<CourseScript> cs;

    engine::SpriteRef GetBackgroundSprite() const;
    /// The three shift values as the background's material holds them.
    engine::Vector3 GetHSVValues() const;

protected:
    // After every activation step, so the foreground layers made on opening exist.
    void Start() override;
};

}  // namespace game
