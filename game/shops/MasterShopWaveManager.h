#pragma once
// The row of icons that bob up and down on the master shop screen, each starting a little after
// the one before it, for as long as the screen exists.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MasterShopWaveIcon : public engine::Component {
public:
    engine::Ref<engine::RectTransform> IconRectTransform;
    float startingHeight = 0.0f;
    float goalHeight = 0.0f;
    /// Canvas units per second.
    float currentSpeed = 1.0f;

    /// Moves between the icon's current height and `height` and back at `speed`.
    void StartWave(float height, float speed);

private:
    engine::Routine Wave();
    engine::CoroutineHandle wave_;
};

class MasterShopWaveManager : public engine::Component {
public:
    /// How far each icon rises, canvas units.
    float IconOffset = 50.0f;
    /// Seconds between one icon's start and the next.
    float OffsetBetweenNewMovement = 0.5f;
    float WaveSpeed = 3.0f;
    std::vector<engine::Ref<MasterShopWaveIcon>> WaveIcons;

protected:
    void Start() override;

private:
    engine::Routine StartIcons();
};

}  // namespace game
