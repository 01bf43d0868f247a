#pragma once
// The caddie details panel of the clubhouse: a caddie's name, body, quote, level and experience,
// four stats and weapon abilities, and two actions that follow its state: hire or fire on the
// left; contract, add to a room or remove from a room on the right. It signs contracts itself;
// hiring, firing and room moves are the clubhouse's, through its callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

class CaddieObject;
class CaddieShackCaddies;
class DynamicCurrencyText;
class FriendlySpriteLayering;
class FriendlyStatUIDisplay;
class NormalAbility;
class XPLoadingBarUI;

/// One ability row: name and mana cost, or the description, one at a time.
class CaddieMoreInfoAbilityUI : public engine::Component {
public:
    static constexpr const char* ELEMENT_WORD = "ELEMENT ";
    engine::Ref<engine::Image> AbilityImageRef;
    engine::Ref<engine::Text> AbilityDescription, AbilityManaCost, AbilityName;
    engine::Ref<engine::GameObject> AbilityNameAndMana, AbilityDesc;

    void Init(const NormalAbility& ability, const std::string& weaponElementalType);
    void ToggleDescriptionAndName();
};

class CaddieMoreInfoUI : public engine::Component {
public:
    using AddCallback = std::function<void()>;
    using ExitCallback = std::function<void(CaddieShackCaddies* entityRef, CaddieObject* entityObjectRef)>;
    using RemoveCallback = std::function<void(int index, CaddieObject* eo)>;
    using RoomCallback = std::function<void(CaddieObject* eo)>;

    static constexpr const char* TempAdd = "Hire Caddie";
    static constexpr const char* PermUnlock = "Caddie Contract";
    static constexpr const char* RemoveFromRoom = "Remove Caddie from Room";
    static constexpr const char* RemoveFromTeam = "Fire Caddie";
    static constexpr const char* AddToRoom = "Add Caddie to Room";
    static constexpr const char* COST_MINUS = "<size=90%>-</size>";
    static constexpr const char* COST_PLUS = "<size=90%>+</size>";

    std::vector<engine::Ref<CaddieMoreInfoAbilityUI>> AbilityInfoUI;
    engine::Ref<engine::Text> CaddieName;
    engine::Ref<FriendlySpriteLayering> CaddieImage;
    engine::Ref<FriendlyStatUIDisplay> statUI;
    engine::Ref<engine::Image> characterOutline;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> CaddieLvl;
    engine::Ref<engine::ScrollRect> ScrollRectRef;
    engine::Ref<XPLoadingBarUI> XPBar;
    engine::Ref<engine::Button> LeftButton, RightButton, ExitButton;
    engine::Ref<engine::Text> LeftButtonText, RightButtonText, CaddieQuoteText;
    engine::Ref<DynamicCurrencyText> leftText, rightText;
    int tutorialCaddieCost = 100;
    AddCallback addtoPartyCallback;
    ExitCallback exitTheUI;
    RemoveCallback removeFromPartyCallBack;
    RoomCallback addToARoom, removeFromARoom;
    int numberOfActiveAbilities = 0;
    int caddiePrice = 0;

    void Init(AddCallback addCallback, ExitCallback exit, RemoveCallback remove, RoomCallback addRoom, RoomCallback removeRoom,
              int tempCaddiePrice);
    void UpdateCaddiePrice(int price) { caddiePrice = price; }
    void SetNewCaddie(CaddieObject* eo, bool hasRoom, bool spaceOnTeam, bool isTutorial);
    void CleanUp();
    void UnlockPermOnclickReset(CaddieObject* eo, bool isInteractable);
    void UnlockCaddie(CaddieObject* eo);
    void UpdateMoney();
    void TogglePermPurchasedUI(CaddieObject* eo, bool isTutorial);
    void StartXPAnimation(CaddieObject* co);
    /// The hire price shown for a caddie: contracted caddies get their discount.
    int HirePrice(const CaddieObject& eo) const;

private:
    void SetLeftButton(CaddieObject* eo, bool spaceOnTeam, bool isTutorial);
    void ShowXPBar(bool on);
    bool tutorial_ = false;
    bool spaceOnTeam_ = false;
};

}  // namespace game
