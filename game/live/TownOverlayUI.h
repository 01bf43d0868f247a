/*
 * Declares the two components of the overlay: a single bonus icon and the panel that holds a row
 * of them. An icon keeps its own event kind and a callback taking that kind, and the panel has a
 * method of the same signature to receive it. The panel also refers to the pop-up and to an object
 * for leaving it.
 */
#pragma once
// The town overlay: one icon per bonus kind in force (today's events and running potions); tapping
// one opens the bonus pop-up of that kind.
#include <functional>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "game/live/BonusTypeDataPopUp.h"
#include "game/progression/DailyEvents.h"

namespace game {

class TownOverlayIndividualBonusUI : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Image> bonusIcon;
    engine::Ref<engine::Image> bonusBackground;
    DailyEventTypes eventType = DailyEventTypes::XP_EVENT;
    // Empty until assigned; calling an empty std::function throws std::bad_function_call.
    std::function<void(DailyEventTypes)> clickCallback;

    void InitTownOverlayUI(engine::SpriteRef eventIcon, DailyEventTypes evntType, std::function<void(DailyEventTypes)> callback);
    void SetBackgroundColor(bool isActive);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class TownOverlayUI : public engine::Component {
public:
    std::vector<engine::Ref<TownOverlayIndividualBonusUI>> BonusUI;
    engine::Ref<BonusTypeDataPopUp> bonusUI;
    engine::Ref<engine::GameObject> ExitBonusDescriptionObj;
    bool isInit = false;
    // Starts below 0, so the start value matches no event kind; the weekly editor numbers kinds
    // from 0 to 7.
    int lastEventShown = -1;

    void SetCurrentEventDayUI(const DailyEvents& events);
    void DisplayPlayerPotionBonuses();
    void DisableOverlayUI();
    void InitUIObjects();
    void BonusOnclickCallback(DailyEventTypes eventType);
    void DisableBonusUI();
    void ExitBonusDescriptionUI(DailyEventTypes eventType);
};

}  // namespace game
