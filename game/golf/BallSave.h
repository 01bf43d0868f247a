#pragma once
// The ball's record inside the golf save, and the payload of "FinishedHole".
#include <limits>
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>

namespace game {

struct BallSave {
    float ballPosX = 0, ballPosY = 0, ballPosZ = 0;
    float ballDirX = 0, ballDirY = 0, ballDirZ = 0;
    float ballVelX = 0, ballVelY = 0, ballVelZ = 0;
    float ballAngVelX = 0, ballAngVelY = 0, ballAngVelZ = 0;
    float ballLastValidPosX = 0, ballLastValidPosY = 0, ballLastValidPosZ = 0;
    float ballStartPosX = 0, ballStartPosY = 0, ballStartPosZ = 0;
    int shotCount = 0;
    std::vector<bool> abilityActiveHole;
    // The next five are kept in the record with their fresh values and never read back.
    bool moved = false;
    bool autoCamera = false;
    bool abilityCombatDisable = false;
    bool trapBall = false;
    bool canLook = false;
    bool trackLastPosition = true;
    bool finishedHole = false;
    bool continueSlow = false;
    int collisionCount = 0;
    float slowDist = std::numeric_limits<float>::max();
    bool combatEnabled = true;
    std::vector<bool> ballAbilityReady;
    int golfStatusFlag = 0;
    std::vector<bool> ballAbilityActive;
};

void to_json(nlohmann::ordered_json& j, const BallSave& s);
void to_json(nlohmann::json& j, const BallSave& s);
/// Missing fields keep their fresh values.
void from_json(const nlohmann::json& j, BallSave& s);
void from_json(const nlohmann::ordered_json& j, BallSave& s);

/// The payload of "FinishedHole": the stroke count when the ball entered the cup.
struct BallScriptable {
    int score = 0;
    std::string ToJson() const;
    /// False for a text that is not this record.
    static bool FromJson(const std::string& text, BallScriptable& out);
};

}  // namespace game
