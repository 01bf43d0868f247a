#pragma once
// One stat row of the level-up panels: minus and plus, the value before and after, and a
// press-and-hold repeat. The row knows nothing of the point budget; its owner answers through
// three callbacks, so the battle's panel and the town's share it.
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/HiddenInt.h"

namespace game {

class PlayerLevelUpIndividualStat : public engine::Component {
public:
    using NewHoldEvent = std::function<void(PlayerLevelUpIndividualStat*)>;
    /// The owner takes one point and answers whether points remain.
    using IncreasingCallback = std::function<bool()>;
    using DecreasingCallback = std::function<void()>;

    /// Seconds a button is held before it repeats, then seconds between repeats.
    static constexpr float HOLD_DELAY = 1.25f;
    static constexpr float HOLD_REPEAT = 0.05f;
    static constexpr engine::Color IDLE_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color CHANGED_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color NEW_VALUE_COLOR{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<engine::Button> SubtractStat;
    engine::Ref<engine::Button> AddStat;
    engine::Ref<engine::Image> ArrowImage;
    engine::Ref<engine::Text> CurrentStatText;
    engine::Ref<engine::Text> NewStatText;
    HiddenInt startingStat;
    HiddenInt currentStat;
    engine::CoroutineHandle pressToHold;
    NewHoldEvent HoldingEvent;
    IncreasingCallback IncreasingEvent;
    DecreasingCallback DecreasingEvent;

    void SetCallbacks(NewHoldEvent holding, IncreasingCallback increasing, DecreasingCallback decreasing);
    void Init(int currentStatCounter);
    void ResetStatState();
    void IncreaseStat();
    void IncStat();
    void DecreaseStat();
    void DecStat();
    void CancelHold();
    void ToggleHasStatPoint(bool hasStatPoint);
    int GetStatAllocation() const { return currentStat - startingStat; }
    int GetTotalAllocatedStat() const { return currentStat; }

private:
    engine::Routine HoldRepeat(bool upwards);
    void SetLook(engine::Color arrow, engine::Color current, engine::Color next);
};

/// The press-and-hold input of one of a row's two buttons.
class AddSubtractStatButtonHoldDetection : public engine::Component,
                                           public engine::IPointerDownHandler,
                                           public engine::IPointerUpHandler,
                                           public engine::IPointerExitHandler {
public:
    engine::Ref<PlayerLevelUpIndividualStat> statPanelParent;
    bool isIncrease = true;
    engine::Ref<engine::Button> symbolButton;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace game
