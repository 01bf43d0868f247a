#pragma once
// The shot interface as a player meets it in the flow tests: a power slider near the bottom of a
// portrait screen, dragged from its left end and let go to putt.
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/golf/PowerSliderControl.h"
#include "tests/support/UiDriver.h"

namespace golf_test {

struct PowerSliderUi {
    static constexpr int SCREEN_W = 1080;
    static constexpr int SCREEN_H = 1920;
    static constexpr float TRACK_W = 600.0f;

    engine::Slider* slider = nullptr;
    game::PowerSliderControl* control = nullptr;

    /// Builds the canvas and the slider; the caller hands `slider` to its putt controller.
    void Build() {
        engine::Application::SetScreen(SCREEN_W, SCREEN_H, 60);
        engine::GameObject* canvasGo = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvasGo->AddComponent<engine::CanvasScaler>();
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* panel = MakeRect("Power Panel", canvasGo, {0, -700}, {TRACK_W, 80});
        engine::GameObject* track = MakeRect("Power", panel, {0, 0}, {TRACK_W, 80});
        track->AddComponent<engine::Image>();
        slider = track->AddComponent<engine::Slider>();
        engine::GameObject* area = MakeRect("Area", track, {0, 0}, {TRACK_W, 80});
        slider->handleRect = Rect(MakeRect("Handle", area, {0, 0}, {60, 80}));
        slider->handleRect->gameObject()->AddComponent<engine::Image>();
        control = track->AddComponent<game::PowerSliderControl>();
    }

    /// Drags the handle from the slider's left end to `fraction` of the track and lets go.
    void Drag(testing_support::UiDriver& ui, float fraction) const {
        const engine::Vector2 centre = testing_support::UiDriver::ScreenCentre(slider->gameObject());
        const engine::Vector2 from{centre.x - TRACK_W * 0.5f + 1.0f, centre.y};
        ui.Drag(from, {from.x + TRACK_W * fraction, centre.y});
    }

    static engine::RectTransform* Rect(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }
    static engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                        engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        Rect(go)->SetSizeDelta(size);
        Rect(go)->SetAnchoredPosition(pos);
        return go;
    }
};

}  // namespace golf_test
