#pragma once
// The save-system test object: a record with a counter, a text, numbers and a list of small rows
// that the player edits on screen, loaded and saved through a save row of the scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/golf/abilities/MyStructDataHolder.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/puttingbench/TestObject1Data.h"

namespace game {

class TestObject1Script : public RequiresSaveLoad {
public:
    static constexpr const char* PRINT_TEXT = "nada";
    static constexpr float SCROLL_START = -1.0f;

    int count = 100;
    std::string str;
    std::vector<StructyStruct> myStructsz;
    float floatie = 0.5f;
    double DesiGner = 2.0;
    engine::Ref<engine::Text> CountUI;
    engine::Ref<engine::Text> strUI;
    /// Template name of a row.
    std::string MyStructUIPrefab;
    engine::Ref<engine::GameObject> MyStructContentParent;
    engine::Ref<engine::ScrollRect> StructScroll;
    engine::Ref<engine::RectTransform> StructScollRect;
    std::vector<engine::Ref<MyStructDataHolder>> StructDataUI;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) override { return std::nullopt; }
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames, const std::string&) override {}

    void UpdateStructData(int amount, bool toggle, int index);
    void AddStructContainer();
    void RemoveStructContainer();
    void SetString(const std::string& temp);
    void SetInteger(int amount);

protected:
    void Start() override;

private:
    void AddRow(int index);
};

}  // namespace game
