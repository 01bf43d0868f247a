/*
 * Opens camera steering while the slider is held; on release it ends steering, then shoots if the
 * controller allows it.
 */
#include "game/golf/PowerSliderControl.h"

#include "game/golf/CameraJoystickScript.h"
#include "game/golf/PuttingScript.h"

namespace game {

void PowerSliderControl::OnPointerDown(engine::PointerEventData&) {
    if (js) js->EnableMovement();
}

void PowerSliderControl::OnPointerUp(engine::PointerEventData&) {
    if (js) js->DisbleMovement();
    if (putt && putt->canShoot) putt->Shoot();
}

}  // namespace game
