/*
 * Bridges record ticks and the engine's DateTime, marking dates read from records as UTC.
 */
#include "game/persistence/JsonDateTimeConvert.h"

namespace game {

engine::DateTime FileEpoch() {
    engine::DateTime out;
    engine::DateTime::TryFromFileTimeUtc(0, out);
    return out.SpecifyKind(engine::DateTimeKind::Utc);
}

engine::DateTime FromJsonDate(const JsonDateTime& d) {
    engine::DateTime out;
    if (!engine::DateTime::TryFromFileTimeUtc(d.value, out)) return FileEpoch();
    return out.SpecifyKind(engine::DateTimeKind::Utc);
}

// Clamps instead of throwing as JsonDateTime::FromDate does: a file time of -5 is stored as 0.
JsonDateTime ToJsonDate(const engine::DateTime& d) {
    const int64_t ft = d.ToFileTimeUtc();
    return JsonDateTime(ft < 0 ? 0 : ft);
}

}  // namespace game
