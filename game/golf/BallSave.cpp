/*
 * Converts the ball's saved state and a separate score record to and from JSON. One pair of
 * templates does the work for both the sorted and the insertion-ordered JSON types, and the
 * overloads near the end forward to it. The score record has its own text format and reports bad
 * input by returning false.
 */
#include "game/golf/BallSave.h"

#include <nlohmann/json.hpp>

#include "game/persistence/JsonRecord.h"

namespace game {

namespace {

// Starts from a fresh object, so earlier content of j is dropped. With ordered_json the order of
// these assignments is the key order in the output; plain json sorts its keys instead. A key
// renamed here must be renamed in ReadAll as well.
template <class J> void Write(J& j, const BallSave& s) {
    j = J::object();
    j["ballPosX"] = s.ballPosX;
    j["ballPosY"] = s.ballPosY;
    j["ballPosZ"] = s.ballPosZ;
    j["ballDirX"] = s.ballDirX;
    j["ballDirY"] = s.ballDirY;
    j["ballDirZ"] = s.ballDirZ;
    j["ballVelX"] = s.ballVelX;
    j["ballVelY"] = s.ballVelY;
    j["ballVelZ"] = s.ballVelZ;
    j["ballAngVelX"] = s.ballAngVelX;
    j["ballAngVelY"] = s.ballAngVelY;
    j["ballAngVelZ"] = s.ballAngVelZ;
    j["ballLastValidPosX"] = s.ballLastValidPosX;
    j["ballLastValidPosY"] = s.ballLastValidPosY;
    j["ballLastValidPosZ"] = s.ballLastValidPosZ;
    j["ballStartPosX"] = s.ballStartPosX;
    j["ballStartPosY"] = s.ballStartPosY;
    j["ballStartPosZ"] = s.ballStartPosZ;
    j["shotCount"] = s.shotCount;
    j["abilityActiveHole"] = s.abilityActiveHole;
    j["moved"] = s.moved;
    j["autoCamera"] = s.autoCamera;
    j["abilityCombatDisable"] = s.abilityCombatDisable;
    j["trapBall"] = s.trapBall;
    j["canLook"] = s.canLook;
    j["trackLastPosition"] = s.trackLastPosition;
    j["finishedHole"] = s.finishedHole;
    j["continueSlow"] = s.continueSlow;
    j["collisionCount"] = s.collisionCount;
    j["slowDist"] = s.slowDist;
    j["combatEnabled"] = s.combatEnabled;
    j["ballAbilityReady"] = s.ballAbilityReady;
    j["golfStatusFlag"] = s.golfStatusFlag;
    j["ballAbilityActive"] = s.ballAbilityActive;
}

template <class J, class T> void Read(const J& j, const char* key, T& field) { SaveRecordRead(j, key, field); }

// Anything but an object leaves s untouched. The fields moved, finishedHole, continueSlow,
// collisionCount, slowDist and combatEnabled are written but not read back, so after a load they
// keep the values s already had.
template <class J> void ReadAll(const J& j, BallSave& s) {
    if (!j.is_object()) return;
    Read(j, "ballPosX", s.ballPosX);
    Read(j, "ballPosY", s.ballPosY);
    Read(j, "ballPosZ", s.ballPosZ);
    Read(j, "ballDirX", s.ballDirX);
    Read(j, "ballDirY", s.ballDirY);
    Read(j, "ballDirZ", s.ballDirZ);
    Read(j, "ballVelX", s.ballVelX);
    Read(j, "ballVelY", s.ballVelY);
    Read(j, "ballVelZ", s.ballVelZ);
    Read(j, "ballAngVelX", s.ballAngVelX);
    Read(j, "ballAngVelY", s.ballAngVelY);
    Read(j, "ballAngVelZ", s.ballAngVelZ);
    Read(j, "ballLastValidPosX", s.ballLastValidPosX);
    Read(j, "ballLastValidPosY", s.ballLastValidPosY);
    Read(j, "ballLastValidPosZ", s.ballLastValidPosZ);
    Read(j, "ballStartPosX", s.ballStartPosX);
    Read(j, "ballStartPosY", s.ballStartPosY);
    Read(j, "ballStartPosZ", s.ballStartPosZ);
    Read(j, "shotCount", s.shotCount);
    Read(j, "abilityActiveHole", s.abilityActiveHole);
    Read(j, "autoCamera", s.autoCamera);
    Read(j, "abilityCombatDisable", s.abilityCombatDisable);
    Read(j, "trapBall", s.trapBall);
    Read(j, "canLook", s.canLook);
    Read(j, "trackLastPosition", s.trackLastPosition);
    Read(j, "ballAbilityReady", s.ballAbilityReady);
    Read(j, "golfStatusFlag", s.golfStatusFlag);
    Read(j, "ballAbilityActive", s.ballAbilityActive);
}

}  // namespace

// The JSON library finds these overloads by argument lookup, so they must stay in BallSave's
// namespace. Both versions are needed because json and ordered_json are distinct types.
void to_json(nlohmann::ordered_json& j, const BallSave& s) { Write(j, s); }
void to_json(nlohmann::json& j, const BallSave& s) { Write(j, s); }
void from_json(const nlohmann::json& j, BallSave& s) { ReadAll(j, s); }
void from_json(const nlohmann::ordered_json& j, BallSave& s) { ReadAll(j, s); }

std::string BallScriptable::ToJson() const {
    nlohmann::ordered_json j;
    j["score"] = score;
    return j.dump();
}

bool BallScriptable::FromJson(const std::string& text, BallScriptable& out) {
    // The false argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is rejected by the next check.
    auto j = nlohmann::json::parse(text, nullptr, false);
    // The order matters: contains comes before the index, which would insert a null for an absent
    // key. The integer test turns away 3.5, "3" and true.
    if (j.is_discarded() || !j.is_object() || !j.contains("score") || !j["score"].is_number_integer()) return false;
    try {
        // The assignment happens after the conversion has succeeded, so out keeps its old score
        // whenever this returns false.
        out.score = engine::JsonNumber<decltype(out.score)>(j["score"], "score");
    } catch (const engine::JsonFieldError&) {
        return false;
    }
    return true;
}

}  // namespace game
