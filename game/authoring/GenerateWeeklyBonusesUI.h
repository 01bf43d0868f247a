#pragma once
// The week of daily events' editor on the screen: seven day panels (Monday to Sunday) showing
// each day's events, the day being edited with one panel per event (kind, effectiveness field,
// remove), the add button that opens the list of kinds, the paste row and the output button.
// Every action goes to the week's editing model and the widgets are then drawn from it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/authoring/ToolWidgets.h"
#include "game/live/WeeklyEventScheduleUI.h"
#include "game/live/authoring/GenerateWeeklyBonuses.h"

namespace game::authoring {

/// One event of the day being edited.
class GenerateWeeklyBonusPanel : public engine::Component {
public:
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> imgLabel;
    engine::Ref<engine::Text> kindName;
    engine::Ref<engine::Button> removeBtn;
    std::function<void(int, float)> updateAmt;
    /// The kind; -1 until set up.
    int callbackIdx = -1;

    void InitUI(std::function<void(int, float)> update, std::function<void(int)> remove, const ItemSpriteData& spt, int idx,
                float currentVal);
    /// The field's handler: too low or not a number is 1 %, shown as "0.01".
    void AttemptToUpdateBonusAmount(const std::string& s);
};

class GenerateWeeklyBonusesUI : public engine::Component {
public:
    GenerateWeeklyBonuses tool;
    /// Monday to Saturday, then Sunday.
    std::vector<engine::Ref<DailyEventScheduleUI>> WeeklyEventNavigation;
    engine::Ref<engine::Text> CurrentDay;
    /// The add button's area, kept after the event panels.
    engine::Ref<engine::GameObject> AddBonusPanel;
    engine::Ref<engine::GameObject> AddBonusContent;
    engine::Ref<engine::InputField> loadJSONInput;
    std::function<GenerateWeeklyBonusPanel*(engine::GameObject*)> bonusPanelPrefab;
    std::function<GenerateMasterShopItems*(engine::GameObject*)> addNewBonusPrefab;
    engine::Ref<engine::CanvasGroup> addNewBonusCg;
    /// The list of kinds to add.
    engine::Ref<engine::GameObject> AddBonusScrollPanel;
    /// Where the event panels go.
    engine::Ref<engine::GameObject> AddBonusScrollContent;
    std::vector<engine::Ref<GenerateWeeklyBonusPanel>> CurrentDayPanels;
    /// One choice per kind of event, by kind.
    std::vector<engine::Ref<GenerateMasterShopItems>> AddNewBonusReferenceList;
    std::map<int, engine::Ref<GenerateWeeklyBonusPanel>> CurrentBonusPanelsMapped;

    /// Binds the day panels, makes a choice per kind and shows Monday of an empty week.
    void Init();

    void SetCloudData(const std::string& str);
    void LoadData();
    void GenerateJSONData();
    void UpdateNavigationIcons();
    void ChangeCurrentActiveDayCallback(int idx);
    void AttemptToAddNewBonus(bool toggle);
    void AddNewBonusOnCurrentDayCallback(int idx);
    void RemoveBonusCallback(int idx);
    void UpdatePercentCallback(int idx, float amt);
    void UpdateAddButtonInteractability();

private:
    void AddNewObject(int idx, float amt);
    /// Destroys the event panels and makes them again from the day shown.
    void ShowDayPanels();
};

}  // namespace game::authoring
