/*
 * Keeps the palette in one place in three forms: colour values for drawing, hex strings for
 * coloured text, and names of gradients. Single colours are compile-time constants, while the
 * lists are functions because they are vectors built at run time. The forms are not linked:
 * changing a colour value leaves a hex string of the same shade as it was, so both must be edited
 * together.
 */
#pragma once
// The game's colours, colour lists, rich-text hex colours and gradient names. Colours are given on
// the 0-255 scale and stored as fractions of 255; values above 255 are bright glowing outlines.
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace game::GameColors {

using engine::Color;

// The first four colours also make up ICON_GLOW, which lists them in its own order, so an edit
// here changes those glows too.
inline constexpr Color DAMAGE = Color::FromBytes(241, 60, 41);
inline constexpr Color HEAL = Color::FromBytes(30, 233, 30);
inline constexpr Color BUFF = Color::FromBytes(255, 170, 0);
inline constexpr Color DEBUFF = Color::FromBytes(144, 61, 255);
// The five ailment colours are declared in the order AILMENTS uses, and their position there is
// the ailment type.
inline constexpr Color POISON = Color::FromBytes(181, 0, 255);
inline constexpr Color BURN = Color::FromBytes(231, 4, 0);
inline constexpr Color BLEED = Color::FromBytes(132, 0, 2);
inline constexpr Color FREEZE = Color::FromBytes(0, 219, 255);
inline constexpr Color SHOCK = Color::FromBytes(255, 223, 0);
inline constexpr Color SELECTED_TAB = Color::FromBytes(255, 205, 48);
// The fourth number is the alpha: 170 / 255 is about 0.67, so what lies behind shows through by a
// third.
inline constexpr Color SELECTED_QUEST = Color::FromBytes(191, 191, 191, 170);
// Black at the same alpha as SELECTED_QUEST, so switching between the two changes the shade but
// not the transparency.
inline constexpr Color DESELECTED_QUEST = Color::FromBytes(0, 0, 0, 170);
inline constexpr Color QUEST_COMPLETED = Color::FromBytes(212, 154, 0);
inline constexpr Color QUEST_PROGRESS_BAR_DEFAULT = Color::FromBytes(106, 133, 202);
inline constexpr Color COSMETICS_ON = Color::FromBytes(110, 255, 97);
inline constexpr Color COSMETICS_OFF = Color::FromBytes(253, 125, 130);
inline constexpr Color EQUIP_UNEQUIP_BUTTON = Color::FromBytes(181, 180, 54);
inline constexpr Color CANCEL_BACK_BUTTON = Color::FromBytes(175, 53, 52);
inline constexpr Color MASTER_SHOP_UNSELECTED_INDEX = Color::FromBytes(120, 120, 120);
inline constexpr Color BUTTON_UNSELECTED = Color::FromBytes(34, 34, 34);
inline constexpr Color BUTTON_SELECTED = Color::FromBytes(246, 220, 79);
inline constexpr Color TEXT_UNSELECTED = Color::FromBytes(164, 148, 66);
// This grey pair is separate from SELECTED_TAB, so changing one tab style does not affect the
// other.
inline constexpr Color UNSELECTED_TAB_GRAY = Color::FromBytes(64, 64, 64);
inline constexpr Color SELECTED_TAB_GRAY = Color::FromBytes(133, 133, 133);
inline constexpr Color IMPROVED_COLOR = Color::FromBytes(106, 241, 106);
inline constexpr Color FADED_SUCCESS = Color::FromBytes(48, 75, 46);
inline constexpr Color UI_TEXT_COLOR = Color::FromBytes(249, 240, 193);
inline constexpr Color GAIN_CURRENCY = Color::FromBytes(106, 242, 106);
inline constexpr Color LOSE_CURRENCY = Color::FromBytes(250, 100, 100);
inline constexpr Color HARDCORE = Color::FromBytes(149, 78, 215);
inline constexpr Color NORMAL = Color::FromBytes(132, 225, 91);
inline constexpr Color ROOM_STAR_LOCKED = Color::FromBytes(101, 101, 101);
inline constexpr Color TOGGLE_NOT_SELECTED_TEXT = Color::FromBytes(156, 156, 156);
inline constexpr Color TOGGLE_SELECTED_BUTTON = Color::FromBytes(212, 205, 205);
// An alpha of 1 is about 0.004, practically invisible but not zero, unlike Color::clear().
inline constexpr Color MASK_COLOR = Color::FromBytes(0, 0, 0, 1);
inline constexpr Color UNSELECTED_OVERLAY_BONUS = Color::FromBytes(42, 42, 42);
inline constexpr Color MASTER_SHOP_SELECTED_INDEX = Color::FromBytes(217, 215, 215);

/// By ailment type: poison, burn, bleed, freeze, shock.
const std::vector<Color>& AILMENTS();
/// Heal, damage, buff, debuff.
const std::vector<Color>& ICON_GLOW();
// Three colours: a yellow slightly over full brightness, white, and dark grey.
const std::vector<Color>& EVENT_STATE();
// Four colours, the first fully transparent.
const std::vector<Color>& MASTER_SHOP_SALE_COLOR();
/// By rarity, COMMON to NULL.
const std::vector<Color>& RARITY_OUTLINES();
// Takes the same rarity index as RARITY_OUTLINES, so both lists must keep the same length and
// order.
const std::vector<Color>& RARITY_BACKGROUNDS();
// Three colours: white, red, green.
const std::vector<Color>& PAR_COLORS();
/// The random colours of the third course's candy obstacles.
const std::vector<Color>& C3_OBSTACLE_COLORS();

// UI_TEXT_COLOR in hex: 249, 240, 193 become f9, f0, c1.
inline constexpr const char* UI_TEXT_COLOR_HEX = "#f9f0c1";
inline constexpr const char* GAIN_CURRENCY_HEX = "#6AF16A";
// LOSE_CURRENCY in hex: 250 is FA and 100 is 64.
inline constexpr const char* LOSE_CURRENCY_HEX = "#FA6464";
inline constexpr const char* ENERGY_FULL_COLOR = "#88ff00";
inline constexpr const char* ENTITY_BATTLE_LOG = "#FFEC00";
inline constexpr const char* TARGETS_BATTLE_LOG = "#FDFF71";
inline constexpr const char* BOSS_ABILITY_LOG = "#08FCF4";
// The same shade as DEBUFF: 144, 61, 255 are 90, 3D, FF.
inline constexpr const char* SHIELD_LOG = "#903DFF";
inline constexpr const char* PASSIVE_LOG = "#41B2FF";

// The gradient constants hold names, not colours. AilmentStrings places such a name inside a text
// tag, so it has to match the gradient's own name letter for letter.
inline constexpr const char* GEM_GRADIENT = "GemGradient";
inline constexpr const char* GOLD_GRADIENT = "GoldGradient";
inline constexpr const char* BUFF_GRADIENT = "BuffGradient";
inline constexpr const char* DAMAGE_GRADIENT = "DamageGradient";
inline constexpr const char* DEBUFF_GRADIENT = "DebuffGradient";
inline constexpr const char* HEAL_GRADIENT = "HealGradient";
// The text is "ManaHealGradient", so a search for "ManaGradient" does not find it.
inline constexpr const char* MANA_GRADIENT = "ManaHealGradient";
inline constexpr const char* EARTH_GRADIENT = "EarthGradient";
inline constexpr const char* ELECTRIC_GRADIENT = "ElectricGradient";
inline constexpr const char* FIRE_GRADIENT = "FireGradient";
inline constexpr const char* WATER_GRADIENT = "WaterGradient";
inline constexpr const char* WIND_GRADIENT = "WindGradient";
// This and the next four are the gradients of AilmentStrings, in ailment order from 0 to 4.
inline constexpr const char* POSION_GRADIENT = "PosionGradient";
inline constexpr const char* BURN_GRADIENT = "BurnGradient";
inline constexpr const char* BLEED_GRADIENT = "BleedGradient";
// Used for ailment 3, whose plain colour is FREEZE.
inline constexpr const char* FROSTBITE_GRADIENT = "FrostbiteGradient";
inline constexpr const char* SHOCK_GRADIENT = "ShockGradient";
inline constexpr const char* MISS_GRADIENT = "MissGradient";
// The constant is spelled CRADIENT, while its text is "CriticalGradient"; only the text matters
// for finding the gradient.
inline constexpr const char* CRIT_CRADIENT = "CriticalGradient";
inline constexpr const char* EVADE_GRADIENT = "EvadeGradient";
inline constexpr const char* REDIRECT_GRADIENT = "RedirectGradient";
inline constexpr const char* REFLECT_GRADIENT = "ReflectGradient";
inline constexpr const char* AEGIS_GRADIENT = "AegisGradient";
inline constexpr const char* PIERCE_GRADIENT = "PierceGradient";
inline constexpr const char* DAMAGE_REDUCED_GRADIENT = "DamageReductionGradient";
inline constexpr const char* DAMAGE_BONUS_GRADIENT = "DamageBonusGradient";

/// The ailment's name (0 poison to 4 shock) inside its gradient tag; "invalid ailment" otherwise.
std::string AilmentStrings(int type, bool capitilize);

}  // namespace game::GameColors
