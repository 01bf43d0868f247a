#pragma once
// What a contact callback receives. Pointers are valid for the duration of the callback only.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

/// One point of a contact, seen from the receiving collider.
struct ContactPoint {
    /// World position, halfway between the two surfaces.
    Vector3 point;
    /// Unit normal pointing from the other collider toward this one (up for a ball on a floor).
    Vector3 normal;
    /// Distance between the surfaces; negative when they overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// A contact between two solid colliders, as seen by one of them.
struct Collision {
    /// The other collider, its body (none for a static collider) and its object.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// At least one point for enter and stay; the last known points for exit.
    std::vector<ContactPoint> contacts;
    /// The other body's velocity minus this one's, as they were before the step (m/s).
    Vector3 relativeVelocity;

    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// Contact i; caller passes 0 <= i < contactCount().
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
