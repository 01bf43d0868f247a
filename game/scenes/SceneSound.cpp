/*
 * Builds a scene's sound object switched off, fills its manager, and only then switches it on.
 */
#include "game/scenes/SceneSound.h"

#include "engine/core/Core.h"
#include "game/audio/SoundLibrary.h"
#include "game/audio/SoundManager.h"

namespace game {

SoundManager* BuildSceneSound(bool townMusic) {
    engine::GameObject* go = engine::GameObject::Create("Sound");
    go->SetActive(false);
    auto* sound = go->AddComponent<SoundManager>();
    sound->SoundEffectObjects = SoundLibrary::AllSoundEffects();
    if (townMusic) {
        const auto& town = SoundLibrary::TownMusic();
        // Stops at the shorter list; slots beyond the library's tracks keep what they had.
        for (size_t i = 0; i < town.size() && i < sound->TownMusic.size(); ++i) sound->TownMusic[i] = town[i];
    }
    go->SetActive(true);
    return sound;
}

}  // namespace game
