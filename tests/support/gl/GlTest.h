#pragma once
// An engine test that draws for real: a hidden OpenGL surface through SDL (its offscreen driver
// when there is no display) with the OpenGL renderer installed, and the screen set to its size.
// Derived fixtures call GlTest::SetUp() first and return if it failed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class GlTest : public EngineTest {
protected:
    GlTest(int width, int height) : width_(width), height_(height) {}

    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EngineTest::SetUp();
        engine::RenderSettings::Reset();
        std::string err;
        engine::GlSurface::Options o;
        o.width = width_;
        o.height = height_;
        o.hidden = true;
        surface_ = engine::GlSurface::Create(o, err);
        ASSERT_TRUE(surface_) << err;
        auto backend = std::make_unique<engine::GLRenderBackend>(surface_.get());
        ASSERT_TRUE(backend->ok()) << backend->error();
        engine::Renderer::Instance().SetBackend(std::move(backend));
        engine::Application::SetScreen(width_, height_, 60);
    }

    void TearDown() override {
        if (engine::Engine::HasCurrent()) engine::Renderer::Instance().SetBackend(nullptr);
        EngineTest::TearDown();
        surface_.reset();
        engine::RenderSettings::Reset();
    }

    int width_;
    int height_;
    std::unique_ptr<engine::GlSurface> surface_;
};

}  // namespace testing_support
