#pragma once
// A screen-sized canvas on a 1080 x 1920 screen, and quick builders for rects and images.
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIModule.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    static constexpr int SCREEN_W = 1080;
    static constexpr int SCREEN_H = 1920;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(SCREEN_W, SCREEN_H, 60);
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->AddComponent<engine::CanvasScaler>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::GraphicRaycaster>();
        return c;
    }

    static engine::RectTransform* Rect(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }

    /// A rect of `size` centred at `pos` (anchored at the parent's centre).
    engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        Rect(go)->SetSizeDelta(size);
        Rect(go)->SetAnchoredPosition(pos);
        return go;
    }

    engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size) {
        return MakeRect(name, parent, pos, size)->AddComponent<engine::Image>();
    }

    /// Screen point of a canvas-space point (the canvas centre is the origin).
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return {SCREEN_W * 0.5f + canvasPoint.x, SCREEN_H * 0.5f + canvasPoint.y};
    }

    engine::GameObject* root() const { return canvas->gameObject(); }
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
