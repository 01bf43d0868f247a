/*
 * Converts a saved game between memory and its JSON text. Writing goes through ToJson and
 * Base64Encode, reading through MetaFromJson and Base64Decode. The metadata keys are spelled out
 * in both directions, so a renamed key must change in both.
 */
#include "services/SavedGameCopy.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "services/ServiceFiles.h"

namespace services {

using nlohmann::json;

namespace {

json ToJson(const SavedGameMetadata& m) {
    return {{"name", m.name},
            {"totalPlayTimeSeconds", m.totalPlayTimeSeconds},
            {"lastModifiedUnixMs", m.lastModifiedUnixMs},
            {"description", m.description},
            {"revision", m.revision},
            {"writerDevice", m.writerDevice}};
}

SavedGameMetadata MetaFromJson(const json& j) {
    SavedGameMetadata m;
    if (!j.is_object()) return m;
    // A member missing from the file takes the fallback given here, so a record without a revision
    // reads as revision 0.
    m.name = engine::JsonMemberOr(j, "name", std::string(kSavedGameName));
    m.totalPlayTimeSeconds = engine::JsonMemberOr(j, "totalPlayTimeSeconds", 0.0);
    m.lastModifiedUnixMs = engine::JsonMemberOr(j, "lastModifiedUnixMs", 0LL);
    m.description = engine::JsonMemberOr(j, "description", std::string());
    m.revision = engine::JsonMemberOr(j, "revision", 0LL);
    m.writerDevice = engine::JsonMemberOr(j, "writerDevice", std::string());
    return m;
}

}  // namespace

// Bytes are kept as Base64 inside the files so any byte string survives the JSON.
std::string SavedGameCopyText(const SavedGameMetadata& meta, const std::optional<std::string>& bytes) {
    json j = {{"metadata", ToJson(meta)}};
    // None leaves the key out, while an empty string writes "", which decodes to empty bytes
    // again. "No bytes" and "zero bytes" therefore stay distinct across a round trip.
    if (bytes) j["bytesBase64"] = Base64Encode(*bytes);
    return j.dump(2);
}

std::optional<SavedGameCopy> ParseSavedGameCopy(const std::string& text, const std::string& file) {
    auto j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("Cloud save: " + file + " is not a saved-game record; it is ignored");
        return std::nullopt;
    }
    // Member reads belong inside this try: the catch turns an exception from them into a warning
    // and none, which keeps the promise that nothing throws.
    try {
        SavedGameCopy copy;
        if (auto it = j.find("bytesBase64"); it != j.end() && it->is_string()) copy.bytes = Base64Decode(it->get<std::string>());
        auto meta = j.find("metadata");
        copy.meta = MetaFromJson(meta == j.end() ? json::object() : *meta);
        return copy;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Cloud save: " + file + " cannot be read: " + e.what() + "; it is ignored");
        return std::nullopt;
    }
}

}  // namespace services
