/*
 * Binds a toggle and two buttons to local copies of a flag and an amount, and reports each press
 * through a stored callback. SetData comes first, since it installs the listeners that change the
 * copies and call back.
 */
#include "game/golf/abilities/MyStructDataHolder.h"

#include <string>

namespace game {

void MyStructDataHolder::SetData(int amount, bool toggle, int index, CallBackDelegate callback) {
    localAmount = amount;
    localToggle = toggle;
    localIndex = index;
    callback_ = std::move(callback);
    if (toggleUI) {
        // Listeners add up, so a second SetData without this would flip the flag twice per press.
        toggleUI->onValueChanged.RemoveAllListeners();
        toggleUI->onValueChanged.AddListener([this](bool) {
            localToggle = !localToggle;
            Tell();
        });
    }
    if (DecrementAmount) {
        DecrementAmount->onClick.RemoveAllListeners();
        DecrementAmount->onClick.AddListener([this] {
            --localAmount;
            UpdateUI();
            Tell();
        });
    }
    if (IncreaseAmount) {
        IncreaseAmount->onClick.RemoveAllListeners();
        IncreaseAmount->onClick.AddListener([this] {
            ++localAmount;
            UpdateUI();
            Tell();
        });
    }
    UpdateUI();
}

void MyStructDataHolder::UpdateUI() {
    // A notifying set would run the listener above and flip localToggle again.
    if (toggleUI) toggleUI->SetIsOnWithoutNotify(localToggle);
    if (amountText) amountText->SetText(std::to_string(localAmount));
}

void MyStructDataHolder::ButtonCallback(int number) {
    localAmount += number;
    UpdateUI();
}

}  // namespace game
