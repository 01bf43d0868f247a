#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

struct LateModule : engine::EngineModule {
    int frames = 0;
    void BeginFrame() override { ++frames; }
};

// Makes another module from inside a frame phase, as the event system does on its first frame.
struct MakerModule : engine::EngineModule {
    void BeginFrame() override { engine::Engine::Current().GetOrAddModule<LateModule>(); }
};

class ModuleTest : public testing_support::EngineTest {};

TEST_F(ModuleTest, AModuleMadeDuringAPhaseJoinsFromTheNextPhase) {
    engine().GetOrAddModule<MakerModule>();
    Step();
    auto* late = engine().GetModule<LateModule>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->frames, 0);
    Step();
    EXPECT_EQ(late->frames, 1);
}

}  // namespace
