/*
 * Looks once, on waking, for errorGPX anywhere in the graphics chip's name, case included; a match
 * turns off the grading held in the volume's profile.
 */
#include "game/ui/PostProcessingManager.h"

#include "engine/core/Application.h"

namespace game {

bool PostProcessingManager::IsErrorDevice() const {
    // An empty name would match every chip.
    return !errorGPX.empty() && engine::Application::graphicsDeviceName().find(errorGPX) != std::string::npos;
}

void PostProcessingManager::Awake() {
    if (!IsErrorDevice() || !volume || !volume->profile) return;
    if (engine::ColorGrading* grading = volume->profile->colorGrading()) grading->enabled = false;
}

}  // namespace game
