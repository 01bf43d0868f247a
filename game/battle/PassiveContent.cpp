/*
 * Loads passive definitions from JSON, checks them and hands them out by id. LoadFrom turns the
 * kind and trigger names into enum values through two name tables, then compares what the kind
 * reads at each trigger with what that trigger supplies, so a bad pairing stops the load and not a
 * fight. Beside finds the passives folder next to another asset and keeps one loaded set per
 * folder; Shared is the same lookup for the application's own content. Callers get plain pointers,
 * while the loaded set keeps ownership.
 */
#include "game/battle/PassiveContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"

namespace game {

namespace {

using nlohmann::json;
using K = PassiveTypes;
using T = PassiveCriticalPointTriggers;

constexpr int KIND_COUNT = 43;
constexpr int TRIGGER_COUNT = 21;

// The position is the enum value, so the order must match PassiveTypes exactly. A KIND_COUNT
// larger than the list would leave null entries at the end, which ByName would then compare with a
// string.
const char* const KIND_NAMES[KIND_COUNT] = {
    "NONE", "YGGDRASIL_LAST_WISH", "DOUBLE_TAKE", "HYPOTHERMIA", "RALLY", "BACK_TO_THE_WALL", "EARTHEN_WARD",
    "CRITICAL_FRONTLINER", "FURIOUS_FRONTLINER", "HEALING_BACKLINER", "STEAL_AGONY", "THIRD_DEGREE_MURDER", "BERSERKER",
    "BREAK_DOWN", "LATE_PENATLY", "RAPID_SLASHES", "ADJACENT_BLAZE", "EVASIVE_BACKLINER", "ADJACENT_TAUNT", "MAGIC_MANIA",
    "BLOODSEEKER", "UNBREAKING_GUARD", "QUICKSAND_STALKER", "RAS_WISDOM", "SOLAR_COUNSEL", "MIRAGE_DANCE", "DESERT_WARD",
    "SUPER_ADRENALINE", "TOXIC_STORM", "CRUMBLING_TOWER", "CHAINSPELL", "KINGLY_SHIELD", "ROT_INCARNATE", "FRONTLINE_SNIPER",
    "ROBIN_HOOD", "SWEETNSOUR", "JAWBREAKER", "SWEET_DREAMS", "SWEET_VICTORY", "ULTRASTATIC", "STORM_REGENT", "ROTTING",
    "TOXIC_TORCH",
};

const char* const TRIGGER_NAMES[TRIGGER_COUNT] = {
    "ON_INITIAL_STATE_LOAD", "ON_BEFORE_DEAL_DAMAGE", "ON_AFTER_DEAL_DAMAGE", "ON_BEFORE_TAKE_DAMAGE", "ON_AFTER_TOOK_DAMAGE",
    "ON_FRIENDLY_DEATH", "ON_ENEMY_DEATH", "ON_AFTER_ABILITY_USED", "ON_AFTER_GET_HEALED", "ON_BEFORE_USE_HEAL_ABILITY",
    "ON_AFTER_KILL_ENEMY", "ON_EVADE_ATTACK", "ON_BEFORE_DAMAGE_CALCULATION", "ON_SHIELD_BREAK", "ON_BEFORE_USE_BUFF_ABILITY",
    "ON_BEFORE_RECEIVE_HEAL", "ON_BEFORE_USE_DAMAGE_ABILITY", "ON_CRITICAL_ATTACK", "ON_TURN_RESET", "ON_BOSS_SPAWN",
    "ON_BOSS_TRANSITION",
};

// The match is exact, including case, and the index found becomes the enum value: "RALLY" sits at
// index 4, which is PassiveTypes::RALLY. An unknown name throws, so a typing error in the data
// fails the load.
template <class E, size_t N> E ByName(const char* const (&names)[N], const std::string& name, const char* what) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    throw std::runtime_error(std::string("unknown ") + what + " \"" + name + "\"");
}

}  // namespace

// The range test lets a number cast to the enum from elsewhere print as "?" instead of reading
// past the table.
const char* PassiveTypeName(PassiveTypes kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < KIND_COUNT ? KIND_NAMES[i] : "?";
}

const char* PassiveTriggerName(PassiveCriticalPointTriggers trigger) {
    const int i = static_cast<int>(trigger);
    return i >= 0 && i < TRIGGER_COUNT ? TRIGGER_NAMES[i] : "?";
}

// LoadFrom relies on these flags as a guarantee, so list a field only if the trigger fills it
// every time. ON_ENEMY_DEATH claims all four, which means no kind is refused there.
unsigned PayloadSuppliedBy(PassiveCriticalPointTriggers trigger) {
    switch (trigger) {
        case T::ON_BEFORE_USE_DAMAGE_ABILITY:
        case T::ON_BEFORE_DEAL_DAMAGE: return PAYLOAD_ENTITY | PAYLOAD_INTEGER;
        case T::ON_AFTER_DEAL_DAMAGE: return PAYLOAD_ENTITY | PAYLOAD_INTEGER | PAYLOAD_AILMENT;
        case T::ON_CRITICAL_ATTACK:
        case T::ON_EVADE_ATTACK:
        case T::ON_BEFORE_USE_HEAL_ABILITY: return PAYLOAD_ENTITY;
        case T::ON_INITIAL_STATE_LOAD:
        case T::ON_AFTER_KILL_ENEMY:
        case T::ON_FRIENDLY_DEATH:
        case T::ON_BOSS_SPAWN:
        case T::ON_BOSS_TRANSITION: return PAYLOAD_TEAM;
        // Never raised: whatever is linked there never runs.
        case T::ON_ENEMY_DEATH: return PAYLOAD_ENTITY | PAYLOAD_INTEGER | PAYLOAD_AILMENT | PAYLOAD_TEAM;
        // A trigger not listed above promises nothing, so a kind that reads a payload field there
        // is rejected.
        default: return 0;
    }
}

// The answer depends on the trigger too, because one kind can be linked to several: KINGLY_SHIELD
// needs the side list except at ON_AFTER_TOOK_DAMAGE, where it reads nothing.
unsigned PayloadReadBy(PassiveTypes kind, PassiveCriticalPointTriggers trigger) {
    switch (kind) {
        case K::CRITICAL_FRONTLINER:
        case K::FURIOUS_FRONTLINER:
        case K::HEALING_BACKLINER:
        case K::EVASIVE_BACKLINER:
        case K::ADJACENT_BLAZE:
        case K::ADJACENT_TAUNT:
        case K::FRONTLINE_SNIPER: return PAYLOAD_TEAM;
        case K::STORM_REGENT: return trigger == T::ON_BOSS_TRANSITION ? 0 : PAYLOAD_TEAM;
        case K::KINGLY_SHIELD: return trigger == T::ON_AFTER_TOOK_DAMAGE ? 0 : PAYLOAD_TEAM;
        case K::HYPOTHERMIA:
        case K::BLOODSEEKER:
        case K::ROBIN_HOOD:
        case K::EARTHEN_WARD: return PAYLOAD_ENTITY;
        case K::TOXIC_TORCH: return trigger == T::ON_BEFORE_DEAL_DAMAGE ? PAYLOAD_ENTITY : 0;
        case K::ROT_INCARNATE: return PAYLOAD_ENTITY | PAYLOAD_INTEGER;
        case K::ROTTING: return trigger == T::ON_AFTER_ABILITY_USED ? 0 : PAYLOAD_ENTITY | PAYLOAD_INTEGER;
        case K::BREAK_DOWN: return trigger == T::ON_AFTER_DEAL_DAMAGE ? PAYLOAD_INTEGER : 0;
        case K::SWEET_VICTORY: return trigger == T::ON_AFTER_KILL_ENEMY ? PAYLOAD_TEAM : 0;
        case K::STEAL_AGONY:
        case K::CHAINSPELL: return PAYLOAD_INTEGER;
        // A new kind whose callback reads the payload must get a case above; otherwise it lands
        // here and the load check lets every trigger through.
        default: return 0;
    }
}

PassiveContent* PassiveContent::Shared() { return Beside(std::filesystem::path(engine::Application::contentPath()) / "passives"); }

// A file path is first reduced to its folder, then the sibling is taken: both "content/trees" and
// "content/trees/a.json" lead to "content/passives". The error_code overload makes a path that
// does not exist count as a file instead of throwing.
PassiveContent* PassiveContent::Beside(const std::filesystem::path& dataFileOrFolder) {
    std::error_code ec;
    std::filesystem::path folder = dataFileOrFolder.lexically_normal();
    if (!std::filesystem::is_directory(folder, ec)) folder = folder.parent_path();
    const std::filesystem::path passives = (folder.parent_path() / "passives").lexically_normal();
    // The normalised path is the key, so different spellings of one folder share a slot. The map
    // is static, so the sets live until the program ends.
    static std::map<std::string, std::unique_ptr<PassiveContent>> shared;
    return engine::KeepGoodLoad(shared[passives.string()], [&passives](engine::LoadResult& result) { return LoadFrom(passives, result); });
}

Passives* PassiveContent::Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::unique_ptr<PassiveContent> PassiveContent::LoadFrom(const std::filesystem::path& fileOrFolder, engine::LoadResult& result) {
    auto content = std::make_unique<PassiveContent>();
    result = engine::ReadRecordFiles(fileOrFolder, "passive", [&](engine::RecordPlace& at, json& doc) {
        // Cleared for each file, so an error before its first record is not blamed on an id read
        // earlier.
        at.recordId.clear();
        // A file without "passives" yields an empty array and adds nothing.
        for (const json& p : doc.value("passives", json::array())) {
            at.recordId = p.value("id", "");
            // byId_ spans every file of this load, so an id must be unique across the whole
            // folder.
            if (at.recordId.empty() || content->byId_.count(at.recordId)) throw std::runtime_error("a passive needs an id of its own");
            auto passive = std::make_unique<Passives>();
            passive->id = at.recordId;
            passive->passiveType = ByName<PassiveTypes>(KIND_NAMES, p.at("kind").get<std::string>(), "passive kind");
            for (const json& t : p.at("triggers"))
                passive->CriticalPoints.push_back(ByName<PassiveCriticalPointTriggers>(TRIGGER_NAMES, t.get<std::string>(), "trigger"));
            engine::ReadField(p, "name", passive->PassiveName);
            engine::ReadField(p, "description", passive->PassiveDescription);
            engine::ReadField(p, "startingCharges", passive->StartingChargesOrStacks);
            for (PassiveCriticalPointTriggers t : passive->CriticalPoints) {
                // The bits left are those read but not supplied. ROT_INCARNATE reads entity and
                // number (3) and ON_CRITICAL_ATTACK supplies only the entity (1), so 2 remains and
                // the load fails; at ON_BEFORE_DEAL_DAMAGE nothing remains.
                const unsigned missing = PayloadReadBy(passive->passiveType, t) & ~PayloadSuppliedBy(t);
                if (missing)
                    throw std::runtime_error(std::string(PassiveTypeName(passive->passiveType)) + " cannot fire at " + PassiveTriggerName(t) +
                                             ": that trigger does not hand over what it reads");
            }
            // The pointer is taken before the move, which empties `passive`. It stays valid as the
            // vector grows, because only the owning pointers are relocated.
            content->byId_[at.recordId] = passive.get();
            content->passives_.push_back(std::move(passive));
        }
    });
    // One bad record discards the whole set; no partly filled content is returned.
    if (!result) return nullptr;
    return content;
}

}  // namespace game
