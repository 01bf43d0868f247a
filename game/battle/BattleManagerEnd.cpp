/*
 * Ends a fight as a defeat or a victory and lets a lost one go on. Defeat blocks input and shows
 * the reset and, if still unused, the revive button; a finished advert leads from WatchAdForRevive
 * to ReviveFriendlyTeam, which starts ReviveSequence. That coroutine rebuilds the party, clears
 * gameOver and hands the turn over through ResetTurns. gameOver stays set while it waits, which
 * holds the turn loop still.
 */
#include "game/audio/SoundManager.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AdManager.h"
#include "game/progression/PlayerStatManager.h"

namespace game {

namespace {

void PlaySound(SoundEffectID sound) {
    if (auto* sounds = engine::Object::FindObjectOfType<SoundManager>()) sounds->PlaySoundEffect(sound, {});
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool IsBossHole(int hole) { return hole == BattleManager::BOSS_HOLE_FRONT || hole == BattleManager::BOSS_HOLE_BACK; }

}  // namespace

void BattleManager::Defeat() {
    gameOver = true;
    Show(ResetButton, true);
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    EventManager::TriggerEvent(AllGameEvents::PLAYER_LOSES);
    PlaySound(SoundEffectID::DEFEAT);
    // Passing the flag both ways also hides a button left showing from before, once the revive is
    // spent.
    Show(RevivalButton, !hasUsedRevive);
}

void BattleManager::VictoryUpkeep() {
    Show(ToggleAutoCurrentHoleUI, false);
    PlaySound(SoundEffectID::SHORT_VICTORY);
    const std::vector<Entity*> living = LivingSide(true);
    // The achievement needs a lone survivor of a boss fight on a boss hole; two living members, or
    // none, end the check here.
    if (living.size() != 1 || !isBossFight || !IsBossHole(currentInGameCourse)) return;
    const Entity* last = living.front();
    // The casts matter: as integers, 30 of 200 health would divide to 0 and pass a threshold that
    // 0.15 might not.
    const float share = static_cast<float>(last->GetCurrentHealth()) / static_cast<float>(last->GetMaxHealth());
    if (share <= AllGameConstants::NOT_EVEN_CLOSE_ACHIEVEMENT_THRESHOLD)
        AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::NOT_EVEN_CLOSE, 0);
}

void BattleManager::WatchAdForRevive() {
    engine::Ref<BattleManager> self(this);
    AdManager::Instance()->ShowRewardedVideo([self] {
        if (self) self->ReviveFriendlyTeam();
    });
}

void BattleManager::ReviveFriendlyTeam() {
    // One revive per run, however often an advert calls back, and only for a lost fight.
    if (hasUsedRevive || reviving_.running() || !gameOver || deadFriendlies < truePlayerPartySize) return;
    // hasUsedRevive is set only after the sequence has waited, so until then this handle is what
    // turns away a second callback.
    reviving_ = StartCoroutine(ReviveSequence());
}

engine::Routine BattleManager::ReviveSequence() {
    co_await engine::NextFrame{};
    Show(ResetButton, false);
    PlaySound(SoundEffectID::REVIVE);
    if (auto* sounds = engine::Object::FindObjectOfType<SoundManager>()) sounds->FadeTrackMusic(false, REVIVE_MUSIC_FADE);
    co_await engine::WaitForSeconds{REVIVE_WAIT};
    if (battleLog) battleLog->DirectlySendLog(REVIVE_LOG_LINE);
    hasUsedRevive = true;
    Show(ToggleAutoCurrentHoleUI, true);

    // The caddies keep the experience of the run; the rebuild would start it again.
    std::vector<int> survived;
    for (Friendly* f : friendlyParty) survived.push_back(f->GetBattlesSurvived());
    truePlayerPartySize = 0;
    SetUpPlayerParty(PlayerStatManager::Instance()->GetCurrentTotalStats());
    // SetUpPlayerParty fills the same slots in place, so index i still pairs each member with the
    // count taken before the rebuild.
    for (size_t i = 0; i < friendlyParty.size(); ++i) {
        Friendly* f = friendlyParty[i];
        if (f->caddieLocation == 0) continue;
        f->SetBattlesSurvived(survived[i]);
        f->gameObject()->SetActive(true);
        f->canUsePotion = true;
    }

    deadFriendlies = 0;
    EventManager::TriggerEvent(AllGameEvents::PLAYER_REVIVED);
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    const std::vector<Entity*> party = LivingSide(true);
    for (Entity* e : party) e->TriggerPassives(PassiveCriticalPointTriggers::ON_INITIAL_STATE_LOAD, PassiveStateData(party));
    gameOver = false;
    // Off before the turn begins, so the party's first move after the revive is the player's.
    isUsingAutoMode = false;
    activeEntity = nullptr;
    // ResetTurns flips the side, so starting from the enemies' turn gives the party the next one.
    // gameOver must be down by now, or ResetTurns would return before mana and controls.
    isFriendlyTurn = false;
    ResetTurns();
    reviving_ = {};
}

void BattleManager::LeavingGame() {
    if (isBossFight && currentInGameCourse == BOSS_HOLE_BACK)
        AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::DIDNT_WANT_TO_WIN_ANYWAY, 0);
}

}  // namespace game
