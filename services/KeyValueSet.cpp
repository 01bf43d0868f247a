/*
 * Turns a key-value set into JSON text and back, and wraps that text in Base64 for the saved game.
 * Set stamps a value with its merge rule and time, Serialize writes these next to the value, and
 * ParseChecked reads them back under the new or old member names. Parse stands in front of
 * ParseChecked and turns exceptions into an empty result, so callers handle one kind of failure.
 */
#include "services/KeyValueSet.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include "services/ServiceFiles.h"

namespace services {

namespace {

constexpr uint64_t kTicksAtUnixEpoch = 621355968000000000ULL;
constexpr uint64_t kUtcKindBits = 1ULL << 62;
// The user-identifier key is the one kept by the highest value; every other key keeps the latest.
constexpr const char* kHighestKey = "userID";

// The new name wins when both are present. The pointer refers into `j` and is valid only as long
// as `j` is.
const nlohmann::json* Member(const nlohmann::json& j, const char* name, const char* oldName) {
    if (auto it = j.find(name); it != j.end()) return &*it;
    if (auto it = j.find(oldName); it != j.end()) return &*it;
    return nullptr;
}

}  // namespace

uint64_t KeyValueSet::NowTicks() {
    // One millisecond is 10000 ticks, so 1000 ms after the epoch gives 621355968010000000. That
    // lies below bit 62, so the kind can be set with OR without touching the ticks.
    return (kTicksAtUnixEpoch + static_cast<uint64_t>(UnixMillisNow()) * 10000ULL) | kUtcKindBits;
}

void KeyValueSet::Set(const std::string& key, const std::string& value) {
    auto& item = items[key];
    item.value = value;
    item.mergeRule = key == kHighestKey ? MergeRule::HIGHEST : MergeRule::LATEST;
    item.changeTime = std::to_string(NowTicks());
}

std::string KeyValueSet::Get(const std::string& key) const {
    auto it = items.find(key);
    return it == items.end() ? std::string() : it->second.value;
}

std::string KeyValueSet::Serialize() const {
    nlohmann::json i = nlohmann::json::object();
    for (auto& [key, item] : items)
        i[key] = {{"v", item.value},
                  {"m", {{"d", item.dataType}, {"p", static_cast<int>(item.mergeRule)}, {"t", item.changeTime}}}};
    // dump() throws on text that is not valid UTF-8, so keys and values must be.
    return nlohmann::json{{"i", i}, {"c", nlohmann::json::object()}}.dump();
}

std::optional<KeyValueSet> KeyValueSet::Parse(const std::string& json) {
    try {
        return ParseChecked(json);
    } catch (const std::exception&) {
        return std::nullopt;  // a number that does not fit its member
    }
}

std::optional<KeyValueSet> KeyValueSet::ParseChecked(const std::string& json) {
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const nlohmann::json* i = Member(j, "i", "SIs");
    if (!i || !i->is_object()) return std::nullopt;
    KeyValueSet set;
    for (auto& [key, entry] : i->items()) {
        if (!entry.is_object()) return std::nullopt;
        KeyValueItem item;
        const nlohmann::json* v = Member(entry, "v", "_vs");
        // A missing or non-text value leaves the default, while an entry that is not an object
        // rejects the whole set.
        if (v && v->is_string()) item.value = v->get<std::string>();
        if (const nlohmann::json* m = Member(entry, "m", "_md"); m && m->is_object()) {
            if (auto* d = Member(*m, "d", "dT"); d && d->is_number_integer()) item.dataType = engine::JsonNumber<int>(*d, "d");
            if (auto* p = Member(*m, "p", "pT"); p && p->is_number_integer())
                item.mergeRule = engine::JsonNumber<int>(*p, "p") == 1 ? MergeRule::HIGHEST : MergeRule::LATEST;
            if (auto* t = Member(*m, "t", "tS")) {
                if (t->is_string()) item.changeTime = t->get<std::string>();
                else if (t->is_number_unsigned()) item.changeTime = std::to_string(t->get<uint64_t>());
            }
        }
        set.items[key] = std::move(item);
    }
    return set;
}

std::string KeyValueSet::ToSavedGameBytes() const { return Base64Encode(Serialize()); }

std::optional<KeyValueSet> KeyValueSet::FromSavedGameBytes(const std::string& bytes) {
    // Base64 has no braces, so encoded bytes fail this first parse and go on to decoding.
    if (auto set = Parse(bytes)) return set;
    auto text = Base64Decode(bytes);
    if (!text) return std::nullopt;
    return Parse(*text);
}

}  // namespace services
