/*
 * Shares a budget of stat points among three rows and hands the result to PlayerStatManager on
 * Continue. Init sets the budget and the starting values; after that each row changes its own
 * number first and calls back here, where the budget, the buttons and the remainder text follow.
 * Nothing reaches the stat manager until AddStatPoints, which reads each row's difference from its
 * start.
 */
#include "game/progression/PlayerLevelUpPanelScript.h"

#include <string>

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/progression/PlayerStatManager.h"
#include "game/core/IsTutorial.h"

namespace game {

namespace {

constexpr const char* TUTORIAL_LEVEL_UP_STEP = "9";

}  // namespace

void PlayerLevelUpPanelScript::Awake() {
    if (auto* t = HeaderText.get()) t->SetText("Level Up!");
    EachRow([this](PlayerLevelUpIndividualStat& row) {
        row.SetCallbacks([this](PlayerLevelUpIndividualStat* held) { UpdateHeldButton(held); }, [this] { return AddStatPoint(); },
                         [this] { DecreaseStatPoint(); });
    });
    if (auto* b = ContinueButton.get()) b->onClick.AddListener([this] { AddStatPoints(); });
}

void PlayerLevelUpPanelScript::Init(int numberOfLevelUps) {
    numberOfStatPoints = numberOfLevelUps;
    originalStatPoints = numberOfLevelUps;
    if (numberOfLevelUps > 0) {
        gameObject()->SetActive(true);
        PlayerStatManager* stats = PlayerStatManager::Instance();
        // These totals include equipment, but only the difference is added later. Attack 10 with 7
        // from items shows 17; raised to 19, the allocation is 2 and the allocated stat becomes
        // 12.
        startingAttack = stats->GetTotalAttackStat();
        startingHealth = stats->GetTotalHealthStat();
        startingMana = stats->GetTotalManaStat();
        ResetRows();
        if (TutorialRunning()) EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, TUTORIAL_LEVEL_UP_STEP);
        if (auto* b = ContinueButton.get()) b->SetInteractable(false);
    }
    UpdateRemainderText();
}

void PlayerLevelUpPanelScript::ResetRows() {
    if (auto* row = HealthPanel.get()) row->Init(startingHealth);
    if (auto* row = AttackPanel.get()) row->Init(startingAttack);
    if (auto* row = ManaPanel.get()) row->Init(startingMana);
}

bool PlayerLevelUpPanelScript::AddStatPoint() {
    numberOfStatPoints = numberOfStatPoints - 1;
    const bool left = numberOfStatPoints > 0;
    if (auto* b = ContinueButton.get()) b->SetInteractable(!left);
    // The budget is shared, so the last point switches off plus and stops the hold on all rows,
    // not just the one pressed. The returned value tells the pressed row whether it may start
    // repeating.
    EachRow([left](PlayerLevelUpIndividualStat& row) { row.ToggleHasStatPoint(left); });
    UpdateRemainderText();
    return left;
}

void PlayerLevelUpPanelScript::DecreaseStatPoint() {
    numberOfStatPoints = numberOfStatPoints + 1;
    if (numberOfStatPoints == originalStatPoints) {
        ResetRows();
        if (auto* held = currentHoldingObject.get()) held->CancelHold();
        currentHoldingObject = {};
    } else {
        if (auto* b = ContinueButton.get()) b->SetInteractable(false);
        // Spending the last point switched off plus in each row, so a returned point has to switch
        // it on in each row too.
        EachRow([](PlayerLevelUpIndividualStat& row) {
            if (auto* plus = row.AddStat.get()) plus->SetInteractable(true);
        });
    }
    UpdateRemainderText();
}

void PlayerLevelUpPanelScript::UpdateHeldButton(PlayerLevelUpIndividualStat* btn) {
    // Lets only one row repeat at a time. The reference stays after a release, when cancelling
    // again has nothing to stop.
    if (auto* held = currentHoldingObject.get()) held->CancelHold();
    currentHoldingObject = btn;
}

void PlayerLevelUpPanelScript::AddStatPoints() {
    PlayerStatManager* stats = PlayerStatManager::Instance();
    stats->IncAttackStat(AttackPanel ? AttackPanel->GetStatAllocation() : 0);
    stats->IncHealthStat(HealthPanel ? HealthPanel->GetStatAllocation() : 0);
    stats->IncManaStat(ManaPanel ? ManaPanel->GetStatAllocation() : 0);
    // The stats are raised and the panel hidden before the event goes out, so its listeners see
    // the finished state.
    gameObject()->SetActive(false);
    EventManager::TriggerEvent(AllGameEvents::LEVEL_UP);
}

void PlayerLevelUpPanelScript::UpdateRemainderText() {
    auto* t = StatPointLeft.get();
    if (!t) return;
    // Only exactly 1 takes the singular: "1 point", but "0 points" in grey.
    const int points = numberOfStatPoints;
    t->SetText(std::string("You have <color=") + (points > 0 ? "yellow" : "grey") + "><size=120%>" + HelperFunctions::FormatNumber(points) +
               "</color></size> stat" + (points == 1 ? " point" : " points") + " left to use");
}

}  // namespace game
