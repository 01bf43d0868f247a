// Contacts and trigger overlaps of a step: gathered after the simulation, then delivered, so
// that no game code runs inside the solver.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

using namespace physics_tuning;

namespace {

// The order must match the callback name tables below, which are indexed by this value.
enum class Phase { Enter, Stay, Exit };

// A copy of the pair's state, so that callbacks can change the pair maps while the events are
// being delivered.
struct PendingEvent {
    bool trigger;
    Phase phase;
    Ref<Collider> a, b;
    std::vector<ContactPoint> contacts;  // seen from a
    Vector3 relativeVelocity;            // b minus a
};

// A collider that is merely switched off fails this too, so an exit pending for it is dropped.
bool Live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); }

/// The objects told about a collider's contacts: its own, and its body's when that is another.
std::vector<GameObject*> Receivers(Collider& c) {
    std::vector<GameObject*> out{c.gameObject()};
    Rigidbody* rb = c.attachedRigidbody();
    if (rb && rb->gameObject() != c.gameObject()) out.push_back(rb->gameObject());
    return out;
}

// The component list is copied into references first, because a callback may add or remove
// components. Each one is checked again just before its call, so one disabled by an earlier
// callback is skipped.
template <class F> void ForEachReceiver(Collider& c, const char* where, F&& fn) {
    Engine& e = Engine::Current();
    for (GameObject* go : Receivers(c)) {
        std::vector<Ref<Component>> comps(go->components().begin(), go->components().end());
        for (auto& r : comps) {
            Component* comp = r.get();
            if (!comp || !comp->awoken() || !comp->isActiveAndEnabled()) continue;
            e.SafeCall(where, comp, [&] { fn(*comp); });
        }
    }
}

// Points are stored as seen from a. For b the caller sets flip, which turns the normals round, and
// passes the velocity already negated.
Collision MakeCollision(Collider& self, Collider& other, const std::vector<ContactPoint>& points, bool flip,
                        Vector3 relativeVelocity) {
    Collision col;
    col.collider = &other;
    col.rigidbody = other.attachedRigidbody();
    col.gameObject = other.gameObject();
    col.relativeVelocity = relativeVelocity;
    col.contacts.reserve(points.size());
    for (const ContactPoint& p : points) {
        ContactPoint q = p;
        if (flip) q.normal = -q.normal;
        q.thisCollider = &self;
        q.otherCollider = &other;
        col.contacts.push_back(q);
    }
    return col;
}

void DeliverCollision(const PendingEvent& ev) {
    static const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const char* where = names[static_cast<int>(ev.phase)];
    auto call = [&](Component& comp, const Collision& col) {
        switch (ev.phase) {
            case Phase::Enter: comp.OnCollisionEnter(col); break;
            case Phase::Stay: comp.OnCollisionStay(col); break;
            case Phase::Exit: comp.OnCollisionExit(col); break;
        }
    };
    if (!Live(ev.a) || !Live(ev.b)) return;
    Collision forA = MakeCollision(*ev.a, *ev.b, ev.contacts, false, ev.relativeVelocity);
    ForEachReceiver(*ev.a, where, [&](Component& c) { call(c, forA); });
    // The callbacks for a may have switched off or destroyed either collider; then b's side hears
    // nothing.
    if (!Live(ev.a) || !Live(ev.b)) return;
    Collision forB = MakeCollision(*ev.b, *ev.a, ev.contacts, true, -ev.relativeVelocity);
    ForEachReceiver(*ev.b, where, [&](Component& c) { call(c, forB); });
}

void DeliverTrigger(const PendingEvent& ev) {
    static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const char* where = names[static_cast<int>(ev.phase)];
    auto call = [&](Component& comp, Collider& other) {
        switch (ev.phase) {
            case Phase::Enter: comp.OnTriggerEnter(other); break;
            case Phase::Stay: comp.OnTriggerStay(other); break;
            case Phase::Exit: comp.OnTriggerExit(other); break;
        }
    };
    if (!Live(ev.a) || !Live(ev.b)) return;
    ForEachReceiver(*ev.a, where, [&](Component& c) {
        // An earlier component in this same loop may have destroyed the other collider.
        if (ev.b) call(c, *ev.b);
    });
    if (!Live(ev.a) || !Live(ev.b)) return;
    ForEachReceiver(*ev.b, where, [&](Component& c) {
        if (ev.a) call(c, *ev.a);
    });
}

// Overlaps of one trigger, found by a direct test so that sleeping bodies count too.
struct TriggerOverlaps final : OverlapCollector {
    // Set when the trigger belongs to a body; it then also tests static colliders, which a trigger
    // without a body leaves out.
    bool selfHasBody = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self) return false;
        if (selfHasBody) return true;
        // A trigger without a body only reports bodies: skip the narrow phase against the track.
        if (other->getUserIndex() == PROXY_BODY) return true;
        // A standalone object counts as well if its collider belongs to a body, as a trigger below
        // a Rigidbody does.
        return other->getUserIndex() == PROXY_COLLIDER && static_cast<const ColliderProxy*>(other->getUserPointer())->body;
    }
};

}  // namespace

// Pairs erased here never reach the collecting pass, so they end without an exit, and a later
// touch starts with a fresh enter.
void BulletWorld::ForgetPairsOf(const Collider& c) {
    std::erase_if(collisions_, [&](auto& kv) { return kv.second.a.raw() == &c || kv.second.b.raw() == &c; });
    std::erase_if(triggers_, [&](auto& kv) { return kv.second.a.raw() == &c || kv.second.b.raw() == &c; });
}

// Sorts Bullet's contact points into one entry per collider pair. Pairs that get no point keep
// touched == false, which GatherAndDeliver turns into an exit.
void BulletWorld::GatherCollisions() {
    for (auto& [k, s] : collisions_) s.touched = false;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse() || !PairAllowed(o0, o1)) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet keeps points for a while after the surfaces part; one at 0.015 m is skipped
            // here.
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // PairAllowed judges whole Bullet objects, but the children of one compound may lie on
            // different layers, so the two colliders are checked themselves.
            if (!LayersCollide(c0->gameObject()->layer(), c1->gameObject()->layer())) continue;
            // The lower order becomes a, so orders 7 and 3 give the key {3, 7} whichever body
            // Bullet lists first.
            bool swap = c0->physicsOrder() > c1->physicsOrder();
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            PairState& s = collisions_[{a->physicsOrder(), b->physicsOrder()}];
            if (!s.a) {
                s.a = a;
                s.b = b;
            }
            // Old points are cleared only when the first new one arrives, so a pair that has
            // parted still has its last points for the exit.
            if (!s.touched) {
                s.touched = true;
                s.contacts.clear();
                auto vel = [](Collider* c) {
                    // A collider without a body counts as standing still. For the others this is
                    // the body's linear velocity before the solver ran; spin is not included.
                    BodyProxy* bp = c->proxy_ ? c->proxy_->body : nullptr;
                    return bp ? FromBt(bp->preStepVelocity) : Vector3::zero();
                };
                s.relativeVelocity = vel(b) - vel(a);
            }
            ContactPoint cp;
            cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal points from body 1 toward body 0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            // The stored normal must point toward a. Without a swap a is body 0 and Bullet's
            // direction fits; with a swap a is body 1 and it is reversed.
            cp.normal = swap ? -normal : normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = a;
            cp.otherCollider = b;
            s.contacts.push_back(cp);
        }
    }
}

// Tests each trigger in the world directly and records pairs without contact points. Two
// overlapping triggers find each other, but the ordered key makes that one entry and so one event.
void BulletWorld::GatherTriggers() {
    for (auto& [k, s] : triggers_) s.touched = false;
    for (auto& [order, pp] : colliders_) {
        ColliderProxy& p = *pp;
        Collider& trig = *p.owner;
        if (!trig.isTrigger() || !p.inWorld) continue;
        TriggerOverlaps cb;
        cb.self = p.object.get();
        cb.selfHasBody = p.body != nullptr;
        dynamics_->contactTest(p.object.get(), cb);
        // One collider can report several points, so duplicates are removed. Sorting by address
        // does not affect delivery, which follows the map's order.
        std::sort(cb.found.begin(), cb.found.end());
        cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
        for (Collider* other : cb.found) {
            if (other == &trig || !other->proxy_) continue;
            BodyProxy* ob = other->proxy_->body;
            if (!p.body && !ob) continue;  // two static shapes never report
            // A trigger does not report the colliders of its own body.
            if (p.body && p.body == ob) continue;
            if (!LayersCollide(trig.gameObject()->layer(), other->gameObject()->layer())) continue;
            bool swap = trig.physicsOrder() > other->physicsOrder();
            Collider* a = swap ? other : &trig;
            Collider* b = swap ? &trig : other;
            PairState& s = triggers_[{a->physicsOrder(), b->physicsOrder()}];
            if (!s.a) {
                s.a = a;
                s.b = b;
            }
            s.touched = true;
        }
    }
}

// All events are collected before the first callback runs, collisions ahead of triggers and each
// group in order of registration numbers. A pair touching in steps 1 and 2 and apart in step 3
// gives enter, stay, exit.
void BulletWorld::GatherAndDeliver() {
    GatherCollisions();
    PushPoses();  // triggers below moved bodies follow them before their overlaps are tested
    GatherTriggers();
    std::vector<PendingEvent> events;
    auto collect = [&](std::map<PairKey, PairState>& pairs, bool trigger) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            PairState& s = it->second;
            // With one side gone there is nobody to name in a callback, so the pair is dropped
            // without an exit.
            if (!s.a || !s.b) {
                it = pairs.erase(it);
                continue;
            }
            if (s.touched) {
                events.push_back({trigger, s.reported ? Phase::Stay : Phase::Enter, s.a, s.b, s.contacts,
                                  s.relativeVelocity});
                s.reported = true;
                ++it;
            } else {
                events.push_back({trigger, Phase::Exit, s.a, s.b, s.contacts, s.relativeVelocity});
                // Erasing the pair makes the next touch an enter again.
                it = pairs.erase(it);
            }
        }
    };
    collect(collisions_, false);
    collect(triggers_, true);
    // Callbacks may switch colliders off or remove them; each delivery checks both are still live.
    for (const PendingEvent& ev : events) {
        if (ev.trigger)
            DeliverTrigger(ev);
        else
            DeliverCollision(ev);
    }
}

}  // namespace engine
