#pragma once
// The battle canvas's effects, as a scene builder sets them up: each slot's combat texts,
// projectiles and orbs, the battle log panel with its writer, and the text gradients the
// battle's rich text names.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CombatTextManager;
class Enemy;
class Friendly;
class InDepthBattleUIEntitySelection;
class ProjectileManager;
class RotationOrbs;

namespace battle_effects {

inline constexpr const char* COMBAT_TEXT_TEMPLATE = "Battle Combat Text";
inline constexpr const char* PROJECTILE_TEMPLATE = "Battle Projectile";
inline constexpr const char* LOG_ROW_TEMPLATE = "Battle Log Row";
/// A combat text rises and fades over this many game seconds, then removes itself.
inline constexpr float COMBAT_TEXT_SECONDS = 0.9f;

struct SlotEffects {
    CombatTextManager* texts = nullptr;
    ProjectileManager* projectiles = nullptr;
    RotationOrbs* orbs = nullptr;
};

/// Registers the battle's text gradients and the templates (once per process).
void RegisterBattleLooks();
/// Gives the slot object `slot` its effects: texts appear at `anchor` and float in `textCanvas`;
/// projectiles and orbs start at the slot.
SlotEffects AttachSlotEffects(engine::GameObject* slot, engine::GameObject* anchor, engine::RectTransform* textCanvas);
/// The battle log panel (hidden until opened) under `parent`, and its writer.
InDepthBattleUIEntitySelection* BuildBattleLogPanel(engine::GameObject* parent);
/// Dresses the battle screen's slots: each gets its combat texts, projectiles, orbs and look (a
/// party slot its layered body over `body`'s plate), and the screen its battle log panel with
/// the button that opens it. Returns the log's writer, for the battle to write through.
InDepthBattleUIEntitySelection* DressBattleScreen(engine::GameObject* canvas, const std::vector<Friendly*>& party,
                                                  const std::vector<Enemy*>& enemies);

}  // namespace battle_effects
}  // namespace game
