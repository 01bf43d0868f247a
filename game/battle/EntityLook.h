#pragma once
// What draws a battle slot on the canvas: its attack motions, projectiles, orbs and hit flash.
// The fight keeps every moment itself (launch, impact, end); a look only moves and tints
// pictures, so a slot without one, or with battle animations off, fights on the same timeline.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace game {

class Entity;
class EntityObject;

/// The moments of one attack, in seconds at battle speed 1, from its start.
struct AttackTimeline {
    /// When projectiles leave; negative for an attack that launches none.
    float launch = -1.0f;
    /// How long a projectile flies.
    float flight = 0.0f;
    /// Bows lob their arrows; staves shoot straight.
    bool arced = false;
    /// When the ability is applied.
    float impact = 0.0f;
    /// When the action closes.
    float end = 0.0f;
};

class EntityLook {
public:
    virtual ~EntityLook() = default;
    /// Starts the motion of `attacker`'s attack (its targets are its `tempAttackEntityList`);
    /// `multiplier` is the battle speed read when the attack started.
    virtual void PlayAttackMotion(Entity& attacker, const AttackTimeline& timeline, float multiplier) = 0;
    /// One projectile per target of `attacker`'s attack, flying `seconds`.
    virtual void LaunchProjectiles(Entity& attacker, float seconds, bool arced) = 0;
    /// Starts the orb effect in `color` towards `targets`; returns its whole length in game seconds.
    virtual float StartOrbs(engine::Color color, const std::vector<Entity*>& targets) = 0;
    /// Ends the orb effect, so the next one starts afresh.
    virtual void StopOrbs() = 0;
    /// The hit and effect flash of the picture.
    virtual void Flash(engine::Color color) = 0;
    /// A change of form over `seconds`: the old form shrinks away in a white glow and the new
    /// one, shown from half-way, grows back in its place.
    virtual void PlayFormChange(float seconds) { (void)seconds; }
    /// Puts the picture of `shown` (the asset whose looks the slot shows) on the slot at once.
    virtual void ShowPicture(const EntityObject* shown) { (void)shown; }
    /// The world point attacks aim at on this slot: ranged shots (and orbs) the middle of its
    /// figure, melee strikes the ground at its feet; each moved by the asset's offset.
    virtual engine::Vector3 HitPoint(bool ranged) const = 0;
    /// The shown asset's aim offsets for shots and for strikes, in canvas units.
    virtual void SetHitOffsets(engine::Vector2 ranged, engine::Vector2 melee) {
        (void)ranged;
        (void)melee;
    }
};

}  // namespace game
