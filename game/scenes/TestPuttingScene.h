#pragma once
// The putting test bench: a scene of its own in which any hole of the three courses can be
// putted with the bench's fixed abilities and the in-hole ability bar.
namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* TEST_PUTTING_SCENE = "TestPuttingScene";

void BuildTestPuttingScene(engine::Scene& scene);

}  // namespace game
