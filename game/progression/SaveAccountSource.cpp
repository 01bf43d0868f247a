/*
 * Checks the account named by the save against the one the game service reports as signed in,
 * using HelperFunctions::IsValidCloudUser for the verdict.
 */
#include "game/progression/SaveAccountSource.h"

#include "game/core/HelperFunctions.h"
#include "services/Services.h"

namespace game {

bool SaveAccountSource::BelongsToSignedInAccount() const {
    services::GameService& account = services::Services::Game();
    return HelperFunctions::IsValidCloudUser(GetUserID(), account.PlayerDisplayName(), account.PlayerId(), false, GetUserAccountID());
}

}  // namespace game
