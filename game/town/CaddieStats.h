#pragma once
// The stats the clubhouse screens show for a party member: a caddie gets its scaling share of the
// player's total stat count on its own health, damage and mana, and keeps its own regeneration.
#include "game/progression/Stats.h"

namespace game {

class CaddieObject;
class FriendlyObject;

/// The player's total stat count, equipment included.
int PlayerTotalStatCount();
/// A caddie's four stats before the display's rounding.
Stats CaddieShownStats(const CaddieObject& caddie);
/// The player's equipment, asset and allocated stats summed.
Stats PlayerShownStats(const FriendlyObject& player);

}  // namespace game
