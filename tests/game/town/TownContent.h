#pragma once
// The game's content folder, as the town's tests have always named it.
#include "tests/support/GameTest.h"

namespace town_test {

using testing_support::ContentDir;

}  // namespace town_test
