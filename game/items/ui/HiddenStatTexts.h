#pragma once
// The wording shared by the item screens' hidden-stat texts: percent numbers, the signed and
// coloured amount of one (stat, amount) pair, and the growth a golf cart or ball adds per level.
#include <string>

#include "game/progression/HiddenStat.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class EquippableItems;

namespace hidden_stat_texts {

/// Six-digit hexadecimal RGB of pure red and pure green, the colours of a loss and a gain.
inline constexpr const char* LOSS_HEX = "FF0000";
inline constexpr const char* GAIN_HEX = "00FF00";

/// v x 100 with at most one decimal ("5", "12.5").
std::string PercentNumber(float v);
/// "+<color=#00FF00>5</color>% " or "<color=#FF0000>-5</color>% " followed by the stat's name.
std::string ColouredPair(HiddenStat stat, float v);
/// "+<color=green>10</color>% " followed by the stat's name: a set or mythic resistance bonus.
std::string ResistanceBonus(HiddenStat stat, float v);
/// v plus, for a golf cart or ball, its per-level entry for that stat times the level.
float GrownValue(const EquippableItems& item, HiddenStat stat, float v, int level);

/// A left-aligned rich-text line for a column laid out from the top.
engine::Text* ColumnLine(const std::string& name, engine::GameObject* parent, float width, float fontSize);
/// A column under `parent` whose lines stack from its top and which grows to hold them.
engine::GameObject* Column(const std::string& name, engine::GameObject* parent, float width);

}  // namespace hidden_stat_texts

}  // namespace game
