#pragma once
// Plays a UI as a player would: finds widgets by path or by their text, and clicks, holds, drags
// and types through the input feed, so every event goes through the event system's raycasts
// (a blocked or hidden widget is not reached). Header-only so that only tests that use the UI
// link the UI module.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class UiDriver {
public:
    static constexpr int DRAG_STEPS = 8;

    explicit UiDriver(TestWorld& world, float frameSeconds = 1.0f / 60.0f) : world_(world), dt_(frameSeconds) {
        // The event system must exist before the first fed frame.
        engine::EventSystem::current();
    }

    /// An object by its path from a scene root ("Canvas/Panel/Button"), active or not; none if absent.
    engine::GameObject* Find(std::string_view path) const {
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        engine::GameObject* found = nullptr;
        world_.engine().scenes().ForEachRoot([&](engine::GameObject* root) {
            if (found || root->name() != first) return;
            if (rest.empty()) {
                found = root;
            } else if (engine::Transform* t = root->transform()->Find(rest)) {
                found = t->gameObject();
            }
        });
        return found;
    }

    /// An object by a path that starts anywhere in the scene ("Bed Prompt/Box": the first object
    /// named "Bed Prompt", then "Box" below it), active or not; none if absent.
    engine::GameObject* FindAnywhere(std::string_view path) const {
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        engine::GameObject* found = nullptr;
        std::function<void(engine::GameObject*)> visit = [&](engine::GameObject* go) {
            if (found) return;
            if (go->name() == first) {
                engine::Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
                if (t) {
                    found = t->gameObject();
                    return;
                }
            }
            for (int i = 0; i < go->childCount() && !found; ++i) visit(go->GetChild(i));
        };
        world_.engine().scenes().ForEachRoot([&](engine::GameObject* root) { visit(root); });
        return found;
    }

    /// The first active object whose text (without markup) is exactly `text`; a button holding
    /// such a label is found through FindButtonWithText.
    engine::GameObject* FindByText(std::string_view text) const {
        for (auto* t : engine::Object::FindObjectsOfType<engine::Text>())
            if (t->GetParsedText() == text) return t->gameObject();
        return nullptr;
    }

    engine::GameObject* FindButtonWithText(std::string_view text) const {
        engine::GameObject* label = FindByText(text);
        for (engine::GameObject* g = label; g; g = g->parent())
            if (g->GetComponent<engine::Button>()) return g;
        return nullptr;
    }

    /// The centre of an object's rect on the screen.
    static engine::Vector2 ScreenCentre(const engine::GameObject* go) {
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        engine::Vector3 c = rt ? rt->worldCenter() : go->transform()->position();
        return {c.x, c.y};
    }

    /// What the pointer would hit at a screen point (front-most), or none.
    engine::GameObject* HitAt(engine::Vector2 p) const {
        engine::UIModule::UpdateNow();
        engine::PointerEventData d;
        d.position = p;
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(d, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }

    /// Whether a tap at the object's centre lands on it (or inside it).
    bool Reaches(const engine::GameObject* go) const {
        engine::GameObject* hit = HitAt(ScreenCentre(go));
        for (engine::GameObject* g = hit; g; g = g->parent())
            if (g == go) return true;
        return false;
    }

    /// Taps the object's centre: press one frame, release the next. False when the object is
    /// missing or something else is on top there.
    bool Click(engine::GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        bool reached = Reaches(go);
        Tap(ScreenCentre(go));
        return reached;
    }
    bool Click(std::string_view path) { return Click(Find(path)); }

    void Tap(engine::Vector2 p) {
        Press(p);
        Release();
    }

    void Press(engine::Vector2 p) {
        engine::InputFeed::MouseMove(p);
        engine::InputFeed::MouseButton(0, true);
        position_ = p;
        world_.Step(dt_);
    }

    void MoveTo(engine::Vector2 p) {
        engine::InputFeed::MouseMove(p);
        position_ = p;
        world_.Step(dt_);
    }

    void Release() {
        engine::InputFeed::MouseButton(0, false);
        world_.Step(dt_);
    }

    /// Presses the object and keeps it held for `seconds`, then releases.
    void PressAndHold(engine::GameObject* go, float seconds) {
        Press(ScreenCentre(go));
        world_.StepSeconds(seconds, dt_);
        Release();
    }

    /// Press at `from`, move in even steps (one per frame) to `to`, release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = DRAG_STEPS, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        if (release) Release();
    }

    /// Taps the field, types the text in one frame, then presses Return.
    void Type(engine::GameObject* field, const std::string& text, bool submit = true) {
        Click(field);
        engine::InputFeed::Text(text);
        world_.Step(dt_);
        if (submit) Key(engine::KeyCode::Return);
    }

    void Key(engine::KeyCode k) {
        engine::InputFeed::KeyDown(k);
        world_.Step(dt_);
        engine::InputFeed::KeyUp(k);
        world_.Step(dt_);
    }

    /// The text shown on the object or its first text below it ("" when none).
    std::string TextOf(const engine::GameObject* go) const {
        if (!go) return "";
        auto* t = go->GetComponentInChildren<engine::Text>();
        return t ? t->GetParsedText() : "";
    }
    std::string TextOf(std::string_view path) const { return TextOf(Find(path)); }

    /// Active, not faded out by a canvas group, and drawing something.
    static bool IsVisible(const engine::GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        if (engine::CanvasGroup::AlphaOf(go) <= 0.0f) return false;
        for (auto* g : go->GetComponentsInChildren<engine::Graphic>())
            if (g->enabled() && g->color().a > 0.0f) return true;
        return false;
    }

    /// Shown at full strength on an opaque image of its own: nothing behind it shows through.
    static bool IsOpaque(const engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && go->activeInHierarchy() && image->enabled() && image->color().a >= 1.0f &&
               engine::CanvasGroup::AlphaOf(go) >= 1.0f;
    }

    static bool IsInteractable(const engine::GameObject* go) {
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->isActiveAndEnabled() && s->IsInteractable();
    }

    engine::Vector2 pointer() const { return position_; }

private:
    TestWorld& world_;
    float dt_;
    engine::Vector2 position_;
};

}  // namespace testing_support
