#pragma once
// The battle half's earnings screen: the victory panel with its opening (the title rises, then the
// gold and XP gained, the XP bar and its level-ups show), the fight's drops and Continue, and the
// level-up panel it opens.
#include <functional>

#include "engine/core/Core.h"

namespace game {

class CourseScript;
class XPGoldManager;

namespace earnings_screen {

/// Builds the screen under `battleRoot`; Continue runs `onContinue`.
XPGoldManager* Build(engine::GameObject* battleRoot, CourseScript* course, std::function<void()> onContinue);

}  // namespace earnings_screen
}  // namespace game
