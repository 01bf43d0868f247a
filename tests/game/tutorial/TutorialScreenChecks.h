#pragma once
// For the tutorial's flow tests: the arrow of the step on show, over its whole swing, covers no
// label that a player can see, except its own target's; its text box covers none; the exit button
// covers no control.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialArrowBounceScript.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "tests/support/UiDriver.h"

namespace tutorial_test {

using game::TutorialArrowBounceScript;
using game::TutorialInfo;
using game::TutorialManagerScript;
using game::TutorialSectionData;

inline bool Within(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::GameObject* g = go; g; g = g->parent())
        if (g == root) return true;
    return false;
}

/// The text's glyphs on the screen.
inline engine::Rect GlyphRect(engine::Text& text) {
    const engine::Rect local = text.textBounds();
    const engine::Vector3 a = text.transform()->TransformPoint({local.xMin(), local.yMin(), 0.0f});
    const engine::Vector3 b = text.transform()->TransformPoint({local.xMax(), local.yMax(), 0.0f});
    return engine::Rect::MinMaxRect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x), std::fmax(a.y, b.y));
}

/// Whether a tap at the label's centre would reach it or what holds it, past the tutorial's
/// own canvas: a label under a panel drawn over it is not on show.
inline bool OnShow(engine::Text& text, const engine::Rect& glyphs, const engine::GameObject* tutorialCanvas) {
    engine::UIModule::UpdateNow();
    engine::PointerEventData d;
    d.position = glyphs.center();
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(d, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* g = hit.gameObject.get();
        if (!g || Within(g, tutorialCanvas)) continue;
        // A clear catcher (the camera pad, the golf input gate) hides nothing under it.
        auto* graphic = g->GetComponent<engine::Graphic>();
        if (graphic && graphic->color().a <= 0.0f && !Within(text.gameObject(), g)) continue;
        return Within(text.gameObject(), g);
    }
    return false;
}

/// The screen a control belongs to: its ancestor right under its root canvas.
inline const engine::GameObject* ScreenOf(const engine::GameObject* control) {
    const engine::GameObject* screen = control;
    while (screen && screen->parent() && !screen->parent()->GetComponent<engine::Canvas>()) screen = screen->parent();
    return screen && screen->parent() ? screen : nullptr;
}

/// The screen on top: the one holding what a tap at the screen's centre reaches past the
/// tutorial's own canvas and clear catchers.
inline const engine::GameObject* ScreenOnTop(const engine::GameObject* tutorialCanvas) {
    auto* canvasRect = tutorialCanvas ? dynamic_cast<engine::RectTransform*>(tutorialCanvas->transform()) : nullptr;
    if (!canvasRect) return nullptr;
    engine::UIModule::UpdateNow();
    engine::PointerEventData d;
    d.position = canvasRect->worldRect().center();
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(d, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* g = hit.gameObject.get();
        if (!g || Within(g, tutorialCanvas)) continue;
        auto* graphic = g->GetComponent<engine::Graphic>();
        if (graphic && graphic->color().a <= 0.0f) continue;
        return ScreenOf(g);
    }
    return nullptr;
}

inline std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Fails for every label on show that the step's text box covers and that the step points at,
/// names, or shows on the screen of the control it points at (with no control, the screen on top).
inline void ExpectTextBoxClearOfLabels(testing_support::UiDriver& ui, TutorialManagerScript& manager) {
    if (!manager.text || !manager.text->gameObject()->activeInHierarchy()) return;
    auto* boxRect = dynamic_cast<engine::RectTransform*>(manager.text->transform());
    if (!boxRect) return;
    const engine::Rect box = boxRect->worldRect();
    const engine::GameObject* tutorialCanvas = ui.Find("Tutorial Canvas");
    TutorialSectionData& section = manager.AllTutorialData.at(static_cast<size_t>(manager.currentTutorialSection));
    const TutorialInfo& step = section.GetTutorialStep(manager.currenTutorialSectionIndex);
    const engine::GameObject* target = step.TargetObject ? step.TargetObject->gameObject() : nullptr;
    const engine::GameObject* screen = target ? ScreenOf(target) : ScreenOnTop(tutorialCanvas);
    const std::string said = Lower(step.TutorialStepDescription);
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
        engine::GameObject* go = text->gameObject();
        if (!go->activeInHierarchy() || text->GetParsedText().empty() || Within(go, tutorialCanvas)) continue;
        const std::string label = Lower(text->GetParsedText());
        const bool named = label.size() >= 3 && said.find(label) != std::string::npos;
        if (!named && !(screen && Within(go, screen))) continue;
        const engine::Rect glyphs = GlyphRect(*text);
        if (glyphs.width <= 0.0f || !glyphs.Overlaps(box) || !OnShow(*text, glyphs, tutorialCanvas)) continue;
        ADD_FAILURE() << "step " << manager.currentTutorialSection << "." << manager.currenTutorialSectionIndex
                      << ": the text box covers \"" << text->GetParsedText() << "\"";
    }
}

/// Fails for every label on show, other than the step target's own, that the arrow's swing covers.
inline void ExpectArrowClearOfLabels(testing_support::UiDriver& ui, TutorialManagerScript& manager) {
    auto* arrow = engine::Object::FindObjectOfType<TutorialArrowBounceScript>();
    if (!arrow || !arrow->bouncingArrowTransform || !arrow->gameObject()->activeInHierarchy()) return;
    TutorialSectionData& section = manager.AllTutorialData.at(static_cast<size_t>(manager.currentTutorialSection));
    const TutorialInfo& step = section.GetTutorialStep(manager.currenTutorialSectionIndex);
    const engine::GameObject* target = step.TargetObject ? step.TargetObject->gameObject() : nullptr;
    const engine::GameObject* tutorialCanvas = ui.Find("Tutorial Canvas");

    // Wherever the arrow is in its stroke, the stroke's length either way covers the swing.
    const engine::Rect now = arrow->bouncingArrowTransform->worldRect();
    const engine::Vector2 from = target ? testing_support::UiDriver::ScreenCentre(target) : now.center();
    engine::Vector2 dir{now.center().x - from.x, now.center().y - from.y};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (length > 0.0f) dir = {dir.x / length, dir.y / length};
    const float units = arrow->bouncingArrowTransform->rect().width;
    const float stroke = arrow->movementOffset * (units > 0.0f ? now.width / units : 1.0f);
    const engine::Rect swing = engine::Rect::MinMaxRect(now.xMin() - std::fabs(dir.x) * stroke, now.yMin() - std::fabs(dir.y) * stroke,
                                                        now.xMax() + std::fabs(dir.x) * stroke, now.yMax() + std::fabs(dir.y) * stroke);

    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
        engine::GameObject* go = text->gameObject();
        if (!go->activeInHierarchy() || text->GetParsedText().empty() || Within(go, tutorialCanvas) || (target && Within(go, target)))
            continue;
        const engine::Rect glyphs = GlyphRect(*text);
        if (glyphs.width <= 0.0f || !glyphs.Overlaps(swing) || !OnShow(*text, glyphs, tutorialCanvas)) continue;
        ADD_FAILURE() << "step " << manager.currentTutorialSection << "." << manager.currenTutorialSectionIndex << ": the arrow covers \""
                      << text->GetParsedText() << "\"";
    }
}

/// The exit button, where it is offered, lies over none of the scene's own controls.
inline void ExpectExitClearOfControls(const TutorialManagerScript& manager) {
    engine::GameObject* exit = manager.ExitTutorialButton->gameObject();
    ASSERT_TRUE(exit->activeInHierarchy());
    auto* exitRect = dynamic_cast<engine::RectTransform*>(exit->transform());
    ASSERT_TRUE(exitRect);
    const engine::Rect e = exitRect->worldRect();
    const engine::Vector2 screen{static_cast<float>(engine::Application::screenWidth()),
                                 static_cast<float>(engine::Application::screenHeight())};
    for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>()) {
        engine::GameObject* go = b->gameObject();
        auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
        if (go == exit || !rect || !go->activeInHierarchy()) continue;
        const engine::Rect r = rect->worldRect();
        if (r.width > screen.x / 2 || r.height > screen.y / 2) continue;  // backdrops and tap catchers
        EXPECT_FALSE(r.Overlaps(e)) << "Exit tutorial lies over " << go->name();
    }
}

}  // namespace tutorial_test

namespace tutorial_test {

/// The step on show hides no label with its arrow or its text box.
inline void ExpectStepClearOfLabels(testing_support::UiDriver& ui, TutorialManagerScript& manager) {
    ExpectArrowClearOfLabels(ui, manager);
    ExpectTextBoxClearOfLabels(ui, manager);
}

}  // namespace tutorial_test
