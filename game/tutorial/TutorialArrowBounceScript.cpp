/*
 * Places an arrow beside a UI target, keeps it there and swings it along the line away from the
 * target. InitArrow stores the target and anchor, works out the resting place through TargetCentre
 * and PlaceTutorialArrow, and starts the endless BounceArrow coroutine. LateUpdate then watches
 * the target and calls InitArrow again when it appears or has moved too far, so target_, anchor_,
 * targetCentre_ and artShown_ must always describe the last placement.
 */
#include "game/tutorial/TutorialArrowBounceScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {
// 180 divided by pi.
constexpr float RAD_TO_DEG = 57.29578f;
// The arrow's art points up, so it is turned a quarter more than the direction it stands in.
constexpr float ARROW_ART_TURN = 90.0f;
}  // namespace

TutorialArrowPlacement PlaceTutorialArrow(engine::Vector2 targetCentre, engine::Vector2 targetSize, engine::Vector2 arrowSize,
                                          TutorialArrowAnchor anchor) {
    // Half of each size puts the two boxes edge to edge: a target 100 wide and an arrow 40 wide
    // give 50 + 20 = 70 between centres.
    const float hw = targetSize.x * 0.5f + arrowSize.x * 0.5f;
    const float hh = targetSize.y * 0.5f + arrowSize.y * 0.5f;
    engine::Vector2 offset{0.0f, 0.0f};
    switch (anchor) {
        case TutorialArrowAnchor::LEFT: offset = {-hw, 0.0f}; break;
        case TutorialArrowAnchor::RIGHT: offset = {hw, 0.0f}; break;
        case TutorialArrowAnchor::ABOVE: offset = {0.0f, hh}; break;
        case TutorialArrowAnchor::UNDER: offset = {0.0f, -hh}; break;
        case TutorialArrowAnchor::TOP_RIGHT: offset = {hw, hh}; break;
        case TutorialArrowAnchor::TOP_LEFT: offset = {-hw, hh}; break;
        case TutorialArrowAnchor::BOTTOM_RIGHT: offset = {hw, -hh}; break;
        case TutorialArrowAnchor::BOTTOM_LEFT: offset = {-hw, -hh}; break;
    }
    TutorialArrowPlacement placed;
    placed.position = {targetCentre.x + offset.x, targetCentre.y + offset.y};
    // LEFT gives atan2(0, -hw) = 180 degrees, plus 90 is 270; art that points up, turned 270
    // degrees counter-clockwise, points right, back at the target.
    placed.angle = std::atan2(offset.y, offset.x) * RAD_TO_DEG + ARROW_ART_TURN;
    return placed;
}

engine::Vector2 TutorialArrowBounceScript::TargetCentre(const engine::RectTransform& target) const {
    // The target's centre in its own root canvas, brought into the tutorial canvas's units.
    auto* targetCanvas = target.gameObject()->GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = targetCanvas ? targetCanvas->rootCanvas() : nullptr;
    const engine::Vector3 world = target.worldCenter();
    // Without a root canvas there is no scale to convert by, so the world position is used as it
    // is.
    if (!root) return {world.x, world.y};
    const engine::Vector3 local = root->transform()->InverseTransformPoint(world);
    float ratio = 1.0f;
    // With a tutorial scale of 2 and a root scale of 1 the ratio is 2, so a local x of 100 becomes
    // 50.
    if (tutorialCanvas && root->scaleFactor() != 0.0f) ratio = tutorialCanvas->scaleFactor() / root->scaleFactor();
    // A tutorial canvas scale of 0 would otherwise make the division below fail to give a usable
    // position.
    if (ratio == 0.0f) ratio = 1.0f;
    return {local.x / ratio, local.y / ratio};
}

void TutorialArrowBounceScript::LateUpdate() {
    // A target in a list or a town view that is still gliding would leave the arrow pointing at
    // where it was.
    engine::RectTransform* target = target_.get();
    if (!target) return;
    const bool showing = target->gameObject()->activeInHierarchy();
    // Acts once per change of visibility, since both branches bring artShown_ up to date.
    // Reappearing goes through InitArrow because the target may have moved while it was hidden.
    if (showing != artShown_) {
        if (showing) InitArrow(target, anchor_);
        else SetArtShown(false);
        return;
    }
    if (!showing) return;
    const engine::Vector2 now = TargetCentre(*target);
    // The comparison is with the centre at the last placement, not the last frame, so slow drift
    // adds up: at 0.3 a frame the arrow follows on the second frame, at 0.6.
    if (std::fabs(now.x - targetCentre_.x) > FOLLOW_TOLERANCE || std::fabs(now.y - targetCentre_.y) > FOLLOW_TOLERANCE)
        InitArrow(target, anchor_);
}

void TutorialArrowBounceScript::InitArrow(engine::RectTransform* newObject, TutorialArrowAnchor newAnchor) {
    target_ = newObject;
    anchor_ = newAnchor;
    if (!bouncingArrowTransform) return;
    if (!newObject) {
        bouncingArrowTransform->gameObject()->SetActive(false);
        StopAllCoroutines();
        return;
    }
    bouncingArrowTransform->gameObject()->SetActive(true);
    // A control that is not on screen (a replay names screens a visit may never show) gets no
    // arrow pointing at empty space; it shows once the control does.
    SetArtShown(newObject->gameObject()->activeInHierarchy());
    const engine::Vector2 centre = TargetCentre(*newObject);
    targetCentre_ = centre;

    const engine::Rect targetRect = newObject->rect();
    const engine::Rect arrowRect = bouncingArrowTransform->rect();
    const TutorialArrowPlacement placed =
        PlaceTutorialArrow(centre, {targetRect.width, targetRect.height}, {arrowRect.width, arrowRect.height}, newAnchor);
    bouncingArrowTransform->SetAnchoredPosition(placed.position);
    bouncingArrowTransform->SetLocalEulerAngles({0.0f, 0.0f, placed.angle});

    // The old bounce must end first, or two coroutines would write the arrow's position in turn.
    StopAllCoroutines();
    engine::Vector2 v{placed.position.x - centre.x, placed.position.y - centre.y};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // The direction runs from the target to the arrow, cut to length 1 so that movementOffset
    // alone sets the stroke. When the two centres coincide it stays zero and the arrow stands
    // still.
    if (length > 0.0f) v = {v.x / length, v.y / length};
    const engine::Vector2 outward{placed.position.x + v.x * movementOffset, placed.position.y + v.y * movementOffset};
    StartCoroutine(BounceArrow(outward, placed.position, true));
}

void TutorialArrowBounceScript::SetArtShown(bool shown) {
    artShown_ = shown;
    for (int i = 0; i < bouncingArrowTransform->childCount(); ++i) bouncingArrowTransform->GetChild(i)->gameObject()->SetActive(shown);
}

engine::Routine TutorialArrowBounceScript::BounceArrow(engine::Vector2 newPos, engine::Vector2 currentPos, bool isSlowBounce) {
    while (true) {
        const float duration = isSlowBounce ? slowBounceSpeed : fastBounceSpeed;
        currentBounceSpeed = 0.0f;
        while (currentBounceSpeed < duration) {
            // Time is added before the position is set, so the last pass reaches t = 1 and the
            // stroke ends exactly on newPos, however long the frame.
            currentBounceSpeed += engine::Time::deltaTime();
            const float t = duration > 0.0f ? std::min(currentBounceSpeed / duration, 1.0f) : 1.0f;
            bouncingArrowTransform->SetAnchoredPosition(
                {currentPos.x + (newPos.x - currentPos.x) * t, currentPos.y + (newPos.y - currentPos.y) * t});
            co_await engine::NextFrame{};
        }
        // With a duration of 0 or less the inner loop never runs, and this wait is what keeps the
        // outer loop from spinning forever inside one frame.
        co_await engine::NextFrame{};
        // Swapping the ends turns the next stroke round, and flipping the flag gives it the other
        // duration: slow outward, fast back.
        std::swap(newPos, currentPos);
        isSlowBounce = !isSlowBounce;
    }
}

}  // namespace game
