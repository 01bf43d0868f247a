/*
 * Turns a broadcast text payload into showing or hiding one object, listening between OnEnable and
 * OnDisable.
 */
#include "game/ui/BlockAllUIInput.h"

#include "engine/core/Log.h"
#include "game/core/AllGameEvents.h"
#include "game/core/SettingsText.h"

namespace game {

// Starts unblocked, whatever state the object was saved in.
void BlockAllUIInput::Awake() {
    if (blockerImageRef) blockerImageRef->SetActive(false);
}

void BlockAllUIInput::OnEnable() {
    EventManager::StartListening(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, EventHandler::Of(this, &BlockAllUIInput::OnBlockUIInput));
}

void BlockAllUIInput::OnDisable() {
    // Built from the same object and method as in OnEnable, so the two calls name the same
    // handler.
    EventManager::StopListening(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, EventHandler::Of(this, &BlockAllUIInput::OnBlockUIInput));
}

void BlockAllUIInput::OnBlockUIInput(const EventPayload& payload) {
    bool block = false;
    // A missing or unreadable payload leaves the blocker as it was.
    if (!payload || !SettingsText::TryParseBool(*payload, block)) {
        engine::Debug::LogWarning("BlockUIInput: the payload must be \"true\" or \"false\"");
        return;
    }
    if (blockerImageRef) blockerImageRef->SetActive(block);
}

}  // namespace game
