#pragma once
// The golf scene's save component of the golf save: gathers the putt controller's, the runner's
// and the ball's parts, and hands them back in that order. Local only, never a cloud value.
#include "engine/core/Core.h"
#include "game/golf/GolfSave.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class BallScript;
class CourseScript;
class PuttingScript;

class GolfSaveLoadManager : public RequiresSaveLoad {
public:
    engine::Ref<PuttingScript> ps;
    engine::Ref<CourseScript> cs;
    engine::Ref<BallScript> bs;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;

    GolfSave SaveGolfData() const;
    void LoadGolfData(const GolfSave& save);
};

}  // namespace game
