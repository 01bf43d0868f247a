#pragma once
// The golf tutorial's set-up: its ball ability ready, its player asset in the empty items of every
// slot, the report's cards showing the tutorial party (the player's card with the levels the run
// took the player through), and the potion lesson opened once the enemies have acted.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventManager.h"

namespace game {

class AfterActionFriendlyXPCard;
class BallAbility;
class CaddieObject;
class PlayerObject;

class TutorialFixerScript : public engine::Component {
public:
    /// The report's cards: the player, the tutorial caddie, then two empty slots; under the
    /// report's party page, whose levels the player's card shows.
    static constexpr int REPORT_CARDS = 4;

    PlayerObject* player = nullptr;
    BallAbility* cathAbility = nullptr;
    CaddieObject* cath = nullptr;
    engine::Ref<engine::Button> PotionButton;
    engine::Ref<engine::GameObject> UsePotionOnCathArea;
    std::vector<engine::Ref<AfterActionFriendlyXPCard>> CaddieScript;

    /// "TutorialProgressByEvent": once the enemies have acted, the potion may be used on the caddie.
    void OpenPotionLesson(const EventPayload& eventData);
    /// "DisplayEarnings": the fight is won, and the potion lesson's hint goes.
    void CloseLessonHint(const EventPayload& eventData);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void EmptyThePlayersSlots();
    void ShowTheTutorialParty();
};

}  // namespace game
