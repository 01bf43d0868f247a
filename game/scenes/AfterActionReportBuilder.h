#pragma once
// The town's after-action report: the screen with its three tabs and the component that applies
// a finished run.
#include "engine/core/Core.h"

namespace game {

class AfterActionReportScript;

/// Builds the hidden report screen on `canvas` and the report component on its own inactive
/// object, which the town switches on once its records have loaded.
AfterActionReportScript* BuildAfterActionReport(engine::GameObject* canvas);

}  // namespace game
