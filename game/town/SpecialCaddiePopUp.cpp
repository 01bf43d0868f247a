/*
 * Offers two choices for one special caddie: hire or kick on the first button, the caddie's own
 * service on the second. InitUI clears both buttons before DisplayCaddieOptions adds listeners for
 * the chosen index, and SetOption1 picks between hiring and kicking from the team's state. Both
 * buttons also close the popup.
 */
#include "game/town/SpecialCaddiePopUp.h"

#include "engine/core/Log.h"
#include "game/caddies/CaddieManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/town/CaddieShackScript.h"
#include "game/ui/CustomButton.h"

namespace game {

namespace {
// The wipe also removes what a CustomButton registered for itself, so its AddListener is called
// again.
void Reset(engine::Button* b) {
    if (!b) return;
    b->onClick.RemoveAllListeners();
    if (auto* custom = dynamic_cast<CustomButton*>(b)) custom->AddListener();
    b->SetInteractable(true);
}
}  // namespace

void SpecialCaddiePopUp::InitUI(int idx) {
    gameObject()->SetActive(true);
    // The steps below only add listeners; without this reset, a second opening would also run the
    // actions of the caddie shown before.
    Reset(option1Button.get());
    Reset(option2Button.get());
    DisplayCaddieOptions(idx);
}

void SpecialCaddiePopUp::DisplayCaddieOptions(int idx) {
    CaddieManager* caddies = CaddieManager::Instance();
    CaddieObject* special[] = {caddies->AlbaSOReference, caddies->DuffySOReference, caddies->ScottSOReference};
    if (idx >= 0 && idx < SPECIAL_CADDIES && special[idx]) {
        const auto i = static_cast<size_t>(idx);
        if (auto* t = option2SelectionText.get()) t->SetText(SERVICE_TEXTS[i]);
        if (auto* b = option2Button.get()) {
            b->onClick.AddListener([this, i] {
                // The service is looked up at the click, whereas the button's enabled state is
                // settled when the popup opens.
                if (services[i]) services[i]();
            });
        }
        if (auto* t = CaddieName.get()) t->SetText(special[idx]->EntityName);
        CaddieShackScript* shack = csc.get();
        SetOption1(shack && shack->SpaceOnTeam(), shack && shack->HasCaddieOnTeam(special[idx]->EntityName), idx, special[idx]);
        // Must follow SetOption1, which enables this button unconditionally.
        if (auto* b = option2Button.get()) b->SetInteractable(static_cast<bool>(services[i]));
    } else {
        engine::Debug::LogError("Error: Unknown special caddie index " + std::to_string(idx) + "!");
    }
    // Added for an unknown index too, so the popup can still be closed.
    for (engine::Button* b : {option1Button.get(), option2Button.get()})
        if (b) b->onClick.AddListener([this] { CloseUI(); });
}

void SpecialCaddiePopUp::SetOption1(bool hasTeamSpace, bool isHired, int idx, CaddieObject* co) {
    if (auto* b = option2Button.get()) b->SetInteractable(true);
    engine::Button* first = option1Button.get();
    if (isHired) {
        if (auto* t = option1SelectionText.get()) t->SetText(KICK_TEXT);
        if (first) {
            first->onClick.AddListener([this, co] {
                if (auto* shack = csc.get()) shack->RemoveCaddie(-1, co);
            });
            first->SetInteractable(true);
        }
        return;
    }
    if (auto* t = option1SelectionText.get()) t->SetText(HIRE_TEXT);
    if (first) {
        // Gold has no floor: hiring is offered only when the price can be paid.
        CaddieShackScript* shack = csc.get();
        // The order matters: co and shack are tested before HirePrice dereferences them.
        first->SetInteractable(hasTeamSpace && co && shack && PlayerInventoryManager::Instance()->HasEnoughGold(shack->HirePrice(*co)));
        first->onClick.AddListener([this, idx] {
            if (auto* shack = csc.get()) shack->HireSpecialCaddie(idx);
        });
    }
}

void SpecialCaddiePopUp::CloseUI() { gameObject()->SetActive(false); }

}  // namespace game
