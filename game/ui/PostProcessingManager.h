#pragma once
// Switches off the colour grading of the scene's post-processing volume on graphics chips that
// draw it wrongly.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/PostProcessVolume.h"

namespace game {

class PostProcessingManager : public engine::Component {
public:
    static constexpr const char* DEFAULT_ERROR_GPX = "Mali";

    engine::Ref<engine::PostProcessVolume> volume;
    /// Part of the graphics-chip name of the devices that get no grading.
    std::string errorGPX = DEFAULT_ERROR_GPX;

    /// Whether this device's chip is one of those.
    bool IsErrorDevice() const;

protected:
    void Awake() override;
};

}  // namespace game
