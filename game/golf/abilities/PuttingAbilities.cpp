/*
 * Takes a ball ability from readiness through confirmation to its effects during a hole. A
 * confirmation passes through InitialUseOfAbility, which applies alterations and builds the
 * parameter list, into UseBallAbility; a reload enters UseBallAbility directly with the saved
 * list. From then on bus events run the shot, rest and cup steps of the ability held in inUse_.
 * The steps share ballAbilityActiveData: three parameters, of which the first doubles as the
 * countdown's remaining seconds, and an optional fourth entry used as a counter. The gravity well
 * runs beside this on the putt's own state and duration.
 */
#include "game/golf/abilities/PuttingAbilities.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "game/core/AllGameEvents.h"
#include "game/core/IsTutorial.h"
#include "game/golf/BallScript.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"
#include "game/golf/ObstacleTriggerCallback.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/abilities/BallAbilityCourseView.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

using Status = BallScript::GolfBallStatus;

// ---------------------------------------------------------------------------------------------
// Helpers.

BallScript* PuttingAbilities::Ball() const { return putt ? putt->bs.get() : nullptr; }

BallAbilityCourseView* PuttingAbilities::CourseHooks() const {
    return putt && putt->cs ? dynamic_cast<BallAbilityCourseView*>(putt->cs.get()) : nullptr;
}

// Takes any index, so the -1 of "nothing selected" or "nothing in use" gives null and callers can
// use the result as their test.
BallAbility* PuttingAbilities::AbilityAt(int i) const {
    BallScript* b = Ball();
    if (!b || i < 0 || static_cast<size_t>(i) >= b->ballAbility.size()) return nullptr;
    return b->ballAbility[static_cast<size_t>(i)].get();
}

bool PuttingAbilities::Moving() const {
    BallScript* b = Ball();
    return b && b->golfStatusFlag == Status::MID_SHOT;
}

// A write past the end is dropped, just as P() answers -1 for a read there.
void PuttingAbilities::SetP(size_t i, float v) {
    if (i < ballAbilityActiveData.size()) ballAbilityActiveData[i] = v;
}

// The list's size tells whether the counter exists. A reloaded list that already has four entries
// keeps its saved count.
void PuttingAbilities::AppendCounterWhenThree() {
    if (ballAbilityActiveData.size() == PARAMETER_COUNT) ballAbilityActiveData.push_back(0.0f);
}

// With a default of 4, an absent -1 becomes 4 and passes, a reloaded 2.5 is kept and passes, and 0
// fails. The exact comparison works because GenericTimedAbility writes a plain 0 when the time
// runs out.
bool PuttingAbilities::DurationGuard(float defaultSeconds) {
    if (P(0) < 0.0f) SetP(0, defaultSeconds);
    return P(0) != 0.0f;
}

float PuttingAbilities::SliderMax() const { return putt && putt->powerSlider ? putt->powerSlider->maxValue() : 0.0f; }

float PuttingAbilities::OriginalMax() const { return putt ? putt->originalMaxPower : 0.0f; }

void PuttingAbilities::SetSliderMax(float max) {
    if (putt && putt->powerSlider) putt->powerSlider->SetMaxValue(max);
}

void PuttingAbilities::ShowTapButton(bool shown) {
    if (genericButtonPress) genericButtonPress->gameObject()->SetActive(shown);
}

void PuttingAbilities::SetTapAction(std::function<void()> action, const std::string& prompt) {
    if (genericButtonPress) {
        genericButtonPress->onClick.RemoveAllListeners();
        genericButtonPress->onClick.AddListener(std::move(action));
    }
    if (genericPressPrompt) genericPressPrompt->SetText(prompt);
    if (putt) putt->displayPromptButton = true;
    // The putt clears its flag as the shot begins, so the shot step reads this copy.
    tapAtShot_ = true;
    // With the ball already moving, the shot event that would show the button has gone by, so it
    // is shown at once.
    if (Moving()) ShowTapButton(true);
}

void PuttingAbilities::SetProbe(bool on) {
    if (obstacleTriggerChecker) obstacleTriggerChecker->gameObject()->SetActive(on);
}

// The setting belongs to the layer pairs and not to this component, so it stays in force until it
// is switched back.
void PuttingAbilities::SetGhostLayers(bool passThrough) {
    engine::Physics::IgnoreLayerCollision(BALL_LAYER, GHOST_LAYER_A, passThrough);
    engine::Physics::IgnoreLayerCollision(BALL_LAYER, GHOST_LAYER_B, passThrough);
}

void PuttingAbilities::SetGolfButtonsTouchable(bool touchable) {
    for (auto& g : GolfButtons)
        if (g) g->raycastTarget = touchable;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void PuttingAbilities::Awake() {
    // A ghost putt cut short by a quit must not leave the ball passing through walls; a still
    // active one is put back by its replay at the first frame.
    SetGhostLayers(false);
}

// One table serves both directions, so what OnEnable adds is exactly what OnDisable removes.
void PuttingAbilities::Subscribe(bool on) {
    EventManager::Listen(on, this, {
        {AllGameEvents::GOLF_SHOT, &PuttingAbilities::OnShot},
        {AllGameEvents::GOLF_BALL_STOP, &PuttingAbilities::OnRest},
        {AllGameEvents::GOLF_FINISH_HOLE, &PuttingAbilities::OnCup},
        {AllGameEvents::GOLF_SET_UI, &PuttingAbilities::OnSetUI},
        {AllGameEvents::CLOSE_TO_HOLE, &PuttingAbilities::ActivateBlackHole},
    });
}

void PuttingAbilities::OnEnable() {
    Subscribe(true);
    UpdateAllAbilityUI();
}

void PuttingAbilities::OnDisable() { Subscribe(false); }

void PuttingAbilities::Start() {
    BallScript* b = Ball();
    if (!b) return;
    if (obstacleTriggerChecker) obstacleTriggerChecker->SetCallback([this](bool isSand) { IncrementObstaclesPassedThrough(isSand); });
    b->SetCallback([this] { IncreaseBilliardHitCallback(); });
    SetProbe(false);
    ShowTapButton(false);
    if (timeRemainingForAbility) timeRemainingForAbility->gameObject()->SetActive(false);
    if (ConfirmationBallAbilityWindow) ConfirmationBallAbilityWindow->SetActive(false);
    for (auto& m : TeeOffMarkerObjects)
        if (m) m->SetActive(false);

    // Readiness is settled before the resume further down. UseBallAbility clears ready and the
    // counters, and in the other order a giveImmediate ability could be made ready again right
    // after being resumed.
    const int equipped = static_cast<int>(b->ballAbility.size());
    for (int i = 0; i < equipped; ++i) SetBallAbility(i);
    // The putt controller may already have set up the same bar; it is refreshed below either way.
    if (!abilityBar) abilityBar = putt->bam;
    if (abilityBar && abilityBar.get() != putt->bam.get()) abilityBar->InitUI(b->ballAbility);
    if (equipped == 0 && putt) putt->NoCaddiesOnTeam(false);

    // Take up an ability that was in use when the hole was saved, with its saved parameters.
    for (int i = 0; i < equipped; ++i) {
        BallAbility* a = AbilityAt(i);
        if (!a || !a->abilityActive) continue;
        while (ballAbilityActiveData.size() < PARAMETER_COUNT) ballAbilityActiveData.push_back(-1.0f);
        // UseBallAbility reads its index from here. InitialUseOfAbility is bypassed because it
        // applies the battle and misc alterations and overwrites the saved parameters. Only the
        // first active ability is resumed.
        putt->lastIndexSelected = i;
        UseBallAbility();
        break;
    }
    // State 2 means the pull was already running when the putt was saved, so it continues with the
    // time left. State 1 is merely armed and still waits for ActivateBlackHole.
    if (putt && putt->blackHoleState == 2 && putt->blackHoleDurationRemaining > 0.0f)
        blackHoleCoroutine = StartCoroutine(BlackholeTimed());
    UpdateAllAbilityUI();
}

// ---------------------------------------------------------------------------------------------
// Readiness.

void PuttingAbilities::SetBallAbility(int setIndex) {
    BallScript* b = Ball();
    BallAbility* a = AbilityAt(setIndex);
    if (!b || !a) return;
    bool makeReady = a->ready;
    if (!makeReady && a->giveImmediate) {
        const GolfCourseView* cs = putt->cs.get();
        // Without a course the hole is -1, which matches no starting hole, so nothing is granted
        // early.
        const int hole = cs ? cs->CurrentHole() : -1;
        BallAbilityCourseView* hooks = CourseHooks();
        const bool startHole = hole == 0 || hole == 9 || (hooks && hole == hooks->DebugStartHole());
        // The preview counts as before the first stroke whatever shotCount holds; in PRE_SHOT it
        // must be 0. A reload later in the hole therefore does not grant the ability again.
        const bool noStroke = b->golfStatusFlag == Status::HOLE_PREVIEW || (b->golfStatusFlag == Status::PRE_SHOT && b->shotCount == 0);
        makeReady = startHole && !TutorialRunning() && noStroke;
    }
    if (makeReady) {
        a->ready = true;
        // The counter is filled to its target so that the bar shows nothing left to wait for: a
        // cooldown of 5 with 5 counted leaves 0 shots.
        if (static_cast<size_t>(setIndex) < putt->shotAbilityCounter.size())
            putt->shotAbilityCounter[static_cast<size_t>(setIndex)] = b->GetBallAbilityShotCooldown(setIndex);
        if (putt->cs) putt->cs->SetHoleActivated(setIndex, a->unlockIndex);
    }
    UpdateAllAbilityUI();
}

void PuttingAbilities::UpdateAllAbilityUI() {
    BallScript* b = Ball();
    if (!abilityBar || !b || !putt) return;
    const int equipped = static_cast<int>(b->ballAbility.size());
    std::vector<int> shotsLeft, holesLeft;
    std::vector<bool> ready;
    bool usedThisHole = false;
    for (int i = 0; i < equipped; ++i) {
        BallAbility* a = AbilityAt(i);
        // Counters run upwards while the bar shows what remains: a cooldown of 5 with 3 shots
        // counted gives 2. An index without a counter counts as 0.
        const int counted = static_cast<size_t>(i) < putt->shotAbilityCounter.size() ? putt->shotAbilityCounter[static_cast<size_t>(i)].ConvertBackToInt() : 0;
        shotsLeft.push_back(b->GetBallAbilityShotCooldown(i) - counted);
        holesLeft.push_back((a ? a->unlockIndex : 0) - (putt->cs ? putt->cs->HoleActivated(i) : 0));
        ready.push_back(a && a->ready);
        if (static_cast<size_t>(i) < b->abilityActiveHole.size() && b->abilityActiveHole[static_cast<size_t>(i)]) usedThisHole = true;
    }
    abilityBar->UpdateHoleAbilityCounts(holesLeft);
    abilityBar->UpdateShotAbilityCounts(shotsLeft);
    // One use locks the whole bar for the hole, so every slot is sent as not ready, whatever its
    // own flag says.
    if (usedThisHole) abilityBar->UpdateAbilityCooldowns(std::vector<bool>(BallScript::MAX_EQUIPPED_ABILITIES, false), true);
    else abilityBar->UpdateAbilityCooldowns(ready, false);
}

// ---------------------------------------------------------------------------------------------
// Choosing and confirming.

void PuttingAbilities::ActivateAbility(int chosenAbility) {
    if (!putt) return;
    // Only the choice is recorded here. Nothing is applied until the window is confirmed, and
    // cancelling puts the index back to -1.
    putt->lastIndexSelected = chosenAbility;
    if (ConfirmationBallAbilityWindow) ConfirmationBallAbilityWindow->SetActive(true);
}

void PuttingAbilities::CancelBallAbilityUse() {
    if (ConfirmationBallAbilityWindow) ConfirmationBallAbilityWindow->SetActive(false);
    if (putt) putt->lastIndexSelected = -1;
}

bool PuttingAbilities::CanConfirm() const {
    BallScript* b = Ball();
    BallAbility* a = AbilityAt(putt ? putt->lastIndexSelected : -1);
    if (!b || !a || !a->ready || Moving()) return false;
    // The limit is one ability per hole, so a flag set for any equipped ability blocks the others
    // too.
    return std::find(b->abilityActiveHole.begin(), b->abilityActiveHole.end(), true) == b->abilityActiveHole.end();
}

void PuttingAbilities::UseBallAbilityButton() {
    // The window only opens for a ready ability; a stale confirm (the shot went first, or another
    // ability was used on the hole) does nothing and counts nothing.
    if (!CanConfirm()) {
        CancelBallAbilityUse();
        return;
    }
    // Counted here and not in UseBallAbility, so that resuming a saved ability does not count it
    // twice. Tutorial uses are left out.
    if (!TutorialRunning()) PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::CADDIE_ABILITIES_USED, 1, true);
    InitialUseOfAbility();
}

void PuttingAbilities::InitialUseOfAbility() {
    BallScript* b = Ball();
    const int i = putt ? putt->lastIndexSelected : -1;
    // Tested again because this method is public and can be reached without the button's own test.
    if (!CanConfirm()) {
        CancelBallAbilityUse();
        return;
    }
    ApplyBattleAlteration(b->GetSpecificAlterationSlotData(i, BallAlterationSlots::BATTLE));
    ApplyMiscAlteration(b->GetSpecificAlterationSlotData(i, BallAlterationSlots::MISC_1));
    ApplyMiscAlteration(b->GetSpecificAlterationSlotData(i, BallAlterationSlots::MISC_2));
    // Going back to exactly three entries also drops a counter left by an earlier ability;
    // AppendCounterWhenThree depends on that size.
    ballAbilityActiveData.assign(PARAMETER_COUNT, -1.0f);
    for (BallAlterationSlots slot : {BallAlterationSlots::ABILITY_UPGRADE_1, BallAlterationSlots::ABILITY_UPGRADE_2}) {
        const BallAlterationSerializedData d = b->GetSpecificAlterationSlotData(i, slot);
        // The alteration index is the place in the parameter list and the first upgrade is the
        // value: index 1 with upgrade 2.5 gives -1, 2.5, -1. If both slots name the same place,
        // the second one wins.
        const int k = d.GetAlterationIndex();
        if (k == EMPTY_ALTERATION_INDEX) continue;
        if (k < 0 || k >= PARAMETER_COUNT || d.GetAlterationUpgrades().empty()) {
            engine::Debug::LogError("Ball ability upgrade option " + std::to_string(k) + " has no parameter place");
            continue;
        }
        ballAbilityActiveData[static_cast<size_t>(k)] = d.GetAlterationUpgrades().front();
    }
    UseBallAbility();
}

void PuttingAbilities::UseBallAbility() {
    BallScript* b = Ball();
    const int i = putt ? putt->lastIndexSelected : -1;
    BallAbility* a = AbilityAt(i);
    if (!b || !a) return;
    inUse_ = i;
    // Cleared before the use step, because SetTapAction raises it and a later clear would lose the
    // button for the shot. The old listeners go before the step for the same reason.
    tapAtShot_ = false;
    a->abilityActive = true;
    if (genericButtonPress) genericButtonPress->onClick.RemoveAllListeners();
    UseStep(a->abilityType);
    // The flag list may be shorter than the loadout, so it grows to reach this index, with the new
    // places unused.
    if (b->abilityActiveHole.size() <= static_cast<size_t>(i)) b->abilityActiveHole.resize(static_cast<size_t>(i) + 1, false);
    b->abilityActiveHole[static_cast<size_t>(i)] = true;
    // Using the ability restarts both waits, by shots and by holes, and ready stays false until
    // one is met again.
    if (static_cast<size_t>(i) < putt->shotAbilityCounter.size()) putt->shotAbilityCounter[static_cast<size_t>(i)] = 0;
    if (putt->cs) putt->cs->SetHoleActivated(i, 0);
    a->ready = false;
    UpdateAllAbilityUI();
    if (abilityBar) abilityBar->UpdateAbilityCooldowns(std::vector<bool>(BallScript::MAX_EQUIPPED_ABILITIES, false), true);
    if (ConfirmationBallAbilityWindow) ConfirmationBallAbilityWindow->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Alterations.

void PuttingAbilities::SendBattleEffect(BallAbility::EnhancedAbilityType eat, float healInfo) {
    EnhancedBattleAbilityEvent e;
    e.eat = eat;
    e.healInfo = healInfo;
    EventManager::TriggerEvent(AllGameEvents::BATTLE_ENHANCED_ABILITY, e.ToJson());
}

void PuttingAbilities::ApplyBattleAlteration(const BallAlterationSerializedData& slot) {
    const int x = slot.GetAlterationIndex();
    if (x == EMPTY_ALTERATION_INDEX) return;
    // The index packs two things: the hundreds choose the kind of effect and the last two digits
    // its target. Below 100 is a buff, below 200 a debuff, below 300 a heal and the rest an
    // ailment, so 103 is a debuff on hidden stat 3.
    const int s = x % 100;
    const std::vector<float>& e = slot.GetAlterationUpgrades();
    // An upgrade the slot does not have reads as 0, so a short list never indexes out of range.
    auto value = [&e](size_t n) { return n < e.size() ? e[n] : 0.0f; };
    EnhancedBattleAbilityEvent ev;
    if (x < 200) {
        // The range is tested before the cast, since s can be as high as 99 and would otherwise
        // become a HiddenStat with no meaning.
        if (s >= HIDDEN_STAT_COUNT) {
            engine::Debug::LogError("Battle alteration " + std::to_string(x) + " names no hidden stat");
            return;
        }
        const bool debuff = x >= 100;
        ev.eat = debuff ? BallAbility::EnhancedAbilityType::DEBUFF : BallAbility::EnhancedAbilityType::BUFF;
        ev.buffDebuffInfo = BuffDebuffInfo(static_cast<int>(value(1)),
                                           HiddenStatData(static_cast<HiddenStat>(s), debuff ? value(0) * DEBUFF_FACTOR : value(0)));
    } else if (x < 300) {
        // Only 201 heals mana; every other index in this range is an ordinary heal.
        ev.eat = s == 1 ? BallAbility::EnhancedAbilityType::MANA_HEAL : BallAbility::EnhancedAbilityType::HEAL;
        ev.healInfo = value(0);
    } else {
        if (s >= AILMENT_TYPE_COUNT) {
            engine::Debug::LogError("Battle alteration " + std::to_string(x) + " names no ailment");
            return;
        }
        ev.eat = BallAbility::EnhancedAbilityType::AILMENT;
        // AILMENT_PERCENT is negative, so the sign flips and ceil rounds towards zero: 0.255
        // becomes -25.5 and then -25.
        ev.ailemntInfo = AilmentData(static_cast<AilmentTypes>(s), static_cast<int>(std::ceil(value(0) * AILMENT_PERCENT)),
                                     static_cast<int>(value(1)));
    }
    EventManager::TriggerEvent(AllGameEvents::BATTLE_ENHANCED_ABILITY, ev.ToJson());
}

void PuttingAbilities::LowerStrokes(int by) {
    BallScript* b = Ball();
    if (!b) return;
    // The count stops at 0, so taking 3 from 2 strokes gives 0. The event goes out even when the
    // count did not change.
    b->shotCount = std::max(0, b->shotCount.ConvertBackToInt() - by);
    EventManager::TriggerEvent(AllGameEvents::GOLF_PAR_DOWN);
}

void PuttingAbilities::ApplyMiscAlteration(const BallAlterationSerializedData& slot) {
    const int type = slot.GetAlterationIndex();
    const float e0 = slot.GetAlterationUpgrades().empty() ? 0.0f : slot.GetAlterationUpgrades().front();
    switch (type) {
        case static_cast<int>(MiscAlterationTypes::XP):
        case static_cast<int>(MiscAlterationTypes::GOLD):
        case static_cast<int>(MiscAlterationTypes::ITEM_FIND):
        case static_cast<int>(MiscAlterationTypes::ITEM_RARITY):
            if (BallAbilityCourseView* hooks = CourseHooks()) hooks->IncreaseMiscBonus(static_cast<MiscAlterationTypes>(type), e0);
            break;
        case static_cast<int>(MiscAlterationTypes::PAR_DOWN):
            // The value counts from zero: 0 takes off one stroke and 1 takes off two.
            LowerStrokes(static_cast<int>(e0) + 1);
            break;
        case static_cast<int>(MiscAlterationTypes::GRAVITY_WELL):
            if (putt) {
                // This only arms the well and stores its seconds. The pull starts when
                // ActivateBlackHole finds state 1.
                putt->blackHoleState = 1;
                putt->blackHoleDurationRemaining = e0;
            }
            break;
        default:
            break;  // COOLDOWN_DOWN acts in the loadout; -1 is an empty slot
    }
}

// ---------------------------------------------------------------------------------------------
// The moments.

void PuttingAbilities::ResetBallStateAfterBallAbility(int callEvent) {
    // With nothing in use this is null and the moment passes without effect, so the bus handlers
    // can call in without a test of their own.
    BallAbility* a = AbilityAt(inUse_);
    if (!a) return;
    switch (static_cast<Moment>(callEvent)) {
        case Moment::ON_SHOT: ShotStep(a->abilityType); break;
        case Moment::AFTER_STOP: RestStep(a->abilityType); break;
        case Moment::AFTER_HOLE: CupStep(a->abilityType); break;
    }
}

void PuttingAbilities::OnShot(const EventPayload&) {
    // A selection left open when the shot goes has no effect.
    if (ConfirmationBallAbilityWindow && ConfirmationBallAbilityWindow->activeSelf()) CancelBallAbilityUse();
    ResetBallStateAfterBallAbility(static_cast<int>(Moment::ON_SHOT));
    SetGolfButtonsTouchable(true);
    // Read after the shot step, so a tap action set up during that step counts as well.
    if (tapAtShot_ && inUse_ >= 0) ShowTapButton(true);
    // If canLook is not set, an armed well waits for the CLOSE_TO_HOLE event instead. The payload
    // is ignored, so an empty one will do.
    if (BallScript* b = Ball(); b && b->canLook) ActivateBlackHole(std::nullopt);
}

void PuttingAbilities::OnRest(const EventPayload&) {
    // The rest step has to run while inUse_ still names the ability. Once it is cleared below,
    // late obstacle and hit callbacks find nothing and are ignored.
    ResetBallStateAfterBallAbility(static_cast<int>(Moment::AFTER_STOP));
    DisableBlackhole();
    inUse_ = -1;
    tapAtShot_ = false;
    UpdateAllAbilityUI();
}

void PuttingAbilities::OnCup(const EventPayload&) {
    // inUse_ is kept here, unlike at rest. If a rest has already cleared it, the cup step does not
    // run.
    ResetBallStateAfterBallAbility(static_cast<int>(Moment::AFTER_HOLE));
    UpdateAllAbilityUI();
}

void PuttingAbilities::OnSetUI(const EventPayload&) { UpdateAllAbilityUI(); }

void PuttingAbilities::IncrementObstaclesPassedThrough(bool isSand) {
    BallAbility* a = AbilityAt(inUse_);
    // Nothing is recorded until the fourth entry exists. A ghost putt adds one per obstacle there,
    // while for other abilities the entry is a flag that sand sets to 1.
    if (!a || ballAbilityActiveData.size() <= PARAMETER_COUNT) return;
    if (a->abilityType == BallAbility::Abilities::GHOST_PUTT) ballAbilityActiveData[PARAMETER_COUNT] += 1.0f;
    else if (isSand) ballAbilityActiveData[PARAMETER_COUNT] = 1.0f;
}

void PuttingAbilities::IncreaseBilliardHitCallback() {
    if (AbilityAt(inUse_) && ballAbilityActiveData.size() == PARAMETER_COUNT + 1) ballAbilityActiveData[PARAMETER_COUNT] += 1.0f;
}

// ---------------------------------------------------------------------------------------------
// Countdown.

void PuttingAbilities::StartTimedCallback(float timeRemaining, TimedAbilityCallback callback) {
    // There is one timer, one callback and one text, so a running countdown is cancelled before
    // the next begins.
    CleanupTimedCallback();
    if (ballAbilityActiveData.empty()) ballAbilityActiveData.push_back(0.0f);
    // The time is kept in the parameter list and not in the coroutine, so it is saved with the
    // putt and DurationGuard can pick it up on reload.
    ballAbilityActiveData[0] = timeRemaining;
    if (timeRemainingForAbility) timeRemainingForAbility->gameObject()->SetActive(true);
    timedCallback_ = std::move(callback);
    timeAbilityTimer = StartCoroutine(GenericTimedAbility());
}

// Cancels without calling the callback. The first parameter keeps whatever time was left.
void PuttingAbilities::CleanupTimedCallback() {
    timeAbilityTimer.Stop();
    timeAbilityTimer = {};
    timedCallback_ = nullptr;
    if (timeRemainingForAbility) timeRemainingForAbility->gameObject()->SetActive(false);
}

engine::Routine PuttingAbilities::GenericTimedAbility() {
    // The list is tested again each frame because it can change while the routine waits. A time of
    // 0 or less skips the loop and goes straight to the callback.
    while (!ballAbilityActiveData.empty() && ballAbilityActiveData[0] > 0.0f) {
        if (timeRemainingForAbility)
            timeRemainingForAbility->SetText(COUNTDOWN_TEXT + std::to_string(static_cast<int>(std::ceil(ballAbilityActiveData[0]))) + COUNTDOWN_TAIL);
        ballAbilityActiveData[0] -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The last subtraction usually lands below 0, and DurationGuard would take a negative value
    // for an absent one and grant the default time again.
    if (!ballAbilityActiveData.empty()) ballAbilityActiveData[0] = 0.0f;
    // Taken first: the callback may start the next countdown.
    TimedAbilityCallback done = std::move(timedCallback_);
    timedCallback_ = nullptr;
    // Dropped before the callback runs; otherwise a StartTimedCallback inside it would stop the
    // very routine that is calling it.
    timeAbilityTimer = {};
    if (timeRemainingForAbility) timeRemainingForAbility->gameObject()->SetActive(false);
    if (done) done();
}

// ---------------------------------------------------------------------------------------------
// Gravity well.

void PuttingAbilities::ActivateBlackHole(const EventPayload&) {
    // Both the shot and the approach to the hole can ask for the well, so a second request leaves
    // the running pull alone.
    if (!putt || blackHoleCoroutine.running()) return;
    if (putt->blackHoleDurationRemaining > 0.0f && putt->blackHoleState == 1) blackHoleCoroutine = StartCoroutine(BlackholeTimed());
}

void PuttingAbilities::DisableBlackhole() {
    blackHoleCoroutine.Stop();
    blackHoleCoroutine = {};
    if (!putt) return;
    // This also discards a well that was armed but never started, so it lasts no longer than the
    // shot that comes to rest.
    putt->blackHoleState = 0;
    putt->blackHoleDurationRemaining = 0.0f;
}

engine::Routine PuttingAbilities::BlackholeTimed() {
    // Read without a test because both places that start this routine have checked putt. After
    // each wait it may be gone, hence the test in the loop.
    putt->blackHoleState = 2;
    while (putt && putt->blackHoleDurationRemaining > 0.0f) {
        BallScript* b = Ball();
        HoleScript* hole = putt->cs ? putt->cs->CurrentHoleScript() : nullptr;
        if (b && hole) {
            const engine::Vector3 ballPos = b->transform()->position();
            const engine::Vector3 toHole = hole->GetHolePosition() - ballPos;
            const float distance = toHole.magnitude();
            // The pull grows with distance and fades to nothing at the hole: 3 units away gives 20
            // * 1.5 = 30.
            b->ApplyOutsideForce(toHole.normalized() * BLACK_HOLE_PULL * (distance * BLACK_HOLE_DISTANCE_FACTOR), engine::ForceMode::Force);
        }
        // Time runs down even in frames where the ball or hole is missing, so the well cannot stay
        // open for want of a target.
        putt->blackHoleDurationRemaining -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!putt) co_return;
    putt->blackHoleState = 0;
    putt->blackHoleDurationRemaining = 0.0f;
}

}  // namespace game
