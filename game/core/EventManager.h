#pragma once
// The string-keyed event bus of a scene. Delivery is synchronous: every handler has run when
// TriggerEvent returns, nested triggers included. A delivery calls the handlers registered when
// it began; a handler registered twice runs twice. Use only from the frame loop.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Core.h"

namespace game {

/// An event's text argument; none for the one-argument trigger (distinct from an empty text).
using EventPayload = std::optional<std::string>;

/// A method of a live object taking the payload. Two handlers are the same when they name the
/// same owner and method, however often the handler value is made.
class EventHandler {
public:
    /// `method` may belong to a base class of Owner.
    template <class Owner, class Cls>
    static EventHandler Of(Owner* owner, void (Cls::*method)(const EventPayload&)) {
        static_assert(std::is_base_of_v<Cls, Owner>, "the method must belong to the owner");
        EventHandler h;
        // The whole object's address, so one owner reached through different bases is one owner.
        if constexpr (std::is_polymorphic_v<Owner>) h.owner_ = dynamic_cast<const void*>(owner);
        else h.owner_ = owner;
        if constexpr (std::is_base_of_v<engine::Object, Owner>) h.life_ = owner->lifeToken();
        h.methodType_ = std::type_index(typeid(method));
        static_assert(sizeof(method) <= sizeof(h.methodBytes_));
        std::memcpy(h.methodBytes_.data(), &method, sizeof(method));
        h.methodSize_ = sizeof(method);
        Cls* target = owner;
        h.call_ = [target, method](const EventPayload& p) { (target->*method)(p); };
        return h;
    }

    bool operator==(const EventHandler& o) const {
        return owner_ == o.owner_ && methodType_ == o.methodType_ && methodSize_ == o.methodSize_ &&
               std::memcmp(methodBytes_.data(), o.methodBytes_.data(), methodSize_) == 0;
    }
    /// False once an engine-object owner has been destroyed.
    bool ownerAlive() const { return !life_ || life_->alive; }
    void operator()(const EventPayload& payload) const { call_(payload); }

private:
    EventHandler() = default;
    const void* owner_ = nullptr;
    std::shared_ptr<engine::LifeToken> life_;
    std::type_index methodType_ = std::type_index(typeid(void));
    std::array<unsigned char, 32> methodBytes_{};
    size_t methodSize_ = 0;
    std::function<void(const EventPayload&)> call_;
};

/// One event name's ordered handler list.
class ThisEvent {
public:
    void AddListener(EventHandler handler) { handlers_.push_back(std::move(handler)); }
    /// Removes every registration equal to `handler`.
    void RemoveListener(const EventHandler& handler);
    /// Calls a copy of the list as it stands now, so changes during delivery count from the next.
    void Invoke(const EventPayload& payload) const;
    int listenerCount() const { return static_cast<int>(handlers_.size()); }

private:
    std::vector<EventHandler> handlers_;
};

class EventManager : public engine::Component {
public:
    /// The scene's active bus, found on first use; none (with a log line) when the scene has none.
    static EventManager* Instance();
    static void StartListening(const std::string& eventName, EventHandler listener);
    /// Never searches: during teardown, once the bus is gone, this does nothing.
    static void StopListening(const std::string& eventName, const EventHandler& listener);
    /// Starts (`on`) or stops listening with each (event, method) pair of one owner: what a
    /// component does in OnEnable and OnDisable.
    template <class Owner>
    static void Listen(bool on, Owner* owner,
                       std::initializer_list<std::pair<const char*, void (Owner::*)(const EventPayload&)>> table) {
        for (auto& [name, method] : table) {
            if (on) StartListening(name, EventHandler::Of(owner, method));
            else StopListening(name, EventHandler::Of(owner, method));
        }
    }
    static void TriggerEvent(const std::string& eventName, const std::string& json);
    /// Delivers an absent payload.
    static void TriggerEvent(const std::string& eventName);

    /// Makes the map when it does not exist yet.
    void Init();
    /// Handlers registered under a name (0 for an unknown name).
    int ListenerCount(const std::string& eventName) const;

private:
    static void Deliver(const std::string& eventName, const EventPayload& payload);
    static inline engine::Ref<EventManager> eventManger;
    std::unique_ptr<std::map<std::string, ThisEvent>> eventDictionary;
};

}  // namespace game
