#pragma once
// The small hole with a putt controller: a power slider of 0..8, twenty aim arrows under an aim
// object facing down the track, and the arrows' material.
#include <memory>
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/golf/AimArrow.h"
#include "game/golf/PuttingScript.h"
#include "tests/game/golf/GolfHoleFixture.h"

namespace golf_test {

class PuttHole : public GolfHole {
protected:
    static constexpr int ARROWS = 20;
    static constexpr float MAX_POWER = 8.0f;
    game::PuttingScript* putt = nullptr;
    engine::Slider* slider = nullptr;
    GameObject* panel = nullptr;
    std::shared_ptr<engine::Material> arrowMat;

    void SetUp() override {
        GolfHole::SetUp();
        BuildPutt(nullptr);
    }

    /// `sliderObject` is the slider's own object when the test builds a real interface.
    void BuildPutt(engine::Slider* existing) {
        GameObject* aim = GameObject::Create("Aim");
        aim->transform()->SetPosition(ball->transform()->position());
        for (int i = 0; i < ARROWS; ++i) {
            GameObject* a = GameObject::Create("Arrow " + std::to_string(i), aim);
            a->AddComponent<game::AimArrow>();
            ball->allAimArrows.emplace_back(a);
        }
        if (existing) {
            slider = existing;
        } else {
            panel = GameObject::CreateWith<engine::RectTransform>("Power Panel");
            slider = GameObject::CreateWith<engine::RectTransform>("Power", panel)->AddComponent<engine::Slider>();
        }
        if (!panel) panel = slider->gameObject()->parent();
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(MAX_POWER);
        arrowMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));

        putt = testing_support::MakeObjectWith<game::PuttingScript>("Putt");
        putt->bs = ball;
        putt->cs = course;
        putt->powerSlider = slider;
        putt->powerSliderPanel = panel;
        putt->forceMod = 50.0f;
        putt->aimVisualMat = arrowMat;
        Step();  // the controller's first frame
        // The runner starts the hole.
        ball->golfStatusFlag = game::BallScript::GolfBallStatus::PRE_SHOT;
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SET_PLAYER_POS);
    }

    int ShownArrows() const {
        int n = 0;
        for (auto& a : ball->allAimArrows) n += a->activeSelf();
        return n;
    }
    float Fov(int i) const { return ball->allAimArrows[static_cast<size_t>(i)]->GetComponent<game::AimArrow>()->fieldOfView; }
};

}  // namespace golf_test
