// Builds a small menu canvas with the UI toolkit for the drawing tests in render_gl_test.cpp
// (a fixture, not a test of its own; named so that it joins the gl test program).
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace render_gl_fixture {

using namespace engine;

void BuildMenuCanvas(SpriteRef picture) {
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    auto place = [&](const char* name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, root);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    };
    auto* button = place("PlayButton", {0, -60}, {60, 60})->AddComponent<Image>();
    button->SetSprite(std::move(picture));
    auto* label = place("Title", {0, 70}, {150, 50})->AddComponent<Text>();
    label->SetText("PLAY");
    label->SetFontSize(40);
    label->SetColor(Color(1, 1, 1, 1));
    label->SetAlignment(TextAlignment::Center);
}

}  // namespace render_gl_fixture
