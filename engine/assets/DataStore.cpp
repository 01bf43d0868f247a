/*
 * Builds the process-wide store on the first call to Shared.
 */
#include "engine/assets/DataStore.h"

namespace engine {

DataStore& DataStore::Shared() {
    static DataStore store;
    return store;
}

}  // namespace engine
