/*
 * Maps each ConfigOrigin to fixed English text; a value outside the enumerators leaves the switch
 * and gives "Unknown".
 */
#include "services/RemoteConfig.h"

namespace services {

const char* ToString(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::NONE: return "None";
        case ConfigOrigin::DEFAULT: return "Default";
        case ConfigOrigin::CACHED: return "Cached";
        case ConfigOrigin::REMOTE: return "Remote";
    }
    return "Unknown";
}

}  // namespace services
