/*
 * Builds the advert overlay once and returns the living manager on later calls. The manager is
 * added to an inactive root, then given three hidden full-screen covers: waiting, error and age
 * question. Their buttons call back into the manager, and the root is switched on last.
 */
#include "game/scenes/AdManagerBuilder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameColors.h"
#include "game/progression/AdManager.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace sw = scene_widgets;

namespace {

constexpr float ERROR_W = 760.0f;
constexpr float ERROR_H = 360.0f;
// Leaves 360 - 220 = 140 units under the message for the Close button, raised 30 from the box's
// bottom edge.
constexpr float ERROR_TEXT_H = 220.0f;
constexpr float BUTTON_Y = 30.0f;
constexpr float ANSWER_X = 150.0f;
constexpr float QUESTION_H = 200.0f;

// A full-screen cover that takes every touch while shown.
engine::GameObject* Cover(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = sw::FullPanel(name, parent);
    go->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);
    // Starts hidden, so switching the root on later does not bring up a cover by itself.
    go->SetActive(false);
    return go;
}

}  // namespace

AdManager* AdManagerBuilder::Build() {
    if (AdManager::HasInstance()) return AdManager::Instance();

    engine::GameObject* root = sw::OverlayCanvas("AdManager", nullptr, SORTING_ORDER);
    root->SetActive(false);
    auto* ads = root->AddComponent<AdManager>();

    engine::GameObject* loading = Cover("LoadingAd", root);
    sw::Label(loading, "Loading...");
    ads->loadingAd = loading;

    engine::GameObject* errorCover = Cover("ErrorPanel", root);
    engine::GameObject* box = sw::Panel("Box", errorCover, {0.5f, 0.5f}, {0, 0}, {ERROR_W, ERROR_H});
    box->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    engine::GameObject* textArea = sw::Panel("Message", box, {0.5f, 1.0f}, {0, 0}, {ERROR_W, ERROR_TEXT_H});
    ads->errorText = sw::Label(textArea, "");
    sw::ButtonAt("Close", box, {0.5f, 0.0f}, {0, BUTTON_Y}, [ads] { ads->DisableErrorPanel(); });
    ads->errorPanel = errorCover;

    engine::GameObject* age = Cover("AgeQuestion", root);
    engine::GameObject* question = sw::Panel("Question", age, {0.5f, 0.5f}, {0, QUESTION_H}, {ERROR_W, QUESTION_H});
    sw::Label(question, "Are you 18 years of age or older?");
    // Shared by both answers: the age is passed on first, then the question closes. Each button
    // keeps its own copy of this lambda, so it outlives the function.
    auto answer = [ads, age](bool above) {
        ads->InitialSetUserAge(above);
        age->SetActive(false);
    };
    sw::ButtonAt("Yes", age, {0.5f, 0.5f}, {-ANSWER_X, 0}, [answer] { answer(true); });
    sw::ButtonAt("No", age, {0.5f, 0.5f}, {ANSWER_X, 0}, [answer] { answer(false); });
    ads->ageComplianceCanvas = age;

    // Waking starts the advertising service, with the parts in place.
    root->SetActive(true);
    return ads;
}

}  // namespace game
