#pragma once
// The marker of the tutorial scenes. It registers itself as the instance when created, so
// Singleton<IsTutorial>::HasInstance() is true exactly while a tutorial scene runs.
#include "game/core/Singleton.h"

namespace game {

class IsTutorial : public Singleton<IsTutorial> {
protected:
    void Awake() override { Instance(); }
};

/// Whether a tutorial scene runs.
inline bool TutorialRunning() { return Singleton<IsTutorial>::HasInstance(); }

}  // namespace game
