#include "services/AdvertOverlay.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "services/LocalAdverts.h"
#include "services/Services.h"

namespace services {

namespace {

constexpr float CLOSE_SIZE = 160.0f;
constexpr float CLOSE_MARGIN = 40.0f;
constexpr float COUNTDOWN_FONT_SIZE = 64.0f;

// Looked up at the moment of use: the stand-ins may have been replaced since the overlay was built.
LocalAdverts* CurrentAdverts() {
    LocalServices* local = Services::Local();
    return local ? local->adverts.get() : nullptr;
}

engine::RectTransform* RectOf(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }

engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchorMin,
                             engine::Vector2 anchorMax) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchors(anchorMin, anchorMax);
    RectOf(go)->SetSizeDelta({0, 0});
    RectOf(go)->SetAnchoredPosition({0, 0});
    return go;
}

engine::Text* MakeLabel(const std::string& name, engine::GameObject* parent, const std::string& text, float size) {
    auto* label = MakeRect(name, parent, {0, 0}, {1, 1})->AddComponent<engine::Text>();
    label->raycastTarget = false;
    label->SetAlignment(engine::TextAlignment::Center);
    label->SetFontSize(size);
    label->SetText(text);
    return label;
}

std::string CountdownText(const LocalAdverts::View& view) {
    // Whole seconds rounded up, so the last second still reads 1 until the view ends.
    return view.placement + "\n" + std::to_string(static_cast<int>(std::ceil(view.secondsLeft)));
}

}  // namespace

void AdvertOverlayModule::AfterUpdate() {
    LocalAdverts* adverts = CurrentAdverts();
    std::optional<LocalAdverts::View> view = adverts ? adverts->CurrentView() : std::nullopt;
    if (!view) {
        if (root_) engine::Object::Destroy(root_.get());
        root_.reset();
        countdown_.reset();
        return;
    }
    if (!root_ || !countdown_) Build();
    std::string text = CountdownText(*view);
    if (countdown_->text() != text) countdown_->SetText(std::move(text));
}

void AdvertOverlayModule::Build() {
    if (root_) engine::Object::DestroyImmediate(root_.get());
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(ROOT_NAME);
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SORTING_ORDER);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::Object::DontDestroyOnLoad(root);

    // The backdrop is a raycast target over the whole screen: no touch reaches the game below.
    auto* backdrop = MakeRect("Backdrop", root, {0, 0}, {1, 1})->AddComponent<engine::Image>();
    backdrop->SetColor(engine::Color(0.02f, 0.02f, 0.04f, 0.92f));

    engine::GameObject* advert = MakeRect("Advert", root, {0.08f, 0.25f}, {0.92f, 0.75f});
    advert->AddComponent<engine::Image>()->SetColor(engine::Color(0.16f, 0.18f, 0.24f, 1.0f));
    advert->AddComponent<engine::Button>()->onClick.AddListener([] {
        if (LocalAdverts* a = CurrentAdverts()) a->ClickView();
    });
    countdown_ = MakeLabel("Countdown", advert, "", COUNTDOWN_FONT_SIZE);

    engine::GameObject* close = MakeRect("Close", root, {1, 1}, {1, 1});
    RectOf(close)->SetSizeDelta({CLOSE_SIZE, CLOSE_SIZE});
    RectOf(close)->SetAnchoredPosition({-(CLOSE_SIZE * 0.5f + CLOSE_MARGIN), -(CLOSE_SIZE * 0.5f + CLOSE_MARGIN)});
    close->AddComponent<engine::Image>()->SetColor(engine::Color(0.3f, 0.3f, 0.34f, 1.0f));
    close->AddComponent<engine::Button>()->onClick.AddListener([] {
        if (LocalAdverts* a = CurrentAdverts()) a->CloseView();
    });
    MakeLabel("Label", close, "Close", COUNTDOWN_FONT_SIZE * 0.5f);

    root_ = root;
}

void InstallAdvertOverlay() {
    engine::Engine& e = engine::Engine::Current();
    // Made here, not on first use: the engine's module list must not grow while a phase walks it
    // (the event system's first frame would otherwise add the input and UI modules).
    e.GetOrAddModule<engine::InputModule>();
    e.GetOrAddModule<engine::UIModule>();
    engine::EventSystem::current();
    e.GetOrAddModule<AdvertOverlayModule>();
}

}  // namespace services
