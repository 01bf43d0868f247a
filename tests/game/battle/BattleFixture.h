/*
 * Gives battle tests entities with exactly known numbers and records what the fight says about
 * them. Asset builds an entity's data and Make turns it into a live entity, while BuildSlots
 * creates the empty slots of both sides for a BattleManager. Combat texts and log calls go to
 * recorders instead of a screen, so tests can compare plain strings. The fixture owns the assets
 * and abilities, while tests and entities work with raw pointers to them, so these stay valid
 * until the fixture is destroyed.
 */
#pragma once
// Small fixed sides for battle tests: entity assets built in code, slot entities made from them,
// and recorders of the combat texts and battle-log lines the fight writes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleLogWriter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CombatText.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/core/EventManager.h"
#include "game/progression/PlayerStatManager.h"
#include "tests/support/EngineTest.h"

namespace battle_test {

// Keeps a copy of every combat text in the order it was shown, so a test can ask afterwards
// whether one appeared or how often.
class TextRecorder : public game::CombatTextSink {
public:
    std::vector<game::CombatTextObject> texts;
    void DisplayCombatText(const game::CombatTextObject& t) override { texts.push_back(t); }
    // Type and message must both match exactly; part of a message is not enough.
    bool Has(game::CombatTextTypes type, const std::string& text) const {
        for (const auto& t : texts)
            if (t.combatTextType == type && t.combatTextMessage == text) return true;
        return false;
    }
    int Count(game::CombatTextTypes type) const {
        int n = 0;
        // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
        for (const auto& t : texts) n += t.combatTextType == type;
        return n;
    }
};

/// Every log call as one line of its arguments.
class LogRecorder : public game::BattleLogWriter {
public:
    std::vector<std::string> lines;
    // Joins names with commas and no spaces. An empty list gives an empty string, so a line
    // without targets reads "e>" followed by a space.
    static std::string Join(const std::vector<std::string>& v) {
        std::string out;
        for (const auto& s : v) out += (out.empty() ? "" : ",") + s;
        return out;
    }
    // Hero hitting Slime with Swing for 30 without a bonus gives "damage Hero>Slime Swing 30+0 "
    // with a space at the end: the space before the ailment is written even when there is none.
    // The ailment and its damage follow each other without a gap.
    void EntityDamageAbility(const std::string& e, const std::vector<std::string>& t, const std::string& a, const std::string& base,
                             const std::string& bonus, bool crit, const std::string& ail, const std::string& ailDamage) override {
        lines.push_back("damage " + e + ">" + Join(t) + " " + a + " " + base + "+" + bonus + (crit ? " crit" : "") + " " + ail + ailDamage);
    }
    // The list of effects is left out of the line, so tests that care about the amounts must look
    // at the entity. The buff line works the same way.
    void EntityDebuffAbility(const std::vector<game::BuffDebuffInfo>&, const std::string& e, const std::vector<std::string>& t,
                             const std::string& a) override {
        lines.push_back("debuff " + e + ">" + Join(t) + " " + a);
    }
    void EntityBuffAbility(const std::vector<game::BuffDebuffInfo>&, const std::string& e, const std::vector<std::string>& t,
                           const std::string& a) override {
        lines.push_back("buff " + e + ">" + Join(t) + " " + a);
    }
    // The last flag is not recorded, so a heal line reads the same whether it is set or not.
    void EntityHealAbility(const std::string& e, const std::vector<std::string>& t, const std::string& a, const std::string& base,
                           const std::string& bonus, bool) override {
        lines.push_back("heal " + e + ">" + Join(t) + " " + a + " " + base + "+" + bonus);
    }
    void EntityReceiveAilment(const std::string& e, const std::string& label, const std::string& d) override {
        lines.push_back("ailment " + e + " " + label + " " + d);
    }
    // The marks are added in a fixed order, pierced, aegis, evaded, deflected, and a plain hit has
    // none of them.
    void EntityReceiveDamage(const std::string& e, bool pierced, bool aegis, const std::string& d, const std::string& reduced, bool evaded,
                             bool deflected) override {
        lines.push_back("hit " + e + " " + d + " " + reduced + (pierced ? " pierced" : "") + (aegis ? " aegis" : "") + (evaded ? " evaded" : "") +
                        (deflected ? " deflected" : ""));
    }
    void EntityReceiveHealing(const std::string& e, const std::string& amount) override { lines.push_back("healed " + e + " " + amount); }
    void TriggerPassive(const std::string& e, const std::string& p, const std::string&) override { lines.push_back("passive " + e + " " + p); }
    void UsePotion(const std::string& e, const std::string& p, const std::string& amount) override {
        lines.push_back("potion " + e + " " + p + " " + amount);
    }
    // Finished sentences are kept word for word, without a leading keyword.
    void DirectlySendLog(const std::string& line) override { lines.push_back(line); }
};

/// A hit of `power` at exactly that factor, always landing unless a defence stops it.
inline std::unique_ptr<game::NormalAbility> Strike(const std::string& name, float power = 1.0f, int cost = 0) {
    auto a = std::make_unique<game::EnemyAbility>();
    a->AbilityName = name;
    // Equal bounds leave the damage roll no room: a power of 1 with 30 damage takes 30 health when
    // nothing reduces it.
    a->AbilityLowerBound = a->AbilityUpperBound = power;
    a->abilityAccuracy = 1.0f;
    a->ManaCost = cost;
    a->mWhoIsEffected = game::EffectType::FIRST;
    // Called last, after the fields above have their values.
    a->Init();
    return a;
}

// The base of the battle tests. Entities made here report to the two recorders and take their data
// from assets held here.
class BattleFixture : public testing_support::EngineTest {
protected:
    // Held through unique_ptr, so the raw pointers given out stay good when the vector grows and
    // moves its elements.
    std::vector<std::unique_ptr<game::FriendlyObject>> assets;
    std::vector<std::unique_ptr<game::NormalAbility>> abilities;
    TextRecorder texts;
    LogRecorder battleLog;

    void SetUp() override {
        EngineTest::SetUp();
        // Made before any entity or battle, as those send and hear their events through it.
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        // The player's own points would add to every player asset; the fights state theirs whole.
        game::PlayerStatManager::Instance()->SetAllStats(0, 0, 0, 0);
    }

    // Builds the data of one entity and keeps it. Hidden stats given by the test are added to the
    // list next to the two offsets below, so a test that passes EVASION puts two entries for that
    // stat in the list, and its own value is what counts above zero.
    game::FriendlyObject* Asset(const std::string& name, game::Stats stats, std::map<game::HiddenStat, float> hidden = {}) {
        auto a = std::make_unique<game::FriendlyObject>();
        a->EntityName = name;
        a->EntityStats = stats;
        for (auto [stat, value] : hidden) a->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(stat, value);
        // Tests state every chance they rely on: base accuracy, evasion and criticals start at 0.
        a->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(game::HiddenStat::EVASION, -0.025f);
        a->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(game::HiddenStat::CRITICAL_CHANCE, -0.05f);
        assets.push_back(std::move(a));
        return assets.back().get();
    }

    // Makes a single live entity of the wanted kind without a battle around it. The recorders are
    // attached before Init, so anything reported during the set-up is caught as well.
    template <class Kind>
    Kind* Make(const std::string& name, game::Stats stats, std::map<game::HiddenStat, float> hidden = {}, int level = 1) {
        auto* e = testing_support::MakeObjectWith<Kind>(name);
        e->textManager = &texts;
        e->SetBattleLog(&battleLog);
        e->Init(Asset(name, stats, std::move(hidden)), level);
        return e;
    }

    /// Both sides' slot entities under `half` (the player in the first party slot), telling their
    /// numbers to the recorder, handed to the battle.
    void BuildSlots(engine::GameObject* half, game::BattleManager* bm, std::vector<game::Friendly*>& party,
                    std::vector<game::Enemy*>& enemies) {
        // Slots are appended to the vectors given, so these should come in empty. No data is
        // assigned here: the slots stay empty until the battle fills them.
        for (int i = 0; i < game::BattleManager::PARTY_SLOTS; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Party", half);
            // The cast gives both branches of the conditional a common type, as Player and Caddie
            // pointers do not convert to each other.
            game::Friendly* f = i == 0 ? static_cast<game::Friendly*>(go->AddComponent<game::Player>()) : go->AddComponent<game::Caddie>();
            f->textManager = &texts;
            party.push_back(f);
        }
        for (int i = 0; i < game::BattleManager::ENEMY_SLOTS; ++i) {
            enemies.push_back(engine::GameObject::Create("Enemy", half)->AddComponent<game::Enemy>());
            enemies.back()->textManager = &texts;
        }
        // The sides are handed over once both are complete.
        bm->SetSides(party, enemies);
    }

    // Takes ownership and gives back a raw pointer, so one ability can be shared by several
    // weapons within a test.
    game::NormalAbility* Keep(std::unique_ptr<game::NormalAbility> a) {
        abilities.push_back(std::move(a));
        return abilities.back().get();
    }
};

}  // namespace battle_test
