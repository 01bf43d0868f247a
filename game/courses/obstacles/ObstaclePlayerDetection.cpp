/*
 * Filters physics events down to those of the ball, in the one mode isACollider selects, and
 * passes them all through Report.
 */
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

void ObstaclePlayerDetection::Report(bool detected) {
    // Stored before the callback runs, so a callback that asks IsPlayerDetected gets the new
    // value.
    isPlayerDetected = detected;
    if (callback) callback(detected);
}

void ObstaclePlayerDetection::OnTriggerEnter(engine::Collider& other) {
    if (!isACollider && other.CompareTag(BALL_TAG)) Report(true);
}

void ObstaclePlayerDetection::OnTriggerExit(engine::Collider& other) {
    if (!isACollider && other.CompareTag(BALL_TAG)) Report(false);
}

void ObstaclePlayerDetection::OnCollisionEnter(const engine::Collision& collision) {
    // The mirror of the trigger handlers: the flag keeps one contact from being reported both
    // ways.
    if (isACollider && collision.gameObject && collision.gameObject->CompareTag(BALL_TAG)) Report(true);
}

void ObstaclePlayerDetection::OnCollisionExit(const engine::Collision& collision) {
    if (isACollider && collision.gameObject && collision.gameObject->CompareTag(BALL_TAG)) Report(false);
}

}  // namespace game
