// The ball's creation steps, its save and restore, and the lookups of the equipped abilities.
#include "engine/render/RendererComponent.h"
#include "game/golf/BallScript.h"

namespace game {

using engine::Vector3;

// Expects ballAbility to be filled already, since its size sets how many flags are handed out.
// RestoreByStatus comes last: it overwrites the body's position, velocity and constraints, so the
// limits set here are in place before the saved motion returns.
void BallScript::Start() {
    const size_t equipped = ballAbility.size();
    // One empty list is enough to reset all three, so they start out at the same length as the
    // equipped abilities.
    if (ballAbilityReady.empty() || ballAbilityActive.empty() || abilityActiveHole.empty()) {
        ballAbilityReady.assign(equipped, false);
        ballAbilityActive.assign(equipped, false);
        abilityActiveHole.assign(equipped, false);
    }
    for (size_t i = 0; i < equipped; ++i) {
        if (!ballAbility[i]) continue;
        // The index check covers a saved list shorter than the loadout: with three abilities and
        // two saved flags, the third starts not ready and inactive.
        ballAbility[i]->ready = i < ballAbilityReady.size() && ballAbilityReady[i];
        ballAbility[i]->abilityActive = i < ballAbilityActive.size() && ballAbilityActive[i];
    }
    if (auto* r = GetComponent<engine::RendererComponent>()) BallDimension = r->bounds().extents.y;
    if (collider_) collider_->SetRadius(BALL_RADIUS);
    ballFocusPosition = transform()->position() + Vector3{0.0f, ballFocusHeightOffset, 0.0f};
    if (rb) {
        rb->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
        rb->SetMaxDepenetrationVelocity(MAX_DEPENETRATION_VELOCITY);
    }
    RestoreByStatus();
}

// Turns the loaded phase into a live state. HOLE_PREVIEW applies none of the saved position or
// motion, so the ball stays where the scene put it.
void BallScript::RestoreByStatus() {
    switch (golfStatusFlag) {
        case GolfBallStatus::HOLE_PREVIEW:
            HideOrShowFirstAimArrow(false);
            break;
        case GolfBallStatus::PRE_SHOT:
            SharedSaveLoadSettings(true);
            // Frozen only after the shared step, so the body is placed and turned before it is
            // locked.
            if (rb) rb->SetConstraints(engine::RB_FREEZE_ALL);
            break;
        case GolfBallStatus::MID_SHOT:
            SharedSaveLoadSettings(false);
            // The ball rolls on with its saved velocity and is already trying to stop. The battle
            // phase below differs just in this flag.
            tryToStop = true;
            moved = true;
            break;
        case GolfBallStatus::POST_SHOT_BATTLE:
            SharedSaveLoadSettings(false);
            moved = true;
            tryToStop = false;
            break;
        // Both phases come after the ball is done with the hole: it is held at the saved spot with
        // its collider off, and finishedHole is set again because the record does not carry it.
        case GolfBallStatus::POST_SHOT_BOSS:
        case GolfBallStatus::POST_HOLE_REVIEW:
            SharedSaveLoadSettings(false);
            if (rb) rb->SetConstraints(engine::RB_FREEZE_ALL);
            if (collider_) collider_->SetEnabled(false);
            finishedHole = true;
            break;
    }
}

// Puts the saved pos, dir, vel and angVel onto the transform and the body. The turn is skipped
// when dir equals pos, because a point at the ball itself gives no direction to face.
void BallScript::SharedSaveLoadSettings(bool alwaysAimActive) {
    transform()->SetPosition(pos);
    if (rb) rb->SetPosition(pos);
    // The saved direction is taken as a world point, as the ball always has.
    if (dir != pos) transform()->LookAt(dir);
    if (rb) {
        // Copied from the transform, so it must follow the LookAt above; otherwise the body would
        // keep the old facing.
        rb->SetRotation(transform()->rotation());
        rb->SetVelocity(vel);
        rb->SetAngularVelocity(angVel);
    }
    SetTrailShown(false);
    HideOrShowFirstAimArrow(alwaysAimActive);
}

// Refreshes the flag lists from the live abilities, then copies the members. Position and motion
// come from pos, dir, vel and angVel, not from the body, so they are as recent as the last write
// to those members. An empty ability slot keeps its earlier flag.
BallSave BallScript::SaveBallStuff() {
    for (size_t i = 0; i < ballAbility.size(); ++i) {
        if (!ballAbility[i]) continue;
        // Grows the list and never shrinks it: an empty list and an ability at index 2 give three
        // entries, the skipped ones false.
        if (ballAbilityReady.size() <= i) ballAbilityReady.resize(i + 1, false);
        if (ballAbilityActive.size() <= i) ballAbilityActive.resize(i + 1, false);
        ballAbilityReady[i] = ballAbility[i]->ready;
        ballAbilityActive[i] = ballAbility[i]->abilityActive;
    }
    BallSave s;
    s.ballPosX = pos.x, s.ballPosY = pos.y, s.ballPosZ = pos.z;
    s.ballDirX = dir.x, s.ballDirY = dir.y, s.ballDirZ = dir.z;
    s.ballVelX = vel.x, s.ballVelY = vel.y, s.ballVelZ = vel.z;
    s.ballAngVelX = angVel.x, s.ballAngVelY = angVel.y, s.ballAngVelZ = angVel.z;
    s.ballLastValidPosX = lastValidPos.x, s.ballLastValidPosY = lastValidPos.y, s.ballLastValidPosZ = lastValidPos.z;
    // previousPosition travels under the ballStartPos names; LoadBallStuff reads it back from the
    // same ones.
    s.ballStartPosX = previousPosition.x, s.ballStartPosY = previousPosition.y, s.ballStartPosZ = previousPosition.z;
    s.shotCount = shotCount;
    s.abilityActiveHole = abilityActiveHole;
    s.autoCamera = autoCamera;
    s.abilityCombatDisable = abilityCombatDisable;
    s.trapBall = trapBall;
    s.canLook = canLook;
    s.trackLastPosition = trackLastPosition;
    s.ballAbilityReady = ballAbilityReady;
    s.golfStatusFlag = static_cast<int>(golfStatusFlag);
    s.ballAbilityActive = ballAbilityActive;
    return s;
}

// Fills members only. The ball does not move and the abilities do not change until Start or
// RestoreByStatus applies the values.
void BallScript::LoadBallStuff(const BallSave& s) {
    pos = {s.ballPosX, s.ballPosY, s.ballPosZ};
    dir = {s.ballDirX, s.ballDirY, s.ballDirZ};
    vel = {s.ballVelX, s.ballVelY, s.ballVelZ};
    angVel = {s.ballAngVelX, s.ballAngVelY, s.ballAngVelZ};
    lastValidPos = {s.ballLastValidPosX, s.ballLastValidPosY, s.ballLastValidPosZ};
    previousPosition = {s.ballStartPosX, s.ballStartPosY, s.ballStartPosZ};
    shotCount = s.shotCount;
    abilityActiveHole = s.abilityActiveHole;
    autoCamera = s.autoCamera;
    abilityCombatDisable = s.abilityCombatDisable;
    trapBall = s.trapBall;
    canLook = s.canLook;
    trackLastPosition = s.trackLastPosition;
    ballAbilityReady = s.ballAbilityReady;
    // An unknown phase from a damaged record restarts the hole's set-up rather than misbehaving.
    golfStatusFlag = (s.golfStatusFlag >= 0 && s.golfStatusFlag <= static_cast<int>(GolfBallStatus::POST_HOLE_REVIEW))
                         ? static_cast<GolfBallStatus>(s.golfStatusFlag)
                         : GolfBallStatus::HOLE_PREVIEW;
    ballAbilityActive = s.ballAbilityActive;
}

// ---------------------------------------------------------------------------------------------
// Equipped abilities.

int BallScript::SetBallAbilityReferences() {
    // Cleared first so that a repeated call rebuilds the list instead of adding to it.
    ballAbility.clear();
    carriedLoadout_.reset();
    UIBallAbilityMapToBackend = {0, 1, 2};
    for (int i = 0; i < MAX_EQUIPPED_ABILITIES; ++i) {
        const int position = ballAbilityData.BallAbilities[static_cast<size_t>(i)]
                                 .BallAlterations[static_cast<size_t>(BallAlterationSlots::MAIN_BALL_ABILITY)]
                                 .alterationIdx;
        // -1 marks an empty slot and is passed over quietly; other values outside the list are
        // logged.
        if (position == -1) continue;
        if (position < 0 || static_cast<size_t>(position) >= BallAbilities.size()) {
            engine::Debug::LogError("Ball ability position " + std::to_string(position) + " is not in the ability list");
            continue;
        }
        // The size before the push is the new ability's index. If the slots hold 4, -1 and 7, the
        // map becomes {0, 2, 2}, so equipped index 1 leads to loadout slot 2.
        UIBallAbilityMapToBackend[ballAbility.size()] = i;
        ballAbility.push_back(BallAbilities[static_cast<size_t>(position)]);
    }
    return static_cast<int>(ballAbility.size());
}

// Replaces the whole loadout with one ability; a null one leaves the ball with none.
void BallScript::CarryOnly(std::shared_ptr<BallAbility> ability) {
    ballAbility.clear();
    carriedLoadout_.reset();
    UIBallAbilityMapToBackend = {0, 1, 2};
    if (!ability) return;
    // The lookups read the first loadout slot: it gets the ability's own cooldown and no alterations.
    carriedLoadout_ = BallAbilitySerializeData{};
    // Must be read before the move below, which empties the pointer.
    carriedLoadout_->BallAbilities[0].ballAbilityCooldown = ability->unlockIndex;
    ballAbility.push_back(std::move(ability));
}

// Translates an index in ballAbility to its loadout slot. A negative or too large index throws
// from at(). An index past the equipped count but inside the map returns the slot left there by
// the reset, so callers should stay below the equipped count.
int BallScript::MappedSlot(int equippedIndex) const {
    return UIBallAbilityMapToBackend.at(static_cast<size_t>(equippedIndex));
}

int BallScript::GetBallAbilityShotCooldown(int idx) const {
    return EquippedLoadouts().BallAbilities.at(static_cast<size_t>(MappedSlot(idx))).ballAbilityCooldown;
}

int BallScript::GetBallAbilityAlterationIndex(int ballAbilityIndex, BallAlterationSlots alterationType) const {
    return GetSpecificAlterationSlotData(ballAbilityIndex, alterationType).alterationIdx;
}

// Goes from equipped index to loadout slot to alteration, using the enum's value as the last
// index. The result is a copy, so changing it does not alter the loadout.
BallAlterationSerializedData BallScript::GetSpecificAlterationSlotData(int ballAbilityIndex,
                                                                       BallAlterationSlots alterationType) const {
    return EquippedLoadouts().BallAbilities.at(static_cast<size_t>(MappedSlot(ballAbilityIndex)))
        .BallAlterations.at(static_cast<size_t>(alterationType));
}

}  // namespace game
