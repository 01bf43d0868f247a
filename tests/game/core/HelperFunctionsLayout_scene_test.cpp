/*
 * Checks that two clamping helpers take the panel and parent sizes from the laid-out interface and
 * pull a far-off position back inside.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HelperFunctions.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::Vector2;

class HelperFunctionsLayoutTest : public testing_support::EngineTest {};

TEST_F(HelperFunctionsLayoutTest, ClampsReadTheirSizesFromTheInterface) {
    engine::Application::SetScreen(1000, 600, 60);
    auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* parentObject = engine::GameObject::CreateWith<engine::RectTransform>("Area", canvasObject);
    auto* parent = static_cast<engine::RectTransform*>(parentObject->transform());
    parent->SetSizeDelta(Vector2(1000, 600));
    auto* panelObject = engine::GameObject::CreateWith<engine::RectTransform>("Panel", parentObject);
    auto* panel = static_cast<engine::RectTransform*>(panelObject->transform());
    panel->SetSizeDelta(Vector2(200, 100));
    // One frame is run so that the canvas and its children are laid out before they are measured.
    Step();

    // Half the screen less half the panel: 500 - 100 = 400 across and -(300 - 50) = -250 down.
    Vector2 onScreen = HelperFunctions::KeepFullyOnScreen(*panel, Vector2(900, -900));
    EXPECT_FLOAT_EQ(onScreen.x, 400);
    EXPECT_FLOAT_EQ(onScreen.y, -250);
    Vector2 inArea = HelperFunctions::KeepInRect(*panel, *parent, Vector2(-900, 900));
    EXPECT_FLOAT_EQ(inArea.x, -300);
    EXPECT_FLOAT_EQ(inArea.y, 275);
}
