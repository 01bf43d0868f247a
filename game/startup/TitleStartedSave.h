#pragma once
// The town's tap-to-start title overlay: the tap starts the title background's scroll, raises
// "StartTitleAnim", slides the "tap to continue" panel away and, when it is gone, raises
// "EndTitleAnim".
#include "engine/core/Core.h"

namespace game {

class FlavorStartScript;

class TitleStartedSave : public engine::Component {
public:
    /// How long the intro lasts before the panel's second move.
    static constexpr float INTRO_SECONDS = 0.5f;

    engine::Ref<FlavorStartScript> fss;
    engine::Ref<engine::GameObject> ClickToContinuePanel;
    engine::Vector3 m1Value{0, -350, 0};
    float m1Time = 0.3f;
    engine::Vector3 m2Value{0, 2000, 0};
    float m2Time = 0.2f;

    void StartGame();
    void FinishedAnim();

    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace game
