#pragma once
// The town's reward-code screen: the typed code, the on-screen keyboard of upper-case letters and
// digits, the error pop-up and the reward tooltip, opened from the town board.
#include "engine/core/Core.h"

namespace game {

class CodeRewardManager;
class EnergyCourseSource;
class TimeManager;

/// Builds the screen (hidden) under `canvas`, its opening button on `boardPanel`, and hands the
/// time service the manager that receives the published codes.
CodeRewardManager* BuildRewardCodes(engine::GameObject* canvas, engine::GameObject* boardPanel, TimeManager* time,
                                    EnergyCourseSource* courses);

}  // namespace game
