// How a slot's picture moves through a fight on the battle screen: it enters, stands idle, flinches
// at a hit, winds up and strikes, falls and stays lying on its slot once dead, and lies there again
// when a dead one is restored from a save; a lord's change of form puts the other form's picture,
// and its own moves, on his slot.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/battle/BossAbility.h"
#include "game/battle/BossContent.h"
#include "game/battle/EnemyObject.h"
#include "game/battle/ui/BattleEntityLook.h"
#include "game/battle/ui/BattleSlotLook.h"
#include "game/battle/ui/CombatTextManager.h"
#include "game/battle/ui/EnemyArt.h"
#include "game/battle/ui/EntityAnimations.h"
#include "game/battle/ui/InDepthBattleEntity.h"
#include "game/battle/ui/InDepthBattleUIDataManager.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace {

using namespace game;


// Puts a small fight on the battle screen and follows the slots by animator state, tilt and
// visibility while time is stepped by hand.
class EnemyLooks : public testing_support::EngineTest {
protected:
    battle_screen_test::Sides sides;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(540, 960, 60);
        XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
        SettingsManager::Instance()->enableBattleAnimations = true;
    }
    // One party member against the given number of foes. The single step after switching the half
    // on lets the slots begin their entrance, so tests start inside it.
    void Start(int foes) {
        sides.Build(1, foes, {sides.Ability("Jab", EffectType::FIRST)});
        sides.half->SetActive(true);
        Step();
    }
    // An entity without an animator gives an empty name, which matches no state and so fails a
    // comparison instead of crashing.
    static std::string State(const Entity* e) { return e->anim ? e->anim->GetCurrentAnimatorStateInfo(0).name : ""; }
    // The angle around z, in degrees: near 0 for a standing picture, large for one lying on its
    // side. It needs an entity with a painted picture.
    static float Tilt(const Entity* e) { return e->EntitySourceRef->transform()->localEulerAngles().z; }
    // Asks the whole hierarchy, so a piece under a hidden parent counts as hidden, and so does a
    // missing one.
    static bool Shown(const engine::Ref<engine::RectTransform>& r) { return r && r->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Image>& r) { return r && r->gameObject()->activeInHierarchy(); }
};

TEST_F(EnemyLooks, AnEnemyEntersIdlesFlinchesStrikesAndFallsToLieOnItsSlot) {
    Start(1);
    Enemy* slime = sides.parts.enemies[0];
    Friendly* hero = sides.parts.party[0];
    ASSERT_NE(slime->anim, nullptr);
    EXPECT_EQ(State(slime), Entity::ACTIVATE_STATE);
    EXPECT_TRUE(Shown(slime->EntitySourceRef));
    EXPECT_TRUE(Shown(slime->mShadowImage)) << "its shadow lies under it";
    // The extra 0.05 s carries the clock safely past the clip's end; the same margin is used for
    // the other clips.
    world().StepSeconds(EntityAnimations::ENTRANCE_SECONDS + 0.05f);
    EXPECT_EQ(State(slime), Entity::IDLE_STATE) << "the entrance runs into the idle loop";

    ASSERT_TRUE(sides.bm->PerformAbility(hero, 0, slime));
    // The damage lands at the sword's moment of impact, not when the ability is ordered, so the
    // flinch can be seen only after that.
    world().StepSeconds(Friendly::TimelineFor(BattleWeaponType::SWORD).impact + 0.05f);
    ASSERT_LT(slime->GetCurrentHealth(), 100);
    EXPECT_EQ(State(slime), Entity::HIT_STATE);
    // The earlier 0.05 s still counts, so this ends just after the flinch has run out.
    world().StepSeconds(Enemy::HIT_ANIMATION_SECONDS);
    EXPECT_EQ(State(slime), Entity::IDLE_STATE) << "standing again after the flinch";

    // Its own strike: wound up, then the swing once the leap has risen, then idle again.
    world().StepSeconds(1.0f);
    // The picture and the name are followed separately, because the leap has to carry one and
    // leave the other. Both homes are taken at rest, before the attack.
    engine::Transform* picture = slime->GetEntityButton()->transform();
    engine::Transform* name = slime->gameObject()->GetComponent<BattleSlotLook>()->NameText->transform();
    const engine::Vector3 pictureHome = picture->position(), nameHome = name->position();
    // Called on the enemy directly, so the strike starts now and does not depend on whose turn it
    // is.
    slime->Attack({hero}, sides.abilities[0].get(), false);
    Step();
    EXPECT_EQ(State(slime), Entity::CHARGE_ATTACK_STATE);
    // The swing begins this long after the strike starts; until then the wind-up state holds. This
    // is also when the picture is far from home.
    world().StepSeconds(Entity::MELEE_SWING_AT);
    EXPECT_EQ(State(slime), Entity::ATTACK_STATE);
    EXPECT_GT((picture->position() - pictureHome).magnitude(), 50.0f) << "in mid-leap";
    EXPECT_LT((name->position() - nameHome).magnitude(), 0.01f) << "its name stays under its slot";
    world().StepSeconds(0.45f);
    EXPECT_EQ(State(slime), Entity::IDLE_STATE);
    // Lets the rest of the strike run out, so that the death below starts from a quiet slot.
    world().StepSeconds(1.0f);

    // The killing blow: it falls and stays lying where it stood, bars and shadow gone.
    slime->mCurrentHealth = 1;
    // 5 damage against 1 health kills with a single hit.
    slime->TakeDamage(5, false);
    EXPECT_TRUE(slime->IsDead());
    EXPECT_TRUE(slime->anim->GetBool(Entity::IS_DEAD));
    Step();
    EXPECT_EQ(State(slime), Entity::DYING_STATE);
    // Waits out both the fall and the flinch timer started by the same blow, since the timer's end
    // could otherwise send the body back to idle.
    world().StepSeconds(EntityAnimations::DYING_SECONDS + Enemy::HIT_ANIMATION_SECONDS);
    EXPECT_EQ(State(slime), Entity::DYING_STATE) << "the flinch's end does not stand the body up or knock it down again";
    EXPECT_GT(Tilt(slime), 60.0f) << "lying on its side";
    EXPECT_TRUE(Shown(slime->EntitySourceRef)) << "the body stays on the slot";
    EXPECT_FALSE(Shown(slime->mShadowImage));
    EXPECT_FALSE(Shown(slime->HealthManaPanel));
}

// The state after a hit depends on whether health was touched and on the animation setting; a
// death is played in either case.
TEST_F(EnemyLooks, AShieldThatHoldsShowsNoFlinchAndAnimationsOffOnlyFall) {
    Start(1);
    Enemy* slime = sides.parts.enemies[0];
    world().StepSeconds(EntityAnimations::ENTRANCE_SECONDS + 0.05f);
    // The shield of 50 takes the whole 20, leaving 30, so no damage reaches the body.
    slime->mCurrentShield = 50;
    slime->TakeDamage(20, false);
    Step();
    EXPECT_EQ(State(slime), Entity::IDLE_STATE);

    SettingsManager::Instance()->enableBattleAnimations = false;
    // With the shield gone the 10 goes to health, so this time the missing flinch is due to the
    // setting alone.
    slime->mCurrentShield = 0;
    slime->TakeDamage(10, false);
    Step();
    EXPECT_EQ(State(slime), Entity::IDLE_STATE) << "no flinch with animations off";
    slime->TakeDamage(500, false);
    world().StepSeconds(Enemy::HIT_ANIMATION_SECONDS + 0.05f);
    EXPECT_EQ(State(slime), Entity::DYING_STATE) << "but a death still falls";
}

TEST_F(EnemyLooks, ADeadOneRestoredFromASaveLiesWhereItFellAndALivingOneStandsIdle) {
    Start(2);
    Enemy* fallen = sides.parts.enemies[0];
    Enemy* standing = sides.parts.enemies[1];
    // Both entrances are over by now, so the states seen afterwards come from the load.
    world().StepSeconds(1.0f);
    EnemySaveLoad dead, alive;
    // Zero health in the save is what marks the enemy as dead, while 60 leaves the other one
    // alive.
    dead.currentHP = 0;
    alive.currentHP = 60;
    fallen->LoadEntitySavedData(dead, fallen->GetEntityObject());
    standing->LoadEntitySavedData(alive, standing->GetEntityObject());
    // A single step has to be enough: the restored body is expected in its final pose straight
    // away.
    Step();
    EXPECT_TRUE(fallen->IsDead());
    EXPECT_EQ(State(fallen), Entity::DYING_STATE);
    // A normalized time of 1 or more means the clip is at its end; a fall being played would read
    // close to 0 after one step.
    EXPECT_GE(fallen->anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "at once in its last pose, with no fall played";
    EXPECT_GT(Tilt(fallen), 60.0f);
    EXPECT_TRUE(Shown(fallen->EntitySourceRef));
    EXPECT_FALSE(Shown(fallen->HealthManaPanel));
    EXPECT_FALSE(Shown(fallen->mShadowImage));
    world().StepSeconds(EntityAnimations::ENTRANCE_SECONDS);
    EXPECT_EQ(State(standing), Entity::IDLE_STATE);
    EXPECT_TRUE(Shown(standing->EntitySourceRef));

    // A slot that leaves the fight (an emptied slot) shows nothing at all.
    standing->KillOfEnemyDiscretly();
    EXPECT_FALSE(Shown(standing->EntitySourceRef));
}

TEST_F(EnemyLooks, APartyMemberEntersAndFallsInItsOwnControllerWithItsBodyKept) {
    Start(1);
    Friendly* hero = sides.parts.party[0];
    ASSERT_NE(hero->anim, nullptr);
    // The clip is checked as well as the state, because party members share the state names but
    // play clips of their own.
    EXPECT_EQ(hero->anim->currentClipName(), Entity::FRIENDLY_ENTRANCE_CLIP);
    world().StepSeconds(EntityAnimations::ENTRANCE_SECONDS + 0.05f);
    EXPECT_EQ(State(hero), Entity::IDLE_STATE);
    hero->mCurrentHealth = 1;
    hero->TakeDamage(5, false);
    world().StepSeconds(EntityAnimations::DYING_SECONDS + 0.05f);
    EXPECT_EQ(State(hero), Entity::DYING_STATE);
    // With no painted picture there is nothing for Tilt to read, so the checks below measure the
    // box of what is drawn instead.
    EXPECT_EQ(hero->EntitySourceRef, nullptr) << "a member's picture is its drawn body, not a painted one";

    // It lies across the middle of its slot, on the ground its feet stood on.
    auto* look = dynamic_cast<BattleEntityLook*>(hero->look);
    ASSERT_NE(look, nullptr);
    // The box encloses what is drawn under the body. An empty one would make the comparisons
    // meaningless, so the test stops there.
    const battle_screen_test::Drawn body = battle_screen_test::DrawnUnder(look->body->gameObject());
    ASSERT_FALSE(body.empty());
    const engine::Rect slot = static_cast<engine::RectTransform*>(hero->GetEntityButton()->transform())->worldRect();
    EXPECT_GT(body.box.width, body.box.height) << "lying, not standing";
    // The middle of the body may be off by 6 percent of the slot's width.
    EXPECT_NEAR(body.box.center().x, slot.center().x, slot.width * 0.06f);
    EXPECT_GE(body.box.yMin(), slot.yMin());
    // The body's lower edge has to lie in the bottom quarter of the slot and, by the line above,
    // not below it.
    EXPECT_LT(body.box.yMin(), slot.yMin() + slot.height * 0.25f);

    // The run's next fight: the battle screen was hidden in between, and it still lies there.
    sides.half->SetActive(false);
    Step();
    sides.half->SetActive(true);
    world().StepSeconds(EntityAnimations::ENTRANCE_SECONDS + 0.05f);
    EXPECT_EQ(State(hero), Entity::DYING_STATE);
    const battle_screen_test::Drawn later = battle_screen_test::DrawnUnder(look->body->gameObject());
    EXPECT_GT(later.box.width, later.box.height) << "not standing up again";
}

// Two slots are compared, one with offsets and one without, so whatever placing they have in
// common cancels out.
TEST_F(EnemyLooks, AnAssetsShadowAndBarOffsetsMoveItsShadowAndBarsOnItsSlot) {
    Start(2);
    Enemy* moved = sides.parts.enemies[0];
    Enemy* plain = sides.parts.enemies[1];
    FriendlyObject* asset = sides.assets[1].get();
    asset->ShadowOffset = {30.0f, -12.0f};
    asset->HealthbarOffset = {0.0f, 60.0f};
    // The offsets are read when the slot is initialised, so changing the asset has to come first.
    moved->Init(asset, 1);
    Step();
    // Offsets are in canvas units while the boxes are in world units. At a scale of 0.5, for
    // example, an offset of 30 would show as 15.
    const float scale = sides.parts.canvas->transform()->lossyScale().x;
    // Where each piece is drawn, from the slot's own place.
    auto from = [](Enemy* e, engine::GameObject* piece) {
        const engine::Vector2 slot = static_cast<engine::RectTransform*>(e->transform())->worldRect().center();
        const engine::Rect box = battle_screen_test::DrawnUnder(piece).box;
        return engine::Vector2{box.center().x - slot.x, box.yMin() - slot.y};
    };
    // Moved minus plain leaves just the asset's offset.
    const engine::Vector2 shadowMoved = from(moved, moved->mShadowImage->gameObject()) - from(plain, plain->mShadowImage->gameObject());
    EXPECT_NEAR(shadowMoved.x, 30.0f * scale, 0.5f);
    EXPECT_NEAR(shadowMoved.y, -12.0f * scale, 0.5f);
    const engine::Vector2 barsMoved = from(moved, moved->HealthManaPanel->gameObject()) - from(plain, plain->HealthManaPanel->gameObject());
    EXPECT_NEAR(barsMoved.x, 0.0f, 0.5f);
    EXPECT_NEAR(barsMoved.y, 60.0f * scale, 0.5f);

    // The slot's next enemy brings its own placing; nothing of the last one stays.
    moved->Init(sides.assets[2].get(), 1);
    Step();
    const engine::Vector2 shadowBack = from(moved, moved->mShadowImage->gameObject()) - from(plain, plain->mShadowImage->gameObject());
    const engine::Vector2 barsBack = from(moved, moved->HealthManaPanel->gameObject()) - from(plain, plain->HealthManaPanel->gameObject());
    EXPECT_NEAR(shadowBack.x, 0.0f, 0.5f);
    EXPECT_NEAR(shadowBack.y, 0.0f, 0.5f);
    EXPECT_NEAR(barsBack.y, 0.0f, 0.5f);
}

TEST_F(EnemyLooks, TheInspectPagesShowTheEnemysPictureInItsColours) {
    Start(1);
    Enemy* slime = sides.parts.enemies[0];
    // A hue far from the default, so the material on the button can be recognised as coming from
    // this enemy.
    slime->SetBossHue(120.0f, 1.2f, 0.9f);
    auto* writer = dynamic_cast<InDepthBattleUIEntitySelection*>(slime->BattleLog);
    ASSERT_NE(writer, nullptr);
    InDepthBattleEnemy* button = writer->EnemyEntities[0].get();
    ASSERT_NE(button, nullptr);
    // The button copies the picture and material when told to update, so this comes after the hue
    // is set.
    button->UpdateEntity();
    // Without this check two missing pictures would compare as equal below.
    ASSERT_NE(slime->GetEntityImg(), nullptr);
    EXPECT_EQ(button->entityImg->sprite(), slime->GetEntityImg());
    ASSERT_NE(button->entityImg->material, nullptr);
    EXPECT_FLOAT_EQ(button->entityImg->material->GetFloat(Enemy::HSV_SHIFT), 120.0f);
    // The detail page is filled by a separate path from the button, so its picture is checked as
    // well.
    writer->dataManager->ViewEntity(slime, false);
    EXPECT_EQ(writer->dataManager->SplashData->enemyImage->sprite(), slime->GetEntityImg());
}

// Adds the shipped courses to the fixture, for tests that need real enemies and their boss
// abilities by id.
class LordLooks : public EnemyLooks {
protected:
    void SetUp() override {
        EnemyLooks::SetUp();
        // Built on top of the base fixture and released before it in TearDown.
        setup_.emplace(testing_support::GameSetupOptions{.shippedContent = true, .freshDataStore = true});
        ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    }
    void TearDown() override {
        setup_.reset();
        EnemyLooks::TearDown();
    }
    static const EnemyObject* Find(const std::string& id) { return engine::DataStore::Shared().Find<EnemyObject>(id); }
    std::optional<testing_support::GameSetup> setup_;
};

// Follows one boss through a replacement: his first form, the moment before the swap, and the
// second form with its picture, controller, name and offsets.
TEST_F(LordLooks, ALordsChangeOfFormPutsTheOtherFormsPictureAndMovesOnHisSlot) {
    Start(1);
    const EnemyObject* lord = Find("rolling_greens_back_Lord");
    const EnemyObject* champion = Find("rolling_greens_back_Champion");
    ASSERT_NE(lord, nullptr);
    ASSERT_NE(champion, nullptr);
    // Two placings of shadow and bars, so the form shown can be told by them (the assets are the
    // process's, read fresh for each test).
    const_cast<EnemyObject*>(lord)->ShadowOffset = {-8.0f, 4.0f};
    const_cast<EnemyObject*>(lord)->HealthbarOffset = {0.0f, 24.0f};
    const_cast<EnemyObject*>(champion)->ShadowOffset = {6.0f, 0.0f};
    const_cast<EnemyObject*>(champion)->HealthbarOffset = {0.0f, -10.0f};
    Enemy* boss = sides.parts.enemies[0];
    // The boss gets his battle manager before the ability runs, and the same manager is passed to
    // the ability below.
    boss->battleManager = sides.bm;
    boss->Init(lord, 5);
    Step();
    // The offset is applied to the panel's parent, not to the panel itself, so that is where it
    // has to be read.
    auto barsAt = [boss] { return static_cast<engine::RectTransform*>(boss->HealthManaPanel->parent())->anchoredPosition(); };
    EXPECT_EQ(boss->mShadowImage->anchoredPosition(), lord->ShadowOffset);
    EXPECT_EQ(barsAt(), lord->HealthbarOffset);
    EXPECT_EQ(boss->EntitySourceRef->sprite(), EnemyArt::For(lord).picture);
    EXPECT_EQ(boss->anim->runtimeAnimatorController()->name, lord->EntityAnimation);
    // If both forms had the same picture, the checks before and after the swap could not tell them
    // apart.
    EXPECT_NE(EnemyArt::For(lord).picture, EnemyArt::For(champion).picture) << "the two forms are two pictures";

    const BossAbility* change = BossContent::FindBossAbility("rolling_greens_back_replacement");
    ASSERT_NE(change, nullptr);
    boss->actualBossStage = 1;
    // The ability is run directly at stage 1, without playing a fight up to that point.
    boss->HandleBossAbility(*change, sides.bm);
    // The change starts after both waits. 0.05 s into it the animation is running but the old
    // picture must still be there.
    world().StepSeconds(Enemy::BOSS_STEP_WAIT + Enemy::REPLACEMENT_EXTRA_WAIT + 0.05f);
    EXPECT_EQ(State(boss), Entity::REPLACEMENT_STATE);
    EXPECT_EQ(boss->EntitySourceRef->sprite(), EnemyArt::For(lord).picture) << "the old form until half-way";
    // A full form change later the swap is done and the new form has settled into its idle state.
    world().StepSeconds(Enemy::FORM_CHANGE_SECONDS);
    EXPECT_EQ(boss->EntitySourceRef->sprite(), EnemyArt::For(champion).picture);
    EXPECT_EQ(boss->anim->runtimeAnimatorController()->name, champion->EntityAnimation);
    EXPECT_EQ(State(boss), Entity::IDLE_STATE);
    EXPECT_EQ(boss->GetEntityName(), champion->EntityName);
    // The offsets have to be replaced together with the picture: the shadow goes from (-8, 4) to
    // (6, 0) and the bars from 24 up to 10 down.
    EXPECT_EQ(boss->mShadowImage->anchoredPosition(), champion->ShadowOffset) << "the form shown places the shadow and bars";
    EXPECT_EQ(barsAt(), champion->HealthbarOffset);
}

// The figure's plate is the measure: shots and floating numbers go to its centre, strikes to its
// lower edge, and the asset's offsets are added to those points.
TEST_F(LordLooks, ShotsAndFloatingTextsMeetTheMiddleOfAFigureAndStrikesItsFeet) {
    Start(1);
    const EnemyObject* flyer = Find("rolling_greens_front_Flyer");
    ASSERT_NE(flyer, nullptr);
    Enemy* bat = sides.parts.enemies[0];
    bat->Init(flyer, 1);
    Step();
    // The figure at rest fills its plate; its entrance and breath move it, not where it is aimed at.
    const engine::Rect figure = static_cast<engine::RectTransform*>(bat->GetEntityButton()->transform())->worldRect();
    // True asks for the point a shot flies to, false for the point a melee strike goes to. Both
    // are kept as the base for the offsets below.
    const engine::Vector3 shot = bat->look->HitPoint(true), strike = bat->look->HitPoint(false);
    EXPECT_NEAR(shot.x, figure.center().x, 1.0f);
    EXPECT_NEAR(shot.y, figure.center().y, 1.0f) << "not at the feet, where a shot hit the ground";
    EXPECT_NEAR(strike.y, figure.yMin(), 1.0f);
    CombatTextManager* texts = dynamic_cast<BattleEntityLook*>(bat->look)->texts.get();
    // The spawn point is stored in the canvas's local space and has to be converted before it can
    // be compared with the figure's world rectangle.
    const engine::Vector3 textsFrom = texts->CombatTextCanvas->TransformPoint(texts->CombatTextSpawnPoint);
    EXPECT_NEAR(textsFrom.y, figure.center().y, 1.0f) << "its numbers rise from its middle, clear of its name";

    // The asset's offsets move each aim point.

    const_cast<EnemyObject*>(flyer)->ProjectileOffsetHitPoint = {0.0f, 40.0f};
    const_cast<EnemyObject*>(flyer)->MeleeOffsetHitPoint = {-20.0f, 0.0f};
    // A fresh Init takes over the changed offsets, as in the test of shadow and bars.
    bat->Init(flyer, 1);
    Step();
    const float scale = sides.parts.canvas->transform()->lossyScale().x;
    // Measured against the earlier points: the shot rises by 40 canvas units and the strike moves
    // 20 to the left, both multiplied by the canvas scale.
    EXPECT_NEAR(bat->look->HitPoint(true).y - shot.y, 40.0f * scale, 0.5f);
    EXPECT_NEAR(bat->look->HitPoint(false).x - strike.x, -20.0f * scale, 0.5f);
}

}  // namespace
