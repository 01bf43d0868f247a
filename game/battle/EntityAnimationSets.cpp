/*
 * Keeps one shared table of animator controllers by id, which Register fills and Find reads
 * without adding entries.
 */
#include "game/battle/EntityAnimationSets.h"

#include <map>

namespace game {

namespace {

std::map<std::string, std::shared_ptr<engine::RuntimeAnimatorController>>& Sets() {
    // Built on first use, so it exists whenever Register or Find first runs.
    static std::map<std::string, std::shared_ptr<engine::RuntimeAnimatorController>> sets;
    return sets;
}

}  // namespace

// Registering an id again replaces its set.
void EntityAnimationSets::Register(const std::string& id, std::shared_ptr<engine::RuntimeAnimatorController> set) {
    Sets()[id] = std::move(set);
}

std::shared_ptr<engine::RuntimeAnimatorController> EntityAnimationSets::Find(const std::string& id) {
    auto it = Sets().find(id);
    return it == Sets().end() ? nullptr : it->second;
}

}  // namespace game
