/*
 * Keeps the player's course records, moves them in and out of the saves, and merges finished runs
 * into them. Loading spreads a saved record over the fields here and the entries of
 * ListOfAllCourses, and saving gathers the same state again, so both directions must cover the
 * same fields. SetNewCourseScore first merges a run's hole rows into the course details and then
 * hands the totals to RewardPlayer, which settles records, first-time rewards and course unlocks.
 * Details are found by course index and difficulty, 0 for normal and 1 for hardcore.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/live/TownOverlayManager.h"
#include "game/persistence/CloudSaveStore.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

namespace {

using File = SaveLoadFileNames;

// One set flag is enough. An entry without any makes SetNewCourseScore keep what the course
// already has stored.
bool HasAnyFlag(const LoreSpeechBubbleCompletion& lore) {
    for (bool b : lore.TextCompletion)
        if (b) return true;
    return false;
}

}  // namespace

// Returns a pointer into the live course entry, so a write through it changes the record that is
// saved later, even though the method is const. An index out of range or an empty slot gives null,
// which callers must test for. Difficulty 0 picks entry 0 and any other value picks entry 1.
CourseDetails* CourseSelectionScript::DetailsOf(int course, int difficulty) const {
    if (course < 0 || static_cast<size_t>(course) >= ListOfAllCourses.size() || !ListOfAllCourses[static_cast<size_t>(course)])
        return nullptr;
    return &ListOfAllCourses[static_cast<size_t>(course)]->CourseDifficultyInfo[difficulty == 0 ? 0 : 1];
}

CourseDetails* CourseSelectionScript::ShownDetails() const { return DetailsOf(currentCourseIndex, currentDifficultyIndex); }

// A course that has no details counts as not under par. The energy check and the price on the
// selection screen both depend on this answer.
bool CourseSelectionScript::UnderParredCurrentCourse() const {
    const CourseDetails* d = ShownDetails();
    return d && d->hasParedEveryHole;
}

// A missing score record becomes a default one, while a missing run stays empty, because
// LoadTempData reads that emptiness as "no run in progress".
void CourseSelectionScript::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file == File::COURSE_SAVE_DATA)
        LoadCourseData(SaveLoad<AllCourseBestScores>::Load(folder, file).value_or(AllCourseBestScores{}));
    else if (file == File::COURSE_SAVE_TEMP)
        LoadTempData(SaveLoad<CourseTEMPData>::Load(folder, file));
}

void CourseSelectionScript::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    if (file == File::COURSE_SAVE_DATA) {
        if (isCloudSave) {
            // With no cloud store installed the cloud save is skipped; it does not fall back to
            // the local file.
            if (CloudSaveStore* cloud = CloudSaveStore::Installed())
                cloud->SetString("COURSE_SAVE_DATA", SaveLoad<AllCourseBestScores>::SaveToCloud(SaveCourseData()));
        } else {
            SaveLoad<AllCourseBestScores>::Save(SaveCourseData(), folder, file);
        }
    } else if (file == File::COURSE_SAVE_TEMP && !newGolfSession && playChosen && !isCloudSave) {
        // Reached once LoadCourse has cleared newGolfSession and set playChosen. Without the
        // playChosen test, merely browsing courses with a run loaded would overwrite that run's
        // record with a fresh one from SaveTempData.
        SaveLoad<CourseTEMPData>::Save(SaveTempData(), folder, file);
    }
}

// Serializes the state held in memory, not the file on disk. The run is included only when one
// exists; any other file gives nothing.
std::optional<ByteBuffer> CourseSelectionScript::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file == File::COURSE_SAVE_DATA) return SaveLoad<AllCourseBestScores>::ConfigureBugReportData(SaveCourseData());
    if (file == File::COURSE_SAVE_TEMP && !newGolfSession) return SaveLoad<CourseTEMPData>::ConfigureBugReportData(SaveTempData());
    return std::nullopt;
}

void CourseSelectionScript::PrintCurrentSaveData() {
    SaveLoad<AllCourseBestScores>::PrintEncryptedData(SaveCourseData());
    SaveLoad<CourseTEMPData>::PrintEncryptedData(SaveTempData());
}

void CourseSelectionScript::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file == File::COURSE_SAVE_DATA)
        LoadCourseData(SaveLoad<AllCourseBestScores>::LoadTutorialData(data).value_or(AllCourseBestScores{}));
    else if (file == File::COURSE_SAVE_TEMP)
        LoadTempData(SaveLoad<CourseTEMPData>::LoadTutorialData(data));
}

// Applies a score record to the fields and to the course list. The record is matched to the list
// by position, so reordering ListOfAllCourses would give scores to the wrong course.
void CourseSelectionScript::LoadCourseData(const AllCourseBestScores& loaded) {
    // A copy, because the list of courses may have to grow below while the caller's record stays
    // as it is.
    AllCourseBestScores data = loaded;
    hasBeatenAllCourses = data.hasBeatenAllCourses;
    currentMaxCourseUnlocked = data.currentHighestCourseUnlocked;
    isHardcore = data.isHardcore;
    currentDifficultyIndex = isHardcore ? 1 : 0;
    shouldSkipFront9 = data.skipFront9;
    sessionType = data.sessionType;
    currentCourseIndex = data.courseIdx;
    appliedRunStamp = data.appliedRunStamp;
    if (ListOfAllCourses.size() > data.AllCourseInfo.size()) {
        // An update added courses: a player who had finished them all may go on to the next.
        if (hasBeatenAllCourses) {
            // With three courses finished the highest unlocked index is 2; when a fourth is listed
            // it becomes 3 and the new course is open. The flag is cleared because a course is now
            // left to beat.
            hasBeatenAllCourses = false;
            ++currentMaxCourseUnlocked;
        }
        // New courses get default rows, so the loop below can index a row for each listed course.
        data.AllCourseInfo.resize(ListOfAllCourses.size());
    }
    const int last = static_cast<int>(ListOfAllCourses.size()) - 1;
    // A stored index outside the list falls back to the first course. With an empty list last is
    // -1 and the index also ends at 0, so readers still need their own range check.
    if (currentCourseIndex < 0 || currentCourseIndex > last) currentCourseIndex = 0;
    for (size_t c = 0; c < ListOfAllCourses.size(); ++c) {
        Courses* course = ListOfAllCourses[c];
        if (!course) continue;
        course->LoreSpeechCompletion = data.AllCourseInfo[c].LoreSpeechCompletion;
        for (int d = 0; d < 2; ++d) {
            const CourseDifficultyBestScores& s = data.AllCourseInfo[c].CourseDifficultyScores[d];
            CourseDetails& details = course->CourseDifficultyInfo[d];
            details.hasBeatenCourse = s.hasBeatenCourse;
            details.hasParedEveryHole = s.hasParedEveryHole;
            details.highestSuccessiveParStreak = s.highestSuccessivePar;
            details.bestParSingleRun = s.bestSuccessivePar;
            details.bestPar = s.bestOverallPar;
            details.hasBeatenHole9 = s.hasBeatenHole9;
            details.hasUnderParredEveryHoleSuccessively = s.hasUnderParedEveryHoleSuccessively;
            for (int h = 0; h < HOLES_PER_COURSE; ++h) {
                details.CourseHoles[h].bestScore = s.HoleInfo[h].bestScore;
                details.CourseHoles[h].parStatusFlag = s.HoleInfo[h].parStatusFlag;
            }
        }
    }
    // Told last, when the unlock level has had its correction for added courses.
    if (onCourseUnlocksLoaded) onCourseUnlocksLoaded(currentMaxCourseUnlocked);
}

// The counterpart of LoadCourseData; the rows are written in list order because loading finds them
// again by position.
AllCourseBestScores CourseSelectionScript::SaveCourseData() const {
    AllCourseBestScores data;
    data.currentHighestCourseUnlocked = currentMaxCourseUnlocked;
    data.hasBeatenAllCourses = hasBeatenAllCourses;
    data.skipFront9 = shouldSkipFront9;
    data.isHardcore = isHardcore;
    data.sessionType = sessionType;
    data.courseIdx = currentCourseIndex;
    data.appliedRunStamp = appliedRunStamp;
    for (const Courses* course : ListOfAllCourses) {
        // An empty slot still gets a default row. Skipping it would move each later course's
        // scores one place down.
        game::CourseBestScores c;
        if (course) {
            c.LoreSpeechCompletion = course->LoreSpeechCompletion;
            for (int d = 0; d < 2; ++d) {
                const CourseDetails& details = course->CourseDifficultyInfo[d];
                CourseDifficultyBestScores& s = c.CourseDifficultyScores[d];
                s.hasBeatenCourse = details.hasBeatenCourse;
                s.hasParedEveryHole = details.hasParedEveryHole;
                s.hasUnderParedEveryHoleSuccessively = details.hasUnderParredEveryHoleSuccessively;
                s.hasBeatenHole9 = details.hasBeatenHole9;
                s.highestSuccessivePar = details.highestSuccessiveParStreak;
                s.bestSuccessivePar = details.bestParSingleRun;
                s.bestOverallPar = details.bestPar;
                for (int h = 0; h < HOLES_PER_COURSE; ++h)
                    s.HoleInfo[h] = HoleBestScore(details.CourseHoles[h].bestScore, details.CourseHoles[h].parStatusFlag);
            }
        }
        data.AllCourseInfo.push_back(std::move(c));
    }
    return data;
}

// An empty value marks a new session and leaves the selection as it was. Otherwise the run's
// choices replace the current ones, and they must be set before UpdateCourseButton redraws the
// screen from them.
void CourseSelectionScript::LoadTempData(const std::optional<CourseTEMPData>& data) {
    newGolfSession = !data.has_value();
    if (!data) return;
    isHardcore = data->isHardcore;
    currentDifficultyIndex = isHardcore ? 1 : 0;
    sessionType = data->sessionType;
    shouldSkipFront9 = data->skipFrontNine;
    // An index outside the list is ignored and the course already selected stays.
    if (data->activeCourse >= 0 && static_cast<size_t>(data->activeCourse) < ListOfAllCourses.size())
        currentCourseIndex = data->activeCourse;
    UpdateCourseButton();
}

// Describes a run from the choices on the selection screen. Hole results are not set here;
// CourseScript::SaveTempCourseData supplies one row per hole once the run is being played.
CourseTEMPData CourseSelectionScript::SaveTempData() const {
    CourseTEMPData run;
    run.activeCourse = currentCourseIndex;
    run.isHardcore = isHardcore;
    run.sessionType = sessionType;
    run.skipFrontNine = shouldSkipFront9;
    // The run takes along the lore already read, so SetNewCourseScore can later merge the entries
    // back into the course.
    if (currentCourseIndex >= 0 && static_cast<size_t>(currentCourseIndex) < ListOfAllCourses.size() &&
        ListOfAllCourses[static_cast<size_t>(currentCourseIndex)])
        run.LoreSpeechCompletion = ListOfAllCourses[static_cast<size_t>(currentCourseIndex)]->LoreSpeechCompletion;
    if (serializeBallAbilityData) run.BallAbilityData = serializeBallAbilityData();
    // The run keeps the day's bonuses it started with; offline there are none to copy.
    if (TownOverlayManager::HasInstance())
        if (const auto& today = TownOverlayManager::Instance()->GetDailyEvents()) run.DailyBonuses = *today;
    return run;
}

// Merges a finished run into the stored scores and returns what the result screen shows. The run
// is taken by value because its hole list may be lengthened here. An unknown course is logged and
// gives an empty result, with nothing changed.
AfterActionDisplayCourseData CourseSelectionScript::SetNewCourseScore(int courseIndex, bool hardcore, CourseTEMPData run) {
    const int d = hardcore ? 1 : 0;
    CourseDetails* details = DetailsOf(courseIndex, d);
    if (!details) {
        engine::Debug::LogError("Error: no course " + std::to_string(courseIndex) + " to merge a finished run into");
        return {};
    }
    // A record cut short (a run ended before the golf scene wrote its rows) counts its missing
    // holes as unplayed rather than reading past the list.
    if (run.courseTempHoleData.size() < HOLES_PER_COURSE) run.courseTempHoleData.resize(HOLES_PER_COURSE);
    // A score of -1 means not played, so the last hole of the front nine having any other score
    // shows that the nine was finished.
    const bool beatenNine = run.courseTempHoleData[HOLES_PER_NINE - 1].currentScore != -1;
    Courses* course = ListOfAllCourses[static_cast<size_t>(courseIndex)];
    // An entry is replaced as a whole, and only if the run has at least one flag set in it; an
    // untouched entry cannot wipe out stored progress.
    for (size_t b = 0; b < course->LoreSpeechCompletion.size(); ++b)
        if (HasAnyFlag(run.LoreSpeechCompletion[b])) course->LoreSpeechCompletion[b] = run.LoreSpeechCompletion[b];

    bool underParedAllHoles = true, everyHoleUnderPar = true, streakOpen = true;
    bool completedAllHoles = true, completedAllHolesSuccessive = true;
    int maxSuccessivePar = 1, holeInOnes = 0, underPars = 0, newOverallPar = 0, newSuccessivePar = 0, prevScore = 0;
    std::vector<bool> better;
    std::vector<int> pars;
    for (int h = 0; h < HOLES_PER_COURSE; ++h) {
        HoleData& hole = details->CourseHoles[h];
        const int s = run.courseTempHoleData[h].currentScore;
        const int f = run.courseTempHoleData[h].currentParStatusFlag;
        pars.push_back(hole.holePar);
        // Lower is better and -1 means no score. A run score of 3 beats a stored 4, a 7 beats a
        // stored -1, and a 4 against a stored 4 is no improvement.
        const bool isBetter = s != -1 && (s < hole.bestScore || hole.bestScore == -1);
        better.push_back(isBetter);
        // Tested before the merge below, so a hole passes when either the stored flag or this
        // run's flag is 1. One hole with neither settles it for the course.
        if (f != 1 && hole.parStatusFlag != 1) everyHoleUnderPar = false;
        // A hole goes into one counter, not both: flag 1 with a score of 1 is a hole in one, and
        // flag 1 with a higher score is an under par.
        if (f == 1) (s == 1 ? holeInOnes : underPars) += 1;
        // Score and flag are replaced together so the flag keeps describing the stored score.
        if (isBetter) {
            hole.bestScore = s;
            hole.parStatusFlag = f;
        }
        if (f != 1) underParedAllHoles = false;
        // Works on the merged flags, from the first hole on. The first hole with a flag other than
        // 1 or 2 closes the streak, and good holes after it no longer count.
        if (streakOpen) {
            if (hole.parStatusFlag == 2 || hole.parStatusFlag == 1)
                ++maxSuccessivePar;
            else
                streakOpen = false;
        }
        // The overall total uses the merged record, so its holes may come from several runs.
        if (hole.parStatusFlag != 0)
            newOverallPar += hole.bestScore;
        else
            completedAllHoles = false;
        // The single-run total uses this run's rows alone. If the run covered just the back nine,
        // the front rows with flag 0 make it incomplete, although the merged record above may be
        // complete.
        if (f != 0)
            newSuccessivePar += s;
        else
            completedAllHolesSuccessive = false;
        prevScore += s;
    }
    details->hasParedEveryHole = everyHoleUnderPar;

    static constexpr PlayerProgressDataTypes kScoreCounters[2][3] = {
        {PlayerProgressDataTypes::COURSE_SCORE_0, PlayerProgressDataTypes::COURSE_SCORE_1, PlayerProgressDataTypes::COURSE_SCORE_2},
        {PlayerProgressDataTypes::COURSE_SCORE_0_HC, PlayerProgressDataTypes::COURSE_SCORE_1_HC, PlayerProgressDataTypes::COURSE_SCORE_2_HC}};
    // The counter table has three courses per difficulty; DetailsOf has already turned away
    // negative indices. Until the merged record is complete the counter holds NO_COURSE_SCORE
    // rather than a partial sum.
    if (courseIndex <= 2)
        PlayerProgressData::Instance()->SetIndividualValue(kScoreCounters[d][courseIndex],
                                                           completedAllHoles ? newOverallPar : NO_COURSE_SCORE, false);

    // Called after the loop because it judges the finished totals. The returned result then
    // receives the per-hole lists and the course's display data.
    AfterActionDisplayCourseData result =
        RewardPlayer(maxSuccessivePar, courseIndex, d, completedAllHolesSuccessive, newSuccessivePar, completedAllHoles,
                     newOverallPar, beatenNine, underParedAllHoles);
    result.BetterScore = std::move(better);
    result.CoursePars = std::move(pars);
    result.possiblRewards = details->CourseRewards;
    result.holeInOnesCount = holeInOnes;
    result.underParCount = underPars;
    result.courseSplash = course->CourseSprite;
    result.prevScore = prevScore;
    result.courseName = course->CourseName;
    result.BestScores = details->CourseHoles;
    return result;
}

// Compares the totals with the stored bests and sets the milestone flags. Each "first time" field
// of the result becomes true only when its stored flag changes here, so a repeated run does not
// report the same milestone twice.
AfterActionDisplayCourseData CourseSelectionScript::RewardPlayer(int maxSuccessivePar, int courseIndex, int courseDifficulty,
                                                                 bool completedAllHolesSuccessive, int newSuccessivePar,
                                                                 bool completedAllHoles, int newOverallPar, bool beatenNine,
                                                                 bool underParedAllHoles) {
    AfterActionDisplayCourseData result;
    CourseDetails* details = DetailsOf(courseIndex, courseDifficulty);
    if (!details) return result;
    // The "already" fields are read before the flags change below; read later, a first win would
    // look like an old one.
    result.alreadyBeatCourse = details->hasBeatenCourse;
    result.alreadyUnlokedBack9 = details->hasBeatenHole9;
    result.alreadyUnderparredHoles = details->hasUnderParredEveryHoleSuccessively;
    details->highestSuccessiveParStreak = maxSuccessivePar;
    // An equal total is no improvement: 70 against a stored 70 leaves the record as it is, and 69
    // replaces it.
    if (completedAllHolesSuccessive && newSuccessivePar < details->bestParSingleRun) {
        result.improvedSuccessiveScore = true;
        details->bestParSingleRun = newSuccessivePar;
    }
    result.bestSuccessiveScore = details->bestParSingleRun;
    // Needs all holes under par within this one run, unlike hasParedEveryHole, which may be put
    // together from several runs.
    if (completedAllHolesSuccessive && underParedAllHoles && !details->hasUnderParredEveryHoleSuccessively) {
        result.underParedEveryHole = true;
        details->hasUnderParredEveryHoleSuccessively = true;
    }
    if (completedAllHoles && newOverallPar < details->bestPar) {
        result.improvedOverallScore = true;
        details->bestPar = newOverallPar;
    }
    result.bestOverallPar = details->bestPar;
    // Completion comes from the merged record, so a run over half the course can finish it when
    // earlier runs covered the rest.
    if (completedAllHoles && !details->hasBeatenCourse) {
        result.beatCourse = true;
        details->hasBeatenCourse = true;
        // A first win on normal raises the achievement. The next course is opened by a first win
        // on hardcore, in the branches below.
        if (courseDifficulty == 0) {
            AchievementManager::Instance()->IncreaseAchievementData(PlayerAchievementTypes::I_LIKE_IT_HARD, 0);
        } else if (currentMaxCourseUnlocked >= courseIndex + 1) {
            engine::Debug::Log("They already beat this - just give them items!");
        } else if (courseIndex + 1 < static_cast<int>(ListOfAllCourses.size())) {
            // With three courses and index 1 unlocked, beating course 1 opens index 2. Beating
            // course 2 finds no index 3 and sets hasBeatenAllCourses instead, which LoadCourseData
            // uses when courses are added.
            currentMaxCourseUnlocked = courseIndex + 1;
            hasBeatenAllCourses = false;
        } else {
            hasBeatenAllCourses = true;
        }
    }
    if (beatenNine && !details->hasBeatenHole9) {
        result.beatenHole9 = true;
        details->hasBeatenHole9 = true;
    }
    return result;
}

// An index without a course gives NO_BEST_SCORE, so callers need no range check of their own.
int CourseSelectionScript::GetNormalCourseBestScore(int index) const {
    const CourseDetails* d = DetailsOf(index, 0);
    return d ? d->bestPar : NO_BEST_SCORE;
}

int CourseSelectionScript::GetHardcoreCourseBestScore(int index) const {
    const CourseDetails* d = DetailsOf(index, 1);
    return d ? d->bestPar : NO_BEST_SCORE;
}

// The hue shift applied to the course's pictures while hardcore is chosen. A missing course gives
// the neutral shift.
float CourseSelectionScript::GetHCHSVValue(int courseIdx) const {
    if (courseIdx < 0 || static_cast<size_t>(courseIdx) >= ListOfAllCourses.size() || !ListOfAllCourses[static_cast<size_t>(courseIdx)])
        return NO_HUE_SHIFT;
    return ListOfAllCourses[static_cast<size_t>(courseIdx)]->courseHSVGenericShift.hcGroup.x;
}

}  // namespace game
