#pragma once
// The boost-potion check of the consumable host: without the server time, or while a bonus of the
// same kind runs, a box says so and nothing is used (bonuses never stack or extend); otherwise one
// potion is used at once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "game/core/ConsumableType.h"

namespace game {

class ConsumablesPotionUI : public engine::Component {
public:
    /// Whether to use, and how many.
    using UseConsumableCallback = std::function<void(bool useConsumable, int64_t amt)>;

    engine::Ref<engine::GameObject> NoInternetPopup, AlreadyUsedBoostPopup, AreYouSurePopup;
    UseConsumableCallback consumableCallback;

    void SetCallbacks(UseConsumableCallback callback) { consumableCallback = std::move(callback); }
    void DisplayNewPotion(ConsumableType consumableType, const std::string& consumableName, float effectiveness);
    void PotionConfirmationResponse(bool shouldUsePotion);
    void DisableAllUI();
};

}  // namespace game
