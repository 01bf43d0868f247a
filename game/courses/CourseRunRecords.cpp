/*
 * Converts the run record to and from JSON for both the sorted and the ordered flavour of the
 * library, using one template per direction. Writing fills a fresh object field by field; reading
 * resets the record first and then overlays whatever the text supplies, so absent or wrongly
 * shaped nested parts leave defaults behind. The four public overloads just pick the flavour.
 */
#include "game/courses/CourseRunRecords.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// The nested records are written as ordered JSON so their fields keep their order at every
// depth, and carried over to the flavour being written.
template <class To, class From> To Carry(const From& j) { return To(j); }

template <class J> J LoreToJson(const std::array<LoreSpeechBubbleCompletion, 2>& lore) {
    // Starts as an explicit array and gets one entry per array slot, even when a slot's completion
    // list is empty.
    J out = J::array();
    for (const auto& boss : lore) {
        J entry = J::object();
        entry["TextCompletion"] = boss.TextCompletion;
        out.push_back(std::move(entry));
    }
    return out;
}

template <class J> void LoreFromJson(const J& j, std::array<LoreSpeechBubbleCompletion, 2>& lore) {
    if (!j.is_array()) return;
    // Stops at the shorter of the two lengths: one stored entry fills slot 0 and leaves slot 1 as
    // it was, and surplus entries are ignored.
    for (size_t i = 0; i < lore.size() && i < j.size(); ++i) {
        const J& entry = j[i];
        if (!entry.is_object()) continue;
        if (auto it = entry.find("TextCompletion"); it != entry.end() && it->is_array())
            lore[i].TextCompletion = it->template get<std::vector<bool>>();
    }
}

template <class J> void Write(J& j, const CourseTEMPData& d) {
    // With ordered JSON the assignments below fix the order of the stored fields; the plain
    // flavour sorts its keys by name.
    j = J::object();
    j["courseTempHoleData"] = d.courseTempHoleData;
    j["activeCourse"] = d.activeCourse;
    j["isHardcore"] = d.isHardcore;
    j["skipFrontNine"] = d.skipFrontNine;
    j["hasTakenShot"] = d.hasTakenShot;
    j["sessionType"] = static_cast<int>(d.sessionType);
    j["DailyBonuses"] = Carry<J>(nlohmann::ordered_json(d.DailyBonuses));
    j["holeObstacle"] = Carry<J>(nlohmann::ordered_json(d.holeObstacle));
    j["LoreSpeechCompletion"] = LoreToJson<J>(d.LoreSpeechCompletion);
    j["BallAbilityData"] = Carry<J>(nlohmann::ordered_json(d.BallAbilityData));
}

template <class J, class T> void Read(const J& j, const char* key, T& field) {
    SaveRecordRead(j, key, field);
}

template <class J> void ReadAll(const J& j, CourseTEMPData& d) {
    // The reset keeps values from an earlier use of d from surviving when a key is absent, and
    // makes a non-object read as a fresh run.
    d = CourseTEMPData{};
    if (!j.is_object()) return;
    Read(j, "courseTempHoleData", d.courseTempHoleData);
    Read(j, "activeCourse", d.activeCourse);
    Read(j, "isHardcore", d.isHardcore);
    Read(j, "skipFrontNine", d.skipFrontNine);
    Read(j, "hasTakenShot", d.hasTakenShot);
    // A missing or non-integer value leaves the default session type in place.
    if (auto it = j.find("sessionType"); it != j.end() && it->is_number_integer())
        d.sessionType = engine::JsonNumber<TypeOfPlay>(*it, "sessionType");
    if (auto it = j.find("DailyBonuses"); it != j.end() && it->is_object())
        Carry<nlohmann::ordered_json>(*it).get_to(d.DailyBonuses);
    if (auto it = j.find("holeObstacle"); it != j.end() && it->is_object())
        Carry<nlohmann::ordered_json>(*it).get_to(d.holeObstacle);
    if (auto it = j.find("LoreSpeechCompletion"); it != j.end()) LoreFromJson(*it, d.LoreSpeechCompletion);
    if (auto it = j.find("BallAbilityData"); it != j.end() && it->is_object())
        Carry<nlohmann::ordered_json>(*it).get_to(d.BallAbilityData);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const CourseTEMPData& d) { Write(j, d); }
void to_json(nlohmann::json& j, const CourseTEMPData& d) { Write(j, d); }
void from_json(const nlohmann::ordered_json& j, CourseTEMPData& d) { ReadAll(j, d); }
void from_json(const nlohmann::json& j, CourseTEMPData& d) { ReadAll(j, d); }

}  // namespace game
