#pragma once
// The passive assets of the content folder (content/passives), loaded once per process and shared
// like every designer asset. A file is a JSON object with "passives": records with an "id", a
// "kind" and "triggers" (the names of `PassiveTypes` and `PassiveCriticalPointTriggers`), and
// optionally "name", "description" and "startingCharges". Caddie trees and set or mythic items name
// passives by these ids.
//
// A callback reads its payload fields without testing for them, so a passive that lists a trigger
// whose payload lacks what its kind reads there fails the load, naming the file and the passive.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/battle/Passives.h"

namespace game {

/// What a trigger hands over, as flags: an entity, a number, an ailment record, a side list.
inline constexpr unsigned PAYLOAD_ENTITY = 1u;
inline constexpr unsigned PAYLOAD_INTEGER = 2u;
inline constexpr unsigned PAYLOAD_AILMENT = 4u;
inline constexpr unsigned PAYLOAD_TEAM = 8u;

/// The fields a trigger always supplies (an incoming hit has no attacker for an ailment tick).
unsigned PayloadSuppliedBy(PassiveCriticalPointTriggers trigger);
/// The fields a kind's callback reads untested when it fires at that trigger.
unsigned PayloadReadBy(PassiveTypes kind, PassiveCriticalPointTriggers trigger);

const char* PassiveTypeName(PassiveTypes kind);
const char* PassiveTriggerName(PassiveCriticalPointTriggers trigger);

class PassiveContent {
public:
    /// The shared passives; none (after reporting the error) when the content does not load.
    static PassiveContent* Shared();
    /// The shared passives of the content folder that holds `dataFileOrFolder` (another asset's
    /// folder or file), so assets loaded from any content folder find the passives beside them.
    static PassiveContent* Beside(const std::filesystem::path& dataFileOrFolder);
    /// Loads the passives of a folder (or one file); on failure `result` names the file and passive.
    static std::unique_ptr<PassiveContent> LoadFrom(const std::filesystem::path& fileOrFolder, engine::LoadResult& result);
    /// The passive with that id, or none.
    Passives* Find(const std::string& id) const;
    const std::vector<std::unique_ptr<Passives>>& All() const { return passives_; }

private:
    std::vector<std::unique_ptr<Passives>> passives_;
    std::map<std::string, Passives*> byId_;
};

}  // namespace game
