/*
 * Implements registration and synchronous delivery for the event bus. The static functions find
 * the scene's bus, look up the event name in its map and pass the work to that name's handler
 * list. Starting to listen creates missing entries, while triggering, stopping and counting only
 * look.
 */
#include "game/core/EventManager.h"

#include <algorithm>

namespace game {

void ThisEvent::RemoveListener(const EventHandler& handler) {
    std::erase_if(handlers_, [&](const EventHandler& h) { return h == handler; });
}

void ThisEvent::Invoke(const EventPayload& payload) const {
    // The copy keeps the loop valid when a handler adds or removes listeners. A handler removed
    // during this delivery is still called if its owner lives.
    auto snapshot = handlers_;
    for (auto& h : snapshot)
        if (h.ownerAlive()) h(payload);
}

EventManager* EventManager::Instance() {
    if (eventManger) return eventManger.get();
    eventManger = engine::Object::FindObjectOfType<EventManager>();
    if (eventManger) {
        eventManger->Init();
        return eventManger.get();
    }
    engine::Debug::Log("There needs to be one active EventManager script on a GameObject in your scene.");
    return nullptr;
}

void EventManager::Init() {
    // Keeps an existing map, so repeated calls never drop registered handlers.
    if (!eventDictionary) eventDictionary = std::make_unique<std::map<std::string, ThisEvent>>();
}

int EventManager::ListenerCount(const std::string& eventName) const {
    if (!eventDictionary) return 0;
    auto it = eventDictionary->find(eventName);
    return it == eventDictionary->end() ? 0 : it->second.listenerCount();
}

void EventManager::StartListening(const std::string& eventName, EventHandler listener) {
    EventManager* bus = Instance();
    if (!bus) return;
    bus->Init();
    (*bus->eventDictionary)[eventName].AddListener(std::move(listener));
}

void EventManager::StopListening(const std::string& eventName, const EventHandler& listener) {
    EventManager* bus = eventManger.get();
    if (!bus || !bus->eventDictionary) return;
    auto it = bus->eventDictionary->find(eventName);
    if (it != bus->eventDictionary->end()) it->second.RemoveListener(listener);
}

void EventManager::Deliver(const std::string& eventName, const EventPayload& payload) {
    EventManager* bus = Instance();
    if (!bus || !bus->eventDictionary) return;
    auto it = bus->eventDictionary->find(eventName);
    if (it == bus->eventDictionary->end()) return;
    // Handlers may register new names during this call: inserting into a std::map leaves
    // references to existing entries valid.
    it->second.Invoke(payload);
}

void EventManager::TriggerEvent(const std::string& eventName, const std::string& json) { Deliver(eventName, json); }

// Sends no payload at all, whereas passing an empty string to the other overload delivers a
// present but empty text.
void EventManager::TriggerEvent(const std::string& eventName) { Deliver(eventName, std::nullopt); }

}  // namespace game
