/*
 * Builds the loading overlay in code: a full-screen root, a backdrop in it holding the bar and two
 * labels, and the loader component on the root. The loader gets pointers to the bar's fill and
 * both texts, so whoever drives it never searches the tree. It sits on the root rather than on the
 * backdrop, so hiding the backdrop leaves the loader active.
 */
#include "game/ui/LoadingScreenBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/core/GameColors.h"
#include "game/ui/AsyncLoadingScript.h"

namespace game {

namespace {

constexpr float BAR_WIDTH = 800.0f;
constexpr float BAR_HEIGHT = 40.0f;
constexpr float TEXT_WIDTH = 600.0f;
constexpr float TEXT_HEIGHT = 80.0f;
constexpr float TEXT_SIZE = 48.0f;
constexpr float LOADING_TEXT_Y = 120.0f;
constexpr float PERCENT_TEXT_Y = -90.0f;

// The cast is unchecked, so it holds only for objects created with a RectTransform, as those here
// are.
engine::RectTransform* RectOf(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchors({0, 0}, {1, 1});
    RectOf(go)->SetSizeDelta({0, 0});
    return go;
}

// Raycasts are off so that touches go to the backdrop behind the text.
engine::Text* Label(const std::string& name, engine::GameObject* parent, float y) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetSizeDelta({TEXT_WIDTH, TEXT_HEIGHT});
    RectOf(go)->SetAnchoredPosition({0, y});
    auto* t = go->AddComponent<engine::Text>();
    t->SetFontSize(TEXT_SIZE);
    t->SetAlignment(engine::TextAlignment::Center);
    t->raycastTarget = false;
    return t;
}

}  // namespace

AsyncLoadingScript* LoadingScreenBuilder::Build(engine::GameObject* canvas) {
    engine::GameObject* root = FullScreen("AsyncLoader", canvas);
    // Inactive until the loader's fields are filled, so the loader comes up with its bar and texts
    // already set.
    root->SetActive(false);
    engine::GameObject* screen = FullScreen("LoadingScreen", root);
    // The screen takes every touch while it is up.
    screen->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);

    engine::GameObject* back = engine::GameObject::CreateWith<engine::RectTransform>("BarBack", screen);
    RectOf(back)->SetSizeDelta({BAR_WIDTH, BAR_HEIGHT});
    back->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    // Stretched over the 800 unit wide back; a fill amount of 0.25 then shows 200 units of it.
    engine::GameObject* fill = FullScreen("Bar", back);
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(GameColors::SELECTED_TAB);
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->SetFillAmount(0.0f);

    auto* loader = root->AddComponent<AsyncLoadingScript>();
    loader->progressBar = bar;
    loader->loadingText = Label("LoadingText", screen, LOADING_TEXT_Y);
    loader->loadingPercentText = Label("PercentText", screen, PERCENT_TEXT_Y);
    // Hidden before the root is switched on, so the overlay does not show until it is asked for.
    screen->SetActive(false);
    root->SetActive(true);
    return loader;
}

}  // namespace game
