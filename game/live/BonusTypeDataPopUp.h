#pragma once
// The bonus pop-up of the town overlay: one row per source of a bonus kind (the day's event and a
// running potion) with its remaining time, the total, and ending a potion early.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/live/PotionBonusManager.h"
#include "game/progression/DailyEvents.h"

namespace game {

class IndividualBonusUI : public engine::Component {
public:
    engine::Ref<engine::Image> BonusSprite;
    engine::Ref<engine::Text> BonusName;
    engine::Ref<engine::Text> BonusAmount;

    virtual void SetNewBonusInfo(engine::SpriteRef bSprite, const std::string& bName, float bAmount,
                                 bool displayTimeRemaining, engine::DateTime endTime);
};

class IndividualPotionInfoExpanded : public IndividualBonusUI {
public:
    engine::Ref<engine::Text> TimeRemaining;
    bool shouldDisplayTime = false;
    engine::DateTime bonusEndTime;
    engine::TimeSpan timeRemaining;

    void SetNewBonusInfo(engine::SpriteRef bSprite, const std::string& bName, float bAmount, bool displayTimeRemaining,
                         engine::DateTime endTime) override;
    /// "5h 42m"; "0h 1m" once the time is up.
    static std::string FormatRemaining(engine::TimeSpan remaining);

protected:
    void Update() override;
};

class BonusTypeDataPopUp : public engine::Component {
public:
    std::vector<engine::Ref<IndividualPotionInfoExpanded>> BonusDataUIHolders;
    engine::Ref<engine::ScrollRect> rt;
    engine::Ref<engine::Text> BonusName;
    engine::Ref<engine::Text> BonusTotal;
    engine::Ref<engine::GameObject> RemovePotionPrompt;
    DailyEventTypes lastEventShown = DailyEventTypes::XP_EVENT;

    void EnableUI();
    void DisplayNewBonusInfo(DailyEventTypes evt, engine::SpriteRef bonusImage, const std::string& bonusName,
                             const std::vector<DisplayBonusData>& bonusData);
    void RemovePotion();
    void PotionRemovalResponse(bool remove);
};

}  // namespace game
