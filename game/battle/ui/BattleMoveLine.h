#pragma once
// A plain stand-in for the battle log: the last few things that happened, one short line each,
// newest last, so a player can tell what each move did.
#include <deque>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleLogWriter.h"

namespace game {

class BattleMoveLine : public engine::Component, public BattleLogWriter {
public:
    static constexpr size_t LINES_SHOWN = 4;

    engine::Ref<engine::Text> LineText;
    /// The lines shown, oldest first.
    const std::deque<std::string>& Lines() const { return lines_; }
    void Clear();

    void EntityDamageAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                             const std::string& baseDamage, const std::string& bonusDamage, bool critical, const std::string& ailmentLabel,
                             const std::string& ailmentDamage) override;
    void EntityDebuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity, const std::vector<std::string>& targets,
                             const std::string& ability) override;
    void EntityBuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity, const std::vector<std::string>& targets,
                           const std::string& ability) override;
    void EntityHealAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                           const std::string& baseHealing, const std::string& bonusHealing, bool critical) override;
    void EntityReceiveAilment(const std::string& entity, const std::string& ailmentLabel, const std::string& damage) override;
    void EntityReceiveDamage(const std::string& entity, bool pierced, bool aegis, const std::string& damage, const std::string& reduced,
                             bool evaded, bool deflected) override;
    void EntityReceiveHealing(const std::string& entity, const std::string& amount) override;
    void TriggerPassive(const std::string& entity, const std::string& passiveName, const std::string& description) override;
    void DirectlySendLog(const std::string& line) override;

    /// The text without its markup tags.
    static std::string Plain(const std::string& text);

protected:
    /// Each fight opens with an empty strip: the last fight's moves are not this one's.
    void OnEnable() override { Clear(); }

private:
    void Add(const std::string& line);
    std::deque<std::string> lines_;
};

}  // namespace game
