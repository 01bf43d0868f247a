#pragma once
// Level tables of alterations: one row per level, and one upgrade axis made of rows.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace game {

class AlterationLevel {
public:
    AlterationLevel() = default;
    AlterationLevel(int cost, float eff, float cooldown) : tokenCost(cost), effectiveness(eff), shotCooldown(cooldown) {}
    /// The level-0 view: only an effectiveness, costing nothing.
    explicit AlterationLevel(float eff) : tokenCost(0), effectiveness(eff), shotCooldown(0.0f) {}

    int GetTokenCost() const { return tokenCost; }
    float GetEffectiveness() const { return effectiveness; }
    float GetShotCooldown() const { return shotCooldown; }

    int tokenCost = 0;
    float effectiveness = 0.0f;
    float shotCooldown = 1.0f;
};

class BallAlterationLevel {
public:
    int GetLevelCount() const { return static_cast<int>(alterationLevels.size()); }
    /// The row of a level; a level beyond the rows is a programming fault (asserted by at()).
    const AlterationLevel& GetLevel(int row) const { return alterationLevels.at(static_cast<size_t>(row)); }
    bool IsValuePercent() const { return isPercent; }
    const std::string& GetName() const { return alterationLevelName; }
    const std::string& GetDesc() const { return alterationLevelDesc; }
    const std::string& GetSprite() const { return alterationLevelSprite; }

    std::string alterationLevelSprite;
    std::string alterationLevelName;
    std::string alterationLevelDesc;
    bool isPercent = false;
    std::vector<AlterationLevel> alterationLevels;
};

void from_json(const nlohmann::json& j, AlterationLevel& l);
void from_json(const nlohmann::json& j, BallAlterationLevel& l);

}  // namespace game
