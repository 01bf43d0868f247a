#pragma once
// Two small sides for the battle screen's tests: a party of `members` and `foes` enemies, each
// with the given abilities, and the battle half built around them; and what the screen draws.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"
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

/// What the screen draws under `root` (or of `root` itself): the box around its drawn images and
/// letters in world units, and the drawn items, as the renderer gets them. Empty when nothing is
/// drawn. Layouts must be settled (a step does it).
struct Drawn {
    engine::Rect box;
    std::vector<engine::UIDrawItem> items;
    bool empty() const { return items.empty(); }
};

inline bool IsUnder(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

inline Drawn DrawnUnder(const engine::GameObject* root) {
    Drawn out;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto grow = [&](const engine::Vector3* corners) {
        for (int i = 0; i < 4; ++i) {
            x0 = std::min(x0, corners[i].x);
            y0 = std::min(y0, corners[i].y);
            x1 = std::max(x1, corners[i].x);
            y1 = std::max(y1, corners[i].y);
        }
    };
    for (const engine::UIDrawLayer& layer : engine::UIDrawList::Build())
        for (const engine::UIDrawItem& item : layer.items) {
            if (!item.graphic || !IsUnder(item.graphic->gameObject(), root)) continue;
            if (item.kind == engine::DrawKind::Text) {
                if (item.glyphs.empty()) continue;
                for (const engine::UIGlyphQuad& g : item.glyphs) grow(g.corners);
            } else {
                grow(item.corners);
            }
            out.items.push_back(item);
        }
    if (!out.items.empty()) out.box = engine::Rect::MinMaxRect(x0, y0, x1, y1);
    return out;
}

}  // namespace battle_screen_test
