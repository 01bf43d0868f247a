#pragma once
// Two small sides for the battle screen's tests: a party of `members` and `foes` enemies, each
// with the given abilities, and the battle half built around them.
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/core/EventManager.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/BattleScreenBuilder.h"

namespace battle_screen_test {

struct Sides {
    std::vector<std::unique_ptr<game::FriendlyObject>> assets;
    std::vector<std::unique_ptr<game::NormalAbility>> abilities;
    game::BattleWeapon weapon;
    game::BattleManager* bm = nullptr;
    engine::GameObject* half = nullptr;
    game::battle_screen::BattleScreenParts parts;

    game::NormalAbility* Ability(const std::string& name, game::EffectType who, int cost = 0, bool healing = false) {
        auto a = std::make_unique<game::PlayerAbility>();
        a->AbilityName = name;
        a->AbilityLowerBound = a->AbilityUpperBound = 1.0f;
        a->abilityAccuracy = 1.0f;
        a->ManaCost = cost;
        a->mWhoIsEffected = who;
        a->mTypeOfAbility = healing ? game::AbilityType::HEALING : game::AbilityType::DAMAGE;
        a->Init();
        abilities.push_back(std::move(a));
        return abilities.back().get();
    }

    const game::FriendlyObject* Asset(const std::string& name, game::Stats stats) {
        auto a = std::make_unique<game::FriendlyObject>();
        a->EntityName = name;
        a->EntityStats = stats;
        // Every strike lands and none is critical, so the screen shows one outcome.
        a->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(game::HiddenStat::EVASION, -0.025f);
        a->EntityHiddenStats.EntityUniqueHiddenStats.HiddenStats.emplace_back(game::HiddenStat::CRITICAL_CHANCE, -0.05f);
        assets.push_back(std::move(a));
        return assets.back().get();
    }

    /// The battle half with its screen, the sides set up, not yet active.
    void Build(int members, int foes, const std::vector<game::NormalAbility*>& moves) {
        engine::GameObject::Create("EventManager")->AddComponent<game::EventManager>();
        game::PlayerStatManager::Instance()->SetAllStats(0, 0, 0, 0);
        half = engine::GameObject::Create("Battle");
        half->SetActive(false);
        bm = engine::GameObject::Create("Battle Manager", half)->AddComponent<game::BattleManager>();
        parts = game::battle_screen::Build(half, bm);
        for (game::NormalAbility* m : moves) weapon.Abilities.push_back({m, "", game::AdditiveWeights::NONE});
        const char* names[] = {"Hero", "Ada", "Bo", "Cy"};
        for (int i = 0; i < members; ++i) bm->PlayerPartySO[static_cast<size_t>(i)] = const_cast<game::FriendlyObject*>(Asset(names[i], {120, 20, 30, 5}));
        bm->SetUpPlayerParty(1);
        for (game::Friendly* f : parts.party) f->SetWeapon(weapon);
        const char* foeNames[] = {"Slime", "Bat", "Crab", "Wasp"};
        bm->enemyLineUp.clear();
        for (int i = 0; i < foes; ++i) bm->enemyLineUp.push_back(Asset(foeNames[i], {100, 5, 0, 0}));
        for (game::Enemy* e : parts.enemies) e->SetWeapon(weapon);
    }
};

}  // namespace battle_screen_test
