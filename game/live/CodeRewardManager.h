#pragma once
// Reward codes: the player types a code on the town's on-screen keyboard and receives the rewards
// the remote configuration attached to it, once per player record. The active codes arrive with
// each fresh configuration (keyed in upper case); the used ones travel in the player record.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/live/CodeRewardData.h"
#include "game/live/RewardGiver.h"

namespace game {

class EnergyCourseSource;
class ItemDescriptionPanelFiller;
struct ActivatedRewards;

class CodeRewardManager : public engine::Component {
public:
    static constexpr int MAX_CODE_SIZE = 24;
    static constexpr const char* RANDOM_STREAM = "CodeRewardManager";

    engine::Ref<engine::Text> currentCode;
    engine::Ref<engine::Text> errorPopUpMessage;
    /// Source of `currentMaxCourseUnlocked` for granting.
    EnergyCourseSource* csc = nullptr;
    engine::Ref<ItemDescriptionPanelFiller> itemDescriptionPopUp;
    engine::Ref<engine::GameObject> errorPopUp;
    engine::Ref<engine::Canvas> canvas;
    /// The active codes, keyed by the code in upper case.
    std::map<std::string, CodeRewardDataForCloud> ActiveRewards;
    std::set<std::string> UsedCodes;

    void LoadCurrentRewards(const CodeRewardCloudData& data);
    void LoadCodeData(const std::vector<std::string>& rewards);
    ActivatedRewards SaveRewardData() const;
    void ToggleUI(bool toggle);
    void AddChar(const std::string& str);
    void AddSpace();
    void DeleteCharacter();
    void SubmitCode();
    void HideErrorPopUp();
    void GenerateRewardData(const std::vector<RewardDataForCloud>& rewards);
    void AddItemsToRewards(RewardTable& ItemsGained, const RewardItemObject* reward, float amt);
    void ShowItemDescriptionUI(const EventPayload& eventData);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int MaxCourse() const;
    /// The player record's used codes, taken once it has been loaded.
    void TakeUsedCodesFromPlayerRecord();
    bool usedCodesTaken_ = false;
};

}  // namespace game
