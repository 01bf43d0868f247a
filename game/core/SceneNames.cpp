/*
 * Holds the scene list in which position is the index: 0 is "SplashScreen", 4 is "HomeTownScene",
 * so reordering changes what an index loads.
 */
#include "game/core/SceneNames.h"

namespace game {

const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names = {
        "SplashScreen",       "TitleScene",        "CharacterCreatorScene", "HomeTownTutorial",
        "HomeTownScene",      "GolfTutorialScene", "GolfPrototypeScene",
    };
    return names;
}

}  // namespace game
