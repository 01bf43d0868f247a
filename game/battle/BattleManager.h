#pragma once
// The battle half's manager: the party and the course it fights on, the hole shown, the lore
// progress, the effects golf hands to the next battle, the enemy line-up of a hole, golf-only
// play's loot rolls without a fight, and the fight itself. Concerns, by file:
//   BattleManager.cpp         the golf-facing side, the enemy line-up and golf-only play
//   BattleManagerFight.cpp    battle start, moves, turns, deaths, victory and defeat
//   BattleManagerEffects.cpp  the effects carried in from golf, applied as a fight starts
//   BattleManagerCommands.cpp the party's commands: acting member, ability, targets, markers
//   BattleManagerSave.cpp     the run's battle record: writing it, applying it, resuming a fight
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleCommandViews.h"
#include "game/battle/BattleCourse.h"
#include "game/battle/BattleMangerSaveLoad.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/LoreSpeechBubbleCompletion.h"
#include "game/battle/PlayerEquipmentBonus.h"
#include "game/core/EventManager.h"
#include "game/core/TypeOfPlay.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/progression/AilmentData.h"
#include "game/progression/BuffDebuffInfo.h"
#include "game/progression/CourseRunView.h"

namespace game {

class BattleLogWriter;
class BattleManager;
class BossIndicatorView;
class BossLoreView;
struct BossLoreTransitionText;
class BattleEarnings;
class Enemy;
class EnemyLootRoller;
class Entity;
class EntityObject;
class Friendly;
class FriendlyObject;
class NormalAbility;
class RunFoundItems;
class SetAlphaHit;

/// Whatever plays a side's turn for it: the enemies always, the party in automatic mode.
class BattleAI {
public:
    virtual ~BattleAI() = default;
    /// Plays every living member of `side` in slot order, one move each.
    virtual void DoAI(bool isBossFight, bool isFriendlyTurn, const std::vector<Entity*>& side) = 0;
    /// Stops the run in progress, if any.
    virtual void StopBattleCoroutine() {}
    /// Starts a boss's stage entry (exit); its end raises "EntityTurnEnd".
    virtual void DoBossBattleEntryAbility(BattleManager& bm, Enemy& boss);
    virtual void DoBossBattleExitAbility(BattleManager& bm, Enemy& boss);
};

/// Whose move it is, as the player's screen sees it.
enum class BattleTurnOwner {
    /// The party's turn and at least one member waits for the player's command.
    PARTY_COMMAND,
    /// The party's turn, played by the AI (automatic mode, or no player controls in the scene).
    PARTY_AUTO,
    /// The party's turn while a member's move plays out, or before the fight has begun.
    BUSY,
    ENEMIES,
    OVER,
};

class BattleManager : public RequiresSaveLoad {
public:
    static constexpr const char* RANDOM_STREAM = "BattleManager";
    static constexpr int ENEMY_SLOTS = 4;
    static constexpr int PARTY_SLOTS = 4;

    /// The party the battle sets up; an empty slot holds none.
    std::vector<FriendlyObject*> PlayerPartySO = std::vector<FriendlyObject*>(PARTY_SLOTS, nullptr);
    /// The next battle is the hole battle.
    bool isBossFight = false;
    TypeOfPlay playerSessionType = TypeOfPlay::GOLF_AND_BATTLE;
    /// The cleanse putt's values as received (JSON), applied when the next battle starts.
    std::string cleanseData;
    /// The course fought on; none before `SetCourse`.
    const BattleCourse* currentCourse = nullptr;
    /// Zero-based hole index the battle belongs to.
    int currentInGameCourse = 0;
    /// The run's lore progress, shared with the golf-scene manager (not a copy).
    std::array<LoreSpeechBubbleCompletion, 2>* loreCompletion = nullptr;
    /// The course-run runner, for scoring the hole battle.
    engine::Ref<CourseRunView> cs;
    /// The victory's earnings screen and the run's XP, gold and level; none shows no earnings.
    engine::Ref<BattleEarnings> goldXpManager;

    // Effects gathered from golf for the next battle.
    std::vector<BuffDebuffInfo> GlobalFriendlyBuff;
    std::vector<BuffDebuffInfo> GlobalEnemyDebuffs;
    float GlobalHealing = 0.0f;
    float GlobalManaHealing = 0.0f;
    std::vector<AilmentData> GlobalFriendlyAilments;

    // The fight.
    static constexpr int BOSS_HOLE_FRONT = 8;
    static constexpr int BOSS_HOLE_BACK = 17;
    static constexpr float QUEUED_EFFECTS_DELAY = 1.0f;
    static constexpr float CLEANSE_DELAY = 1.1f;
    static constexpr float AUTO_CONTINUE_DELAY = 1.9f;
    static constexpr double CLEANSE_LIFE_STEAL_SHARE = 0.2;
    static constexpr int CLEANSE_LIFE_STEAL_TURNS = 3;

    /// The four party slots and the four enemy slots, in slot order.
    std::vector<Friendly*> friendlyParty;
    std::vector<Enemy*> enemyParty;
    /// The assets the enemy slots are set up with for the next fight, and their levels; none
    /// leaves a slot empty. Drawn from the current hole when a course is set, else used as given
    /// (at the hole index as level, when `enemyLevels` gives none).
    std::vector<const EntityObject*> enemyLineUp;
    std::vector<int> enemyLevels;
    /// The player's worn equipment, asked for whenever the party is built; none leaves the
    /// player's slot without equipment.
    std::function<PlayerEquipmentBonus()> playerEquipmentSource;
    /// The party was built for this golf scene; it is kept from battle to battle until the revive.
    bool partyIsSetUp = false;
    /// Rolls the enemies' drop tables; none rolls nothing.
    EnemyLootRoller* lootRoller = nullptr;
    int currentBossStage = 0;
    BattleAI* aiManager = nullptr;
    /// Where the entities write their battle-log lines; none writes nothing.
    BattleLogWriter* battleLog = nullptr;
    int movesLeftInTurn = 0;
    int deadEnemies = 0;
    int deadFriendlies = 0;
    int truePlayerPartySize = 0;
    int doubleAttackAbilityIndex = 0;
    int doubleAttackActiveEntity = 0;
    std::vector<int> doubleAttackEntityList;
    Entity* activeEntity = nullptr;
    bool isFriendlyTurn = true;
    bool gameOver = false;
    bool isDoubleAttack = false;
    bool isUsingAutoMode = false;
    bool isGoingBackToGolfing = false;
    bool fightAfterSaveLoad = false;
    /// The run's one revive was used; kept in the run's battle record, so a resumed run offers none.
    bool hasUsedRevive = false;
    /// Set by the player's battle screen when it takes the party's commands; while false the AI
    /// plays the party's turns as in automatic mode, so a scene without the screen keeps going.
    bool playerControlsParty = false;

    // The run's battle record (BattleManagerSave.cpp).
    /// The run's found items; none keeps none.
    RunFoundItems* inventoryManager = nullptr;
    /// The next activation resumes the fight read from the record.
    bool loadedGameState = false;
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    /// The record as the run stands: party, totals and queues always, the fight when one is in
    /// progress.
    BattleMangerSaveLoad SaveBattleData() const;
    /// Applies the record read when the golf scene loads; none (no file) is a fresh run.
    void LoadBattleData(const std::optional<BattleMangerSaveLoad>& record);
    /// A fight is in progress, as the record counts it.
    bool IsBattleSceneOpen() const;
    /// A double strike's second blow is still to land: a saved fight replays it on resume.
    bool SecondStrikeOwed() const;

    // Boss stage transitions (BattleManagerBoss.cpp).
    /// An exit ability is in progress or due; with `bossJustTransition` it is still to be performed.
    bool bossUsingExitAbility = false;
    bool bossJustTransition = false;
    /// An entry ability is in progress.
    bool bossUsingEntryAbility = false;
    /// The boss-ability indicators and the lore pop-up of the screen; none shows nothing.
    BossIndicatorView* bossIndicators = nullptr;
    BossLoreView* lorePopUp = nullptr;
    /// "BossStageExitTransition": "true" runs the exit at once, "false" after the move in progress.
    void BossStageTransition(const EventPayload& payload);
    /// Resumes a saved transition: the exit, or the entry, is performed again from its start.
    void StartEntryOrExit();
    void RemoveAllEnemiesExceptBoss();
    /// `deadEnemies` from the dead enemy slots, then the victory test.
    void RecountEnemiesAlive();
    void TriggerPassiveForEnemySpawnGrunts(Entity& entity);
    void TriggerBossInitialState(Entity& boss);
    /// Opens a boss's text beside `picture` (none keeps the portrait shown before).
    void SetNewTextLoreTransition(const BossLoreTransitionText& text, engine::Vector3 shifts, engine::SpriteRef picture = nullptr);
    /// Whether lore section `index` of the current boss was read (boss 0 on hole index 8, else 1).
    bool HasCompletedLoreSection(int index) const;
    bool IsLoreDone() const;
    bool GetHardcore() const;
    /// The first enemy slot whose enemy is a boss; none without one.
    Enemy* FirstBoss() const;

    // The hand-over to the player's screen.
    BattleTurnOwner GetTurnOwner() const;
    /// The members that wait for the player's command, in slot order; empty unless the turn
    /// owner is PARTY_COMMAND.
    std::vector<Friendly*> MembersAwaitingCommand() const;
    /// The player's command: `member` uses its ability `abilityIndex`, aimed at `target` when the
    /// ability is selective. False, changing nothing, when the member is not waiting for one.
    bool CommandMember(Friendly* member, int abilityIndex, Entity* target = nullptr);
    /// True when the AI plays the party's turns.
    bool AIPlaysParty() const { return isUsingAutoMode || !playerControlsParty; }

    // The party's commands (BattleManagerCommands.cpp).
    /// Entities whose target markers are shown.
    std::vector<Entity*> helperUIEntities;
    /// A targeted ability waits for the player's tap on its target.
    bool isSelectingAbility = false;
    const NormalAbility* lastAbilityUsed = nullptr;
    bool wasLastAbilityHeal = false;
    /// Party slots switched clickable only for a targeted heal (they have acted).
    std::vector<int> friendlyResetIndex;
    engine::Ref<engine::GameObject> UnselectEntityButton;
    engine::Ref<engine::RectTransform> BouncingArrowTransform;
    engine::Vector2 ArrowOffset;
    engine::Ref<SetAlphaHit> BattleButtons;
    AbilityTargetPreview* previewAbilityUIManager = nullptr;
    AbilityBarControls* AbilityManager = nullptr;
    /// The potion panel; none on a screen without one.
    PotionPanelControls* PotionManager = nullptr;
    /// The combat-text anchors of this battle are set.
    bool reanchorCombatText = false;

    /// A tap on a party member's button: it becomes the acting member and fills the ability bar.
    void SelectEntity(Entity* member);
    void AbilityUIFirstClick(const EventPayload& payload);
    void SelectAbilityEvent(const EventPayload& payload);
    void AbilityUIHoldClick(const EventPayload& payload);
    /// Performs `ability` of the acting entity (`overrideActive` when given). A selective ability
    /// waits for the player's target on the party's turn unless `isAuto`; else it is aimed at
    /// `selectedEntity`.
    void SelectAbility(const NormalAbility* ability, bool isAuto, Entity* selectedEntity = nullptr, Entity* overrideActive = nullptr);
    /// The living entities of the target side in slot order, or those the ability's pattern
    /// reaches, or the acting entity alone.
    std::vector<Entity*> GenerateAttackList(const NormalAbility& ability);
    /// Up to `count` living, shown entities of a side, in random order.
    std::vector<Entity*> FindRandomAliveEnemy(bool friendlySide, int count);
    void ActivateSelectableAbility(const NormalAbility& ability);
    /// A tap on any entity's button while a targeted ability waits.
    void SelectedForSelectableAbility(Entity* entity);
    void UnsetActiveEntity(bool reset);
    /// The cancel button.
    void UnsetActiveEntityUsingX();
    void ToggleEntityInteractable(bool on);
    void ToggleUIHelperImages(bool on, bool isBuffDebuff = false);
    void ToggleShowWhoCanUsePotions(bool on);
    void SetCombatTextAnchorPoints();

    void SetCourse(const BattleCourse* course);
    void SetCurrentHole(int holeIndex);
    void SetBattleLoreCourseData(std::array<LoreSpeechBubbleCompletion, 2>& lore);
    void ApplyBallAbilityBattleData(const EnhancedBattleAbilityEvent& data);
    /// Golf-only play: resolves the pending battle at once (no fight, no XP or gold).
    void JustGolfModeBattleSimulation();

    /// The enemy of an ordinary battle at `position`: its type drawn by the course's weights
    /// (reported in `chosenEnemyType`), then a uniform pick of that type on the current nine.
    /// None when the course has no enemy of that type there.
    EnemyObject* GetRandomEnityAtPosition(int position, EnemyTypes& chosenEnemyType) const;
    EnemyObject* GrabRandomEnemy(EnemyTypes type, int nine) const;
    EnemyObject* GrabSpecificEnemy(EnemyTypes type, int index, int nine) const;
    /// The hole record of the current hole in the played difficulty; none without a course.
    const HoleData* CurrentHoleData() const;

    /// The enemies chosen by the last golf-only resolution, in slot order (empty slots left out).
    std::vector<EnemyObject*> lastResolvedEnemies;

    // The fight (BattleManagerFight.cpp).
    /// Takes the slot entities of both sides and links each to its teammates and foes.
    void SetSides(std::vector<Friendly*> party, std::vector<Enemy*> enemies);
    /// Sets every party slot up from `PlayerPartySO` with the player's total stat count.
    void SetUpPlayerParty(int currentTotalStats);
    void InitializeEnemyParty();
    /// An ordinary battle's line-up of `count` enemies (levels, types and definitions drawn per
    /// slot in that order); slots at or beyond the count stay empty.
    void InitEnemyTeamNormalFight(int count);
    /// The hole battle's line-up: the hole's list, slot by slot; an entry without an enemy
    /// leaves its slot empty.
    void InitEnemyTeamBossFight();
    void LoadInitialPassiveStates(bool loadedGame);
    void StartBattle();
    /// `actor` uses its weapon's ability `abilityIndex`; `selected` is the target a selective
    /// ability was aimed at. False, doing nothing, when the move is not the actor's to make.
    bool PerformAbility(Entity* actor, int abilityIndex, Entity* selected = nullptr);
    void EndCurrentEntitiesTurn(const EventPayload& payload);
    void ResetTurns();
    void ManaRegen(bool friendlySide);
    void EntityDied(const EventPayload& payload);
    /// A slot entity has just died: the battle hears of it, and a member that still owed a move
    /// this turn gives it up.
    void EntityDiedOutOfTurn(Entity& entity);
    void EntityDoubleAttack(const EventPayload& payload);
    void CheckIfGameEndedForEnemyTeam();
    void GoBackToGolfing();
    void ToggleAutoMode();
    bool GetIsAutoMode() const { return isUsingAutoMode; }
    bool GetIsGameOver() const { return gameOver; }
    bool GetBossFight() const { return isBossFight; }
    void SetBossBattle(bool boss) { isBossFight = boss; }
    int GetCurrentHole() const { return currentInGameCourse; }
    Entity* GetEnemyByIndex(int slot) const;
    /// The living entities of the acting side, or of the other side.
    std::vector<Entity*> LivingSide(bool friendlySide) const;

    // The end of a fight (BattleManagerEnd.cpp).
    static constexpr float REVIVE_WAIT = 0.8f;
    static constexpr float REVIVE_MUSIC_FADE = 1.5f;
    static constexpr const char* REVIVE_LOG_LINE = "Friendly party <gradient=HealGradient>revived</gradient>!";
    /// The defeat screen, the revive button on it, and the auto toggle shown while a fight runs.
    engine::Ref<engine::GameObject> ResetButton;
    engine::Ref<engine::GameObject> RevivalButton;
    engine::Ref<engine::GameObject> ToggleAutoCurrentHoleUI;
    /// The revive button: a rewarded advert, watched to the end, revives the party.
    void WatchAdForRevive();
    /// The advert's reward: the party is rebuilt and takes the next turn; once per run.
    void ReviveFriendlyTeam();
    /// The defeat screen's give-up control; the golf scene then ends the run.
    void LeavingGame();

    // Side queries for the AI: own side is the acting side.
    int GetFriendlyAverageHealth() const;
    int GetEnemyAverageHealth() const;
    int GetFriendlyAverageAttack() const;
    int GetEnemyAverageAttack() const;
    int GetNumberOfAliveFriendlies() const;
    int GetNumberOfEnemiesAlive() const;
    int GetCurrentEntitiesAttack() const;
    bool ShouldFriendlyTeamUseBuffDebuff() const;

    // Effects carried in from golf (BattleManagerEffects.cpp).
    void ApplyAllDebuffs();
    void ApplyAllBuffs();
    void ApplyAllHealing();
    void ApplyAllManaHealing();
    void ApplyAllFriendlyAilments();
    void CleanseFriendlyTeam();
    int GetFriendlyTotalAttackPower() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The targets of an ability of the acting entity as it is performed; a selective one takes
    /// `selected` when it is a living entity of the target side.
    std::vector<Entity*> TargetsFor(const NormalAbility& ability, Entity* selected);
    /// The side an ability of the acting entity aims at: its own for a heal.
    bool TargetsFriendlySide(const NormalAbility& ability) const;
    const NormalAbility* ActiveAbilityAt(int index) const;
    /// Party buttons take taps exactly for the living members that still owe a move.
    void RefreshPartyButtons();
    void SetBattleButtons(bool on);
    void HideBouncingArrow();
    void Listen(bool on);
    void Defeat();
    /// The victory's sound, the auto toggle hidden and the close-call achievement.
    void VictoryUpkeep();
    /// The boss branches of a move's end; true when the move belonged to a transition.
    bool HandleBossMoveEnd();
    void BossExitStep();
    void BossEntryStep();
    void BossEndStep();
    /// The hole battle of holes 9 and 18 opens with the first boss's entry.
    void StartBossOpening();
    void PlayTurnWithAI(bool friendlySide);
    int LivingCount(bool friendlySide) const;
    std::vector<Entity*> Side(bool friendlySide) const;
    engine::Routine ApplyQueuedEffects();
    /// The resumed fight's first activation: its enemies, moves owed and whoever acts next.
    void ResumeBattle();
    void RestoreEnemySide();
    engine::Routine HandleDoubleAttack();
    /// A resumed fight's stage change, restarted after the screen has opened.
    engine::Routine ResumeStageChange();
    static constexpr float RESUMED_TRANSITION_DELAY = 0.8f;
    /// The enemy asset a saved enemy row names on the current hole; none when the course lacks it.
    const EntityObject* SavedEnemyObject(const EnemySaveLoad& row, int slot) const;
    /// The saved fight, kept until the battle half first opens (the enemies need the hole).
    std::optional<BattleMangerSaveLoad> pendingFight_;
    /// A new fight was set up since the scene loaded.
    bool fightSetUp_ = false;
    engine::Routine AutoContinue();
    engine::Routine ShowResumedEarnings();
    engine::Routine ReviveSequence();
    engine::CoroutineHandle reviving_;
    engine::CoroutineHandle autoClickContinueButton;
    engine::CoroutineHandle processingToggleAuto;
    engine::Routine DeferredToggleAutoMode();
    bool AutoSwitchMustWait() const;
    void SwitchAutoMode();
    bool listening_ = false;
};

}  // namespace game
