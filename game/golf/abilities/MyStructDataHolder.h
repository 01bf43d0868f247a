#pragma once
// One row of the save-system test object: a toggle and an amount with minus and plus buttons;
// every change is told back to the object.
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class MyStructDataHolder : public engine::Component {
public:
    using CallBackDelegate = std::function<void(int newAmount, bool newToggle, int index)>;

    engine::Ref<engine::Toggle> toggleUI;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> DecrementAmount;
    engine::Ref<engine::Button> IncreaseAmount;
    int localAmount = 0;
    bool localToggle = false;
    int localIndex = 0;

    void SetData(int amount, bool toggle, int index, CallBackDelegate callback);
    void UpdateUI();
    void StupidFunction() { localToggle = !localToggle; }
    void ButtonCallback(int number);

private:
    CallBackDelegate callback_;
    void Tell() {
        if (callback_) callback_(localAmount, localToggle, localIndex);
    }
};

}  // namespace game
