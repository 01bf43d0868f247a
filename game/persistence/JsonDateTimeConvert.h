#pragma once
// Save-record dates as the engine's UTC dates and back, for the records that keep server times.
#include "engine/core/DateTime.h"
#include "game/persistence/JsonDateTime.h"

namespace game {

/// 1601-01-01 00:00 UTC: what an empty or unreadable record date reads as.
engine::DateTime FileEpoch();
/// The record's date as a UTC date; one that is no valid file time reads as the epoch.
engine::DateTime FromJsonDate(const JsonDateTime& d);
/// A UTC date as a record date; an instant before the epoch is stored as the epoch.
JsonDateTime ToJsonDate(const engine::DateTime& d);

}  // namespace game
