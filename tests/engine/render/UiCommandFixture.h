#pragma once
// Runs the UI pass without a GL context: a screen-space canvas to build under, the commands the
// pass hands the backend, and the stencil changes among them written as W<level>, T<level> or O.
#include <string>

#include "engine/render/Canvas2D.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "tests/support/EngineTest.h"

namespace render_test {

class UiCommandTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(160, 240, 60);
        root_ = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        root_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::TextureLibrary::Clear();
        EngineTest::TearDown();
    }
    engine::GameObject* Place(engine::GameObject* parent, const char* name, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : root_);
        dynamic_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
        return go;
    }
    engine::Canvas2D Draw() {
        Step();
        engine::Canvas2D out;
        engine::DrawUiLayer(engine::UIDrawList::BuildLayer(*root_->GetComponent<engine::Canvas>()), out);
        return out;
    }
    static std::string StencilLetters(const engine::Canvas2D::Stencil& st) {
        using Op = engine::Canvas2D::Stencil::Op;
        return st.op == Op::Write ? "W" + std::to_string(st.level)
             : st.op == Op::Test  ? "T" + std::to_string(st.level)
                                  : std::string("O");
    }
    engine::GameObject* root_ = nullptr;
};

}  // namespace render_test
