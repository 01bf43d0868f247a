/*
 * Gives the scene manager a build function for every scene name: first an empty one for each name
 * in SceneNames(), then the real ones for the scenes that have a builder.
 */
#include "game/scenes/SceneList.h"

#include "engine/core/Core.h"
#include "game/scenes/CharacterCreatorScene.h"
#include "game/scenes/GolfScene.h"
#include "game/scenes/HomeTownScene.h"
#include "game/scenes/StartupScenes.h"
#include "game/scenes/TestPuttingScene.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
    for (const auto& name : SceneNames()) {
        // Each scene's content is added by its own builder as the areas are built.
        scenes.Register(name, [](engine::Scene&) {});
    }
    // Kept after the loop, so for a name that SceneNames() also lists the real builder is
    // registered last.
    scenes.Register(SPLASH_SCENE, BuildSplashScreen);
    scenes.Register(TITLE_SCENE, BuildTitleScene);
    scenes.Register(CHARACTER_CREATOR_SCENE, BuildCharacterCreatorScene);
    scenes.Register(HOME_TOWN_SCENE, BuildHomeTownScene);
    scenes.Register(HOME_TOWN_TUTORIAL_SCENE, BuildHomeTownTutorialScene);
    scenes.Register(GOLF_SCENE, BuildGolfPrototypeScene);
    scenes.Register(GOLF_TUTORIAL_SCENE, BuildGolfTutorialScene);
    scenes.Register(TEST_PUTTING_SCENE, BuildTestPuttingScene);
}

}  // namespace game
