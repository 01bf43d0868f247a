/*
 * Converts a party slot's record to and from one flat JSON object. Writing lays the entity's
 * fields and the slot's own four side by side; ReadFriendly separates them again by key, for both
 * JSON flavours.
 */
#include "game/battle/BattleMangerSaveLoad.h"

namespace game {

namespace {

// The keys ReadFriendly keeps out of `entity`. A field added to the writer and the reader belongs
// here too, or it would also land in the entity on load.
constexpr const char* kOwnFields[] = {"caddieCourseIndex", "hiddenId", "battlesSurvived", "canUsePotion"};

}  // namespace

// The entity's fields come first in the stored row; they are carried over as they were read.
void to_json(nlohmann::ordered_json& j, const FriendlySaveLoad& d) {
    j = nlohmann::ordered_json::object();
    if (d.entity.is_object())
        for (auto it = d.entity.begin(); it != d.entity.end(); ++it) j[it.key()] = nlohmann::ordered_json(it.value());
    // Assigned after the entity's keys, so on a name clash the slot's value wins.
    j["caddieCourseIndex"] = d.caddieCourseIndex;
    j["hiddenId"] = d.hiddenId;
    j["battlesSurvived"] = d.battlesSurvived;
    j["canUsePotion"] = d.canUsePotion;
}

void to_json(nlohmann::json& j, const FriendlySaveLoad& d) { j = nlohmann::json(nlohmann::ordered_json(d)); }

template <class J> static void ReadFriendly(const J& j, FriendlySaveLoad& d) {
    RequireSaveRecordObject(j);
    // Filled aside and moved in last, so a throw midway leaves `d` unchanged.
    FriendlySaveLoad fresh;
    SaveRecordRead(j, "caddieCourseIndex", fresh.caddieCourseIndex);
    SaveRecordRead(j, "hiddenId", fresh.hiddenId);
    SaveRecordRead(j, "battlesSurvived", fresh.battlesSurvived);
    SaveRecordRead(j, "canUsePotion", fresh.canUsePotion);
    fresh.entity = nlohmann::ordered_json::object();
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool own = false;
        for (const char* f : kOwnFields) own = own || it.key() == f;
        if (!own) fresh.entity[it.key()] = nlohmann::ordered_json(it.value());
    }
    d = std::move(fresh);
}

void from_json(const nlohmann::ordered_json& j, FriendlySaveLoad& d) { ReadFriendly(j, d); }
void from_json(const nlohmann::json& j, FriendlySaveLoad& d) { ReadFriendly(j, d); }

}  // namespace game
