/*
 * Converts the best-score record to and from JSON, for both the ordered and the plain nlohmann
 * type. The four public functions at the end forward to the Write and ReadAll templates, which
 * handle the top-level fields and pass each course to CourseToJson or CourseFromJson. Member names
 * are spelled out separately on the writing and the reading side, so a rename must be made in both
 * or the saved value is no longer found.
 */
#include "game/courses/AllCourseBestScores.h"

#include <nlohmann/json.hpp>

#include "game/persistence/JsonRecord.h"

namespace game {

SAVE_RECORD_JSON(HoleBestScore, bestScore, parStatusFlag)
SAVE_RECORD_JSON(CourseDifficultyBestScores, HoleInfo, hasBeatenCourse, hasParedEveryHole,
                 hasUnderParedEveryHoleSuccessively, hasBeatenHole9, highestSuccessivePar, bestSuccessivePar,
                 bestOverallPar)

namespace {

template <class J> J CourseToJson(const CourseBestScores& c) {
    J out = J::object();
    J lore = J::array();
    for (const auto& boss : c.LoreSpeechCompletion) {
        J entry = J::object();
        entry["TextCompletion"] = boss.TextCompletion;
        lore.push_back(std::move(entry));
    }
    out["LoreSpeechCompletion"] = std::move(lore);
    J difficulties = J::array();
    // Each difficulty is converted through its own record conversion, the counterpart of the
    // get_to call in CourseFromJson.
    for (const auto& d : c.CourseDifficultyScores) difficulties.push_back(J(d));
    out["CourseDifficultyScores"] = std::move(difficulties);
    return out;
}

template <class J> CourseBestScores CourseFromJson(const J& j) {
    RequireSaveRecordObject(j);
    // Starts from a default course, and stored rows are laid over it by position. Rows beyond the
    // default sizes are ignored, and slots without a stored row keep their defaults.
    CourseBestScores c;
    if (auto it = j.find("LoreSpeechCompletion"); it != j.end() && it->is_array())
        for (size_t i = 0; i < c.LoreSpeechCompletion.size() && i < it->size(); ++i) {
            const J& entry = (*it)[i];
            // An entry that is no object is passed over but still uses up its index, so later
            // entries stay with their own boss.
            if (!entry.is_object()) continue;
            SaveRecordRead(entry, "TextCompletion", c.LoreSpeechCompletion[i].TextCompletion);
        }
    if (auto it = j.find("CourseDifficultyScores"); it != j.end() && it->is_array())
        for (size_t i = 0; i < c.CourseDifficultyScores.size() && i < it->size(); ++i)
            (*it)[i].get_to(c.CourseDifficultyScores[i]);
    // A row list of another length would index past the 18 holes of the course data.
    for (auto& d : c.CourseDifficultyScores) d.HoleInfo.resize(HOLES_PER_COURSE);
    return c;
}

template <class J> void Write(J& j, const AllCourseBestScores& d) {
    j = J::object();
    J courses = J::array();
    for (const auto& c : d.AllCourseInfo) courses.push_back(CourseToJson<J>(c));
    j["AllCourseInfo"] = std::move(courses);
    j["currentHighestCourseUnlocked"] = d.currentHighestCourseUnlocked;
    j["hasBeatenAllCourses"] = d.hasBeatenAllCourses;
    j["skipFront9"] = d.skipFront9;
    j["isHardcore"] = d.isHardcore;
    // Saved as its number, so the values of TypeOfPlay must stay stable for old saves to keep
    // their meaning.
    j["sessionType"] = static_cast<int>(d.sessionType);
    j["courseIdx"] = d.courseIdx;
    j["appliedRunStamp"] = d.appliedRunStamp;
}

template <class J> void ReadAll(const J& j, AllCourseBestScores& d) {
    RequireSaveRecordObject(j);
    // Everything is read into a fresh record and moved to `d` at the end. Fields absent from the
    // JSON therefore get defaults, not the old contents of `d`, and an exception on the way leaves
    // `d` unchanged.
    AllCourseBestScores fresh;
    if (auto it = j.find("AllCourseInfo"); it != j.end() && it->is_array())
        for (const auto& c : *it) fresh.AllCourseInfo.push_back(CourseFromJson(c));
    SaveRecordRead(j, "currentHighestCourseUnlocked", fresh.currentHighestCourseUnlocked);
    SaveRecordRead(j, "hasBeatenAllCourses", fresh.hasBeatenAllCourses);
    SaveRecordRead(j, "skipFront9", fresh.skipFront9);
    SaveRecordRead(j, "isHardcore", fresh.isHardcore);
    if (auto it = j.find("sessionType"); it != j.end() && it->is_number_integer())
        fresh.sessionType = engine::JsonNumber<TypeOfPlay>(*it, "sessionType");
    SaveRecordRead(j, "courseIdx", fresh.courseIdx);
    SaveRecordRead(j, "appliedRunStamp", fresh.appliedRunStamp);
    d = std::move(fresh);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const AllCourseBestScores& d) { Write(j, d); }
void to_json(nlohmann::json& j, const AllCourseBestScores& d) { Write(j, d); }
void from_json(const nlohmann::ordered_json& j, AllCourseBestScores& d) { ReadAll(j, d); }
void from_json(const nlohmann::json& j, AllCourseBestScores& d) { ReadAll(j, d); }

}  // namespace game
