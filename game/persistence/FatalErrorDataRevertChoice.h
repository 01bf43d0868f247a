#pragma once
// The fatal-error screen: keep the saved data (only the course run in progress is dropped) or,
// when signed in to the game-service account, discard the local data so that the next start
// restores the cloud copy. Both choices quit; the scene's save lock keeps the quit from writing.
#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"

namespace game {

class FatalErrorDataRevertChoice : public engine::Component {
public:
    engine::Ref<engine::Button> cloudSaveButton;

    void SignInCallback(bool signIn);
    /// 0 keeps the local data; anything else restores from the cloud at the next start.
    void LoadDataDecision(int decision);

protected:
    void Awake() override;
};

}  // namespace game
