/*
 * Fight events arrive through the log writer's calls, are worded as one short sentence each, and
 * all pass through Add. Add strips the markup, keeps the newest few lines and rewrites the whole
 * text, so the strip and the stored lines change together.
 */
#include "game/battle/ui/BattleMoveLine.h"

namespace game {

namespace {

// Three names give "A, B and C", two give "A and B", and an empty list gives an empty string.
std::string Names(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

// Without targets the " on " part is left out too, so the sentence still ends cleanly.
std::string Used(const std::string& entity, const std::string& ability, const std::vector<std::string>& targets) {
    return entity + " used " + ability + (targets.empty() ? "" : " on " + Names(targets));
}

}  // namespace

// A '>' outside a tag is kept as text, but a '<' that is never closed swallows everything after
// it.
std::string BattleMoveLine::Plain(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out += c == '\n' ? ' ' : c;
    }
    // Line breaks of the long form leave runs of spaces.
    std::string squeezed;
    // A space is kept only after a non-space, which also drops leading ones: "<b>Hit</b>\n  hard "
    // ends up as "Hit hard" once the trailing space is popped.
    for (char c : out)
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

void BattleMoveLine::Clear() {
    lines_.clear();
    if (LineText) LineText->SetText("");
}

// Lines are stored even when there is no text to draw on, so Lines() still reports them.
void BattleMoveLine::Add(const std::string& line) {
    lines_.push_back(Plain(line));
    while (lines_.size() > LINES_SHOWN) lines_.pop_front();
    if (!LineText) return;
    std::string text;
    for (const std::string& l : lines_) text += (text.empty() ? "" : "\n") + l;
    LineText->SetText(text);
}

// The amounts and the ailment passed in are not shown; a critical use reads like "A used B on C
// and D: critical strike!".
void BattleMoveLine::EntityDamageAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                                         const std::string&, const std::string&, bool critical, const std::string&, const std::string&) {
    Add(Used(entity, ability, targets) + (critical ? ": critical strike!" : ""));
}

// The list of effects is ignored, so the line names just the ability and its targets.
void BattleMoveLine::EntityDebuffAbility(const std::vector<BuffDebuffInfo>&, const std::string& entity, const std::vector<std::string>& targets,
                                         const std::string& ability) {
    Add(Used(entity, ability, targets));
}

void BattleMoveLine::EntityBuffAbility(const std::vector<BuffDebuffInfo>&, const std::string& entity, const std::vector<std::string>& targets,
                                       const std::string& ability) {
    Add(Used(entity, ability, targets));
}

void BattleMoveLine::EntityHealAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                                       const std::string&, const std::string&, bool critical) {
    Add(Used(entity, ability, targets) + (critical ? ": critical heal!" : ""));
}

void BattleMoveLine::EntityReceiveAilment(const std::string& entity, const std::string& ailmentLabel, const std::string& damage) {
    Add(entity + " took " + damage + " " + ailmentLabel + " damage");
}

// Evasion is tested first, so a hit flagged both evaded and deflected reads as evaded; neither
// line mentions the damage.
void BattleMoveLine::EntityReceiveDamage(const std::string& entity, bool, bool, const std::string& damage, const std::string&, bool evaded,
                                         bool deflected) {
    if (evaded) Add(entity + " evaded the hit");
    else if (deflected) Add(entity + " deflected the hit");
    else Add(entity + " took " + damage + " damage");
}

void BattleMoveLine::EntityReceiveHealing(const std::string& entity, const std::string& amount) { Add(entity + " healed " + amount); }

void BattleMoveLine::TriggerPassive(const std::string& entity, const std::string& passiveName, const std::string&) {
    Add(entity + " triggered " + passiveName);
}

void BattleMoveLine::DirectlySendLog(const std::string& line) { Add(line); }

}  // namespace game
