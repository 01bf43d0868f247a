#pragma once
// A button's disabled look: while it cannot be pressed (its own flag or a canvas group above it),
// the whole button fades, its label with its face, so a refused press shows before it is tried.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace game {

class ButtonDisabledLook : public engine::Component {
public:
    /// The button's alpha while it is disabled.
    static constexpr float DISABLED_ALPHA = 0.4f;

    engine::Ref<engine::Selectable> button;
    /// The group on the button that does the fading.
    engine::Ref<engine::CanvasGroup> fade;

    /// Fades `button` while disabled; its colour tint no longer dims the face on top of that.
    static ButtonDisabledLook* AddTo(engine::Selectable* button);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
};

}  // namespace game
