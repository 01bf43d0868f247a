#pragma once
// The pop-up of the three special caddies who stand in the town ("Alba", "Duffy", "Scott"): the
// caddie's name, a first button that hires it or kicks it from the party, and a second that opens
// its service. It is rebuilt at each opening and closes after every choice.
#include <array>
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

class CaddieObject;
class CaddieShackScript;

class SpecialCaddiePopUp : public engine::Component {
public:
    static constexpr int SPECIAL_CADDIES = 3;
    static constexpr const char* HIRE_TEXT = "Hire";
    static constexpr const char* KICK_TEXT = "Kick From Team";
    /// The second button's text of Alba, Duffy and Scott.
    static constexpr std::array<const char*, SPECIAL_CADDIES> SERVICE_TEXTS{"Tutorial Selection", "Enter Reward Code", "Upgrades"};

    engine::Ref<engine::Text> option1SelectionText, option2SelectionText;
    engine::Ref<engine::Button> option1Button, option2Button;
    engine::Ref<engine::Text> CaddieName;
    engine::Ref<CaddieShackScript> csc;
    /// What each caddie's service opens; the scene sets them (an unset one leaves the button off).
    std::array<std::function<void()>, SPECIAL_CADDIES> services;

    void InitUI(int idx);
    void DisplayCaddieOptions(int idx);
    void SetOption1(bool hasTeamSpace, bool isHired, int idx, CaddieObject* co);
    void CloseUI();
};

}  // namespace game
