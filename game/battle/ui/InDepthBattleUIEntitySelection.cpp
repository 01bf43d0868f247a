/*
 * Turns battle events into rich-text lines for the battle log. Each event method first hands its
 * raw arguments to the same method of echo, then builds its own text and passes it to Send. The
 * echo and the log are checked separately, so either can be absent without silencing the other.
 * Since the echo is called before anything else, it must not lead back to this object, or the
 * calls would recurse without end.
 */
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

// Leaves the colour tag open; each caller has to add the closing tag right after the name, or the
// colour would run on into the rest of the line.
std::string NameTag() { return std::string("<color=") + GameColors::ENTITY_BATTLE_LOG + ">"; }
std::string Open(const char* gradient) { return std::string("<gradient=") + gradient + ">"; }
std::string CriticalLine() { return Open(GameColors::CRIT_CRADIENT) + "Critical </gradient> Strike!\n"; }

// One line per changed stat. The sign is only text set before the converted number: a value that
// converts to 15 reads "-15%" for a debuff, which passes "-", and "15%" for a buff, which passes
// an empty sign. An empty list gives an empty string, leaving just the headline.
std::string StatLines(const std::vector<BuffDebuffInfo>& list, const char* gradient, const char* sign) {
    std::string out;
    for (const auto& info : list)
        out += Open(gradient) + sign + HelperFunctions::ConvertFloatToPercentInt(info.BuffOrDebuff.HiddenStatValue) + "%</gradient> " +
               EntityBaseHiddenStats::Name(info.BuffOrDebuff.Stat) + "\n";
    return out;
}

}  // namespace

std::string InDepthBattleUIEntitySelection::JoinTargets(const std::vector<std::string>& targets) {
    std::string out;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i > 0) out += ", ";
        // Only the last of several names gets the "and", after the comma: one target gives "A",
        // two give "A, and B", three give "A, B, and C". No targets give an empty string.
        if (i > 0 && i + 1 == targets.size()) out += "and ";
        out += targets[i];
    }
    return out;
}

std::string InDepthBattleUIEntitySelection::BuildAbilityString(const std::string& entity, const std::vector<std::string>& targets,
                                                               const std::string& ability, const std::string& gradient) {
    // Ends at the full stop with no line break, so callers that add details append the blank line
    // themselves. With entity "Mage", target "Rat" and ability "Bolt" the visible text is "Mage
    // targeted Rat with Bolt."
    return NameTag() + entity + "</color> targeted <color=" + GameColors::TARGETS_BATTLE_LOG + ">" + JoinTargets(targets) + "</color> with " +
           "<gradient=" + gradient + ">" + ability + "</gradient>.";
}

void InDepthBattleUIEntitySelection::EntityDamageAbility(const std::string& entity, const std::vector<std::string>& targets,
                                                         const std::string& ability, const std::string& baseDamage,
                                                         const std::string& bonusDamage, bool critical, const std::string& ailmentLabel,
                                                         const std::string& ailmentDamage) {
    // The echo gets the separate values and not the finished line, so it can word the event in its
    // own way.
    if (echo) echo->EntityDamageAbility(entity, targets, ability, baseDamage, bonusDamage, critical, ailmentLabel, ailmentDamage);
    std::string line = BuildAbilityString(entity, targets, ability, GameColors::DAMAGE_GRADIENT) + "\n\n";
    if (critical) line += CriticalLine();
    line += Open(GameColors::DAMAGE_GRADIENT) + baseDamage + "</gradient> Base Damage\n";
    // Amounts arrive as finished text, so the test is against exactly "0"; a zero written any
    // other way, such as "0.0", would still print a line. A hit of "40" with bonus "0", no
    // critical and no ailment gives the headline, a blank line and "40 Base Damage".
    if (bonusDamage != "0") line += Open(GameColors::DAMAGE_GRADIENT) + bonusDamage + "</gradient> Bonus Damage\n";
    // Needs both a label and an amount other than "0", so an ability without an ailment adds
    // nothing here.
    if (!ailmentLabel.empty() && ailmentDamage != "0")
        line += "Applied ailment " + ailmentLabel + " for " + Open(GameColors::DAMAGE_GRADIENT) + ailmentDamage + "</gradient> damage";
    Send(line);
}

void InDepthBattleUIEntitySelection::EntityDebuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity,
                                                         const std::vector<std::string>& targets, const std::string& ability) {
    if (echo) echo->EntityDebuffAbility(list, entity, targets, ability);
    // The headline uses the debuff gradient while the numbers below use the damage gradient; buffs
    // pair the buff and heal gradients in the same way.
    Send(BuildAbilityString(entity, targets, ability, GameColors::DEBUFF_GRADIENT) + "\n\n" + StatLines(list, GameColors::DAMAGE_GRADIENT, "-"));
}

void InDepthBattleUIEntitySelection::EntityBuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity,
                                                       const std::vector<std::string>& targets, const std::string& ability) {
    if (echo) echo->EntityBuffAbility(list, entity, targets, ability);
    Send(BuildAbilityString(entity, targets, ability, GameColors::BUFF_GRADIENT) + "\n\n" + StatLines(list, GameColors::HEAL_GRADIENT, ""));
}

void InDepthBattleUIEntitySelection::EntityHealAbility(const std::string& entity, const std::vector<std::string>& targets,
                                                       const std::string& ability, const std::string& baseHealing,
                                                       const std::string& bonusHealing, bool critical) {
    if (echo) echo->EntityHealAbility(entity, targets, ability, baseHealing, bonusHealing, critical);
    std::string line = BuildAbilityString(entity, targets, ability, GameColors::HEAL_GRADIENT) + "\n\n";
    if (critical) line += CriticalLine();
    line += Open(GameColors::HEAL_GRADIENT) + baseHealing + "</gradient> Base Healing\n";
    // The same text test as for bonus damage: exactly "0" leaves the line out, and the base line
    // is written in every case.
    if (bonusHealing != "0") line += Open(GameColors::HEAL_GRADIENT) + bonusHealing + "</gradient> Bonus Healing\n";
    Send(line);
}

void InDepthBattleUIEntitySelection::EntityReceiveDamage(const std::string& entity, bool pierced, bool aegis, const std::string& damage,
                                                         const std::string& reduced, bool evaded, bool deflected) {
    if (echo) echo->EntityReceiveDamage(entity, pierced, aegis, damage, reduced, evaded, deflected);
    std::string line = NameTag() + entity + "</color> took " + Open(GameColors::DAMAGE_GRADIENT) + damage + "</gradient> damage.\n\n";
    // Evasion is tested before deflection, so with both flags set only the evasion is reported.
    // Either one ends the entry early and leaves out the pierce, aegis and reduction notes, though
    // the headline with the damage amount stays.
    if (evaded) {
        Send(line + "\nDamage " + Open(GameColors::EVADE_GRADIENT) + "Evaded</gradient>!");
        return;
    }
    if (deflected) {
        Send(line + "\nDamage " + Open(GameColors::REDIRECT_GRADIENT) + "Deflected</gradient>!");
        return;
    }
    if (pierced) line += "Defenses " + Open(GameColors::PIERCE_GRADIENT) + "Pierced</gradient>!";
    if (aegis) line += "Offensive bonus removed by " + Open(GameColors::AEGIS_GRADIENT) + "Aegis</gradient>!";
    if (!reduced.empty()) {
        // The sign picks the wording: "-20" loses its minus and reads "boosted by 20%", while "20"
        // reads "reduced by 20%". The empty check above makes reading the first character and
        // cutting it off valid, and an empty text means no note at all.
        if (reduced[0] == '-')
            line += "Damage boosted by " + Open(GameColors::DAMAGE_BONUS_GRADIENT) + reduced.substr(1) + "%</gradient>";
        else
            line += "Damage reduced by " + Open(GameColors::DAMAGE_REDUCED_GRADIENT) + reduced + "%</gradient>";
    }
    Send(line);
}

void InDepthBattleUIEntitySelection::EntityReceiveAilment(const std::string& entity, const std::string& ailmentLabel,
                                                          const std::string& damage) {
    if (echo) echo->EntityReceiveAilment(entity, ailmentLabel, damage);
    // Names the ailment as the kind of damage and has no evade, deflect or reduction notes, unlike
    // a direct hit.
    Send(NameTag() + entity + "</color> took " + Open(GameColors::DAMAGE_GRADIENT) + damage + "</gradient> " + ailmentLabel + " damage.");
}

void InDepthBattleUIEntitySelection::EntityReceiveHealing(const std::string& entity, const std::string& amount) {
    if (echo) echo->EntityReceiveHealing(entity, amount);
    Send(NameTag() + entity + "</color> received " + Open(GameColors::HEAL_GRADIENT) + amount + "</gradient> healing.");
}

void InDepthBattleUIEntitySelection::TriggerPassive(const std::string& entity, const std::string& passiveName,
                                                    const std::string& description) {
    if (echo) echo->TriggerPassive(entity, passiveName, description);
    // The description is added as given, so any tags inside it must already be closed by the
    // caller.
    Send(NameTag() + entity + "</color> triggered <color=" + GameColors::PASSIVE_LOG + ">" + passiveName + "</color>.\n\n\n" + description);
}

void InDepthBattleUIEntitySelection::UsePotion(const std::string& entity, const std::string& potionName, const std::string& amount) {
    if (echo) echo->UsePotion(entity, potionName, amount);
    Send(NameTag() + entity + "</color> drank a " + potionName + " and gained " + amount + ".");
}

// Passes ready text on unchanged, so the caller supplies its own tags and line breaks.
void InDepthBattleUIEntitySelection::DirectlySendLog(const std::string& line) {
    if (echo) echo->DirectlySendLog(line);
    Send(line);
}

// The one place where this class writes to its log. With no log set the line is dropped, but by
// then the echo has already had the event.
void InDepthBattleUIEntitySelection::Send(const std::string& line) {
    if (auto* log = battleLog.get()) log->AddNewEntry(line);
}

}  // namespace game
