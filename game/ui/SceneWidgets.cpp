/*
 * Small builders that scenes assemble their interface from. Panel and FullPanel make the placed
 * objects, and the others add images, texts or buttons to them, so placement follows the same two
 * rules nearly everywhere. Objects hang under the parent passed in, and the returned pointers are
 * for further set-up.
 */
#include "game/ui/SceneWidgets.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/ui/ButtonDisabledLook.h"

namespace game::scene_widgets {

using engine::GameObject;
using engine::Vector2;

// Unchecked cast: the object must have been created with a RectTransform.
engine::RectTransform* RectOf(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// The pivot equals the anchor, so `at` runs from a point of the parent to the same point of the
// panel. With anchor (1, 1), at (-10, -10) sets the top right corner 10 units in from the
// parent's.
GameObject* Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchors(anchor, anchor);
    RectOf(go)->SetPivot(anchor);
    RectOf(go)->SetAnchoredPosition(at);
    RectOf(go)->SetSizeDelta(size);
    return go;
}

// Anchors on opposite corners with no extra size make it follow the parent's size.
GameObject* FullPanel(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchors({0, 0}, {1, 1});
    RectOf(go)->SetSizeDelta({0, 0});
    return go;
}

// The text goes on a child of its own and ignores raycasts, so a button below it still gets the
// press.
engine::Text* Label(GameObject* parent, const std::string& text, float fontSize) {
    GameObject* go = FullPanel("Label", parent);
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(engine::TextAlignment::Center);
    t->raycastTarget = false;
    return t;
}

// The returned text sits on a child called "Label"; to move or resize it, change its parent, the
// named panel.
engine::Text* TextAt(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size, const std::string& text,
                     float fontSize) {
    return Label(Panel(name, parent, anchor, at, size), text, fontSize);
}

engine::Image* Fill(GameObject* go, engine::Color color, bool blocks) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = blocks;
    return image;
}

// White leaves the picture's own colours unchanged, and the mark never takes touches.
engine::Image* MarkPicture(GameObject* go, PictureMark mark) {
    engine::Image* image = Fill(go, engine::Color::white(), false);
    image->SetSprite(ItemPictures::ForMark(mark));
    image->preserveAspect = true;
    return image;
}

// Works on a copy of the material, so other texts sharing it stay as they were.
engine::Text* Readable(engine::Text* text) {
    // In the font effects' units: a tenth of a point each.
    constexpr float OUTLINE = 0.6f;
    constexpr float SHADOW_OFFSET = 0.8f;
    constexpr float SHADOW_DILATE = 0.4f;
    auto mat = text->material ? text->material->Copy() : std::make_shared<engine::UIMaterial>();
    mat->SetVector("_OutlineColor", {0.0f, 0.0f, 0.0f, 1.0f});
    mat->SetFloat("_OutlineWidth", OUTLINE);
    mat->SetVector("_UnderlayColor", {0.0f, 0.0f, 0.0f, 0.6f});
    mat->SetFloat("_UnderlayOffsetX", SHADOW_OFFSET);
    // Negative so that the shadow falls downwards.
    mat->SetFloat("_UnderlayOffsetY", -SHADOW_OFFSET);
    mat->SetFloat("_UnderlayDilate", SHADOW_DILATE);
    mat->EnableKeyword("UNDERLAY_ON");
    text->material = mat;
    text->ForceMeshUpdate();
    return text;
}

// The image is there to catch touches over the whole parent, keeping them from what lies behind.
GameObject* ModalCover(const std::string& name, GameObject* parent) {
    GameObject* go = FullPanel(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(palette::CLEAR);
    image->raycastTarget = true;
    return go;
}

// `text` is both the object's name and its caption, so two buttons with the same caption share a
// name.
engine::Button* ButtonAt(const std::string& text, GameObject* parent, Vector2 anchor, Vector2 at, std::function<void()> action,
                         Vector2 size) {
    GameObject* go = Panel(text, parent, anchor, at, size);
    go->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    auto* b = go->AddComponent<engine::Button>();
    b->onClick.AddPersistent(std::move(action));
    Label(go, text);
    ButtonDisabledLook::AddTo(b);
    return b;
}

// Has a sorting order and a raycaster of its own, so it is layered and touched separately from the
// canvas above it.
GameObject* OverlayCanvas(const std::string& name, GameObject* parent, int sortingOrder) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

}  // namespace game::scene_widgets
