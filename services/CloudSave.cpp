/*
 * Turns a saved-game status into fixed text.
 */
#include "services/CloudSave.h"

namespace services {

const char* ToString(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::SUCCESS: return "Success";
        case SavedGameStatus::FAILURE: return "Failure";
        case SavedGameStatus::NOT_SIGNED_IN: return "NotSignedIn";
        case SavedGameStatus::NOT_FOUND: return "NotFound";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace services
