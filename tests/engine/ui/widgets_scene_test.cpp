/*
 * Checks UI widgets from two sides: values set from code, and gestures sent through a UiDriver
 * that taps, drags and types as a player would. The tests build small widget trees with the
 * fixture's helpers, wire parts such as a handle or label by hand, then read back the widget's
 * value and what its listeners heard. Many expected numbers follow from the rectangles' positions
 * and sizes, so moving one changes them.
 */
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiDriver;
using testing_support::UiTest;

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ValuesSetFromCodeFireLikeUserChanges) {
    auto* slider = MakeRect("slider", root(), {0, 0}, {400, 40})->AddComponent<Slider>();
    slider->SetMaxValue(3.0f);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(2.5f);
    slider->SetValue(2.5f);
    slider->SetValueWithoutNotify(1.0f);
    // The silent 1 is now the value, so 9, cut to the maximum of 3, counts as a change and fires
    // 3. Lowering the maximum then pulls the value from 3 to 2 and fires again.
    slider->SetValue(9.0f);
    slider->SetMaxValue(2.0f);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 3.0f, 2.0f})) << "no event for an unchanged value; limits clamp";

    auto* toggle = MakeImage("toggle", root(), {0, 100}, {50, 50})->gameObject()->AddComponent<Toggle>();
    int authored = 0, runtime = 0;
    toggle->onValueChanged.AddPersistent(toggle, [&](bool) { ++authored; });
    toggle->onValueChanged.AddListener([&](bool) { ++runtime; });
    toggle->SetIsOn(true);
    // Only the run-time listener goes, so both hear the switch on and the authored one alone hears
    // the switch off: 2 against 1.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOn(false);
    EXPECT_EQ(authored, 2) << "authored bindings survive RemoveAllListeners";
    EXPECT_EQ(runtime, 1);

    auto* picker = MakeRect("picker", root(), {0, -200}, {200, 200})->AddComponent<ColorPicker>();
    Color got;
    picker->onColorChanged.AddListener([&](Color c) { got = c; });
    picker->SetColor(Color(0, 0, 1, 1));
    EXPECT_NEAR(got.b, 1.0f, 1e-4f);
    // Pure blue sits at 240 of 360 degrees and hue runs from 0 to 1, giving 2/3.
    EXPECT_NEAR(picker->hue(), 2.0f / 3.0f, 1e-4f);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = MakeRect("group", root(), {0, 0}, {300, 100})->AddComponent<ToggleGroup>();
    std::vector<Toggle*> ts;
    for (int i = 0; i < 3; ++i) {
        auto* t = MakeImage("t" + std::to_string(i), group->gameObject(), {-100.0f + 100 * i, 0}, {80, 80})->gameObject()->AddComponent<Toggle>();
        t->SetGroup(group);
        ts.push_back(t);
    }
    ts[0]->SetIsOn(true);
    ts[2]->SetIsOn(true);
    EXPECT_FALSE(ts[0]->isOn());
    EXPECT_TRUE(ts[2]->isOn());
    UiDriver ui(world());
    ui.Click(ts[2]->gameObject());
    EXPECT_TRUE(ts[2]->isOn()) << "the only one on cannot be tapped off";
    group->allowSwitchOff = true;
    ui.Click(ts[2]->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderFollowsTheFingerAndButtonsRespectInteractable) {
    GameObject* track = MakeImage("track", root(), {0, 0}, {400, 40})->gameObject();
    auto* slider = track->AddComponent<Slider>();
    GameObject* area = MakeRect("area", track, {0, 0}, {400, 40});
    auto* handle = MakeImage("handle", area, {0, 0}, {20, 40});
    slider->handleRect = handle->rectTransform();
    UiDriver ui(world());
    // The track spans x -200 to 200, so a tap at 100 lands 300 of 400 along, which is 0.75 on a
    // slider left at its default range. The drag then ends on the left edge, at 0.
    ui.Tap(Screen({100, 0}));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    ui.Drag(Screen({100, 0}), Screen({-200, 0}));
    EXPECT_NEAR(slider->value(), 0.0f, 1e-3f);

    auto* button = MakeImage("button", root(), {0, 300}, {200, 80})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    ui.Click(button->gameObject());
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // The button itself is enabled again, yet a CanvasGroup on its object still blocks it: both
    // must allow the click.
    button->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    ui.Click(button->gameObject());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UiDriver::IsInteractable(button->gameObject()));
}

TEST_F(WidgetsTest, InputFieldLimitsAndValidatesTypedAndSetText) {
    GameObject* go = MakeImage("field", root(), {0, 0}, {400, 80})->gameObject();
    auto* label = MakeRect("Text", go, {0, 0}, {400, 80})->AddComponent<Text>();
    // The label covers the whole field, so it must let the tap through for the field to take
    // focus.
    label->raycastTarget = false;
    auto* field = go->AddComponent<InputField>();
    field->textComponent = label;
    field->characterLimit = 5;
    field->contentType = InputField::ContentType::DecimalNumber;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    UiDriver ui(world());
    // The letter a is refused, and -12.5 then fills all five characters, so nothing of .7x89 gets
    // in. Type also ends the edit, which is why onEndEdit has fired and focus is gone.
    ui.Type(go, "-1a2.5.7x89");
    EXPECT_EQ(field->text(), "-12.5");
    EXPECT_EQ(ended, "-12.5");
    EXPECT_EQ(label->text(), "-12.5");
    EXPECT_FALSE(field->isFocused());
    field->SetText("123456789");
    EXPECT_EQ(field->text(), "12345");

    // A listener that empties the field leaves the later ones hearing what was typed.
    std::string heardLast;
    field->onEndEdit.AddListener([&](const std::string&) { field->SetTextWithoutNotify(""); });
    field->onEndEdit.AddListener([&](const std::string& s) { heardLast = s; });
    field->SetTextWithoutNotify("12");
    ui.Type(go, "7");
    EXPECT_EQ(heardLast, "127");
    EXPECT_EQ(field->text(), "");
}

TEST_F(WidgetsTest, JoystickGivesUnitClampedDirection) {
    GameObject* pad = MakeImage("pad", root(), {0, 0}, {200, 200})->gameObject();
    auto* js = pad->AddComponent<Joystick>();
    js->handle = MakeImage("knob", pad, {0, 0}, {50, 50})->rectTransform();
    js->handle->gameObject()->GetComponent<Image>()->raycastTarget = false;
    UiDriver ui(world());
    // The false keeps the finger down for the MoveTo below. Half the pad's width, 100, is full
    // deflection, so 50 gives 0.5.
    ui.Drag(Screen({0, 0}), Screen({50, 0}), 4, false);
    EXPECT_NEAR(js->Horizontal(), 0.5f, 1e-3f);
    // This is about 424 from the centre, far past full deflection, so the length is held at 1.
    ui.MoveTo(Screen({300, 300}));
    EXPECT_NEAR(js->Direction().magnitude(), 1.0f, 1e-3f);
    ui.Release();
    EXPECT_EQ(js->Direction(), Vector2::zero());
}

// A scene built before the window's font has loaded lays its text out with stand-in metrics; once
// the font arrives the text must take its real shapes, even where nothing else about it changed.
TEST_F(WidgetsTest, TextLaidOutBeforeTheFontLoadsTakesTheFontsShapes) {
    struct Narrow : FixedAdvanceFont {
        float Advance(char32_t c, float size, bool bold) const override { return FixedAdvanceFont::Advance(c, size, bold) * 0.5f; }
        GlyphBox Box(char32_t c, float size, bool bold) const override { return {0, 0, Advance(c, size, bold), size}; }
    };
    auto* text = MakeRect("Label", canvas->gameObject(), {0, 0}, {800, 100})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("llll");
    text->ForceMeshUpdate();
    const float wide = text->textBounds().width;
    // Nothing touches the text after this swap, so the next textBounds() has to notice the new
    // font by itself. Four letters at half the advance give half the width.
    FontMetrics::SetFallback(std::make_shared<Narrow>());
    const float narrow = text->textBounds().width;
    // The fallback is shared state, so Narrow is taken out here and does not carry over into later
    // tests.
    FontMetrics::SetFallback(nullptr);
    EXPECT_GT(wide, 0.0f);
    EXPECT_NEAR(narrow, wide * 0.5f, 1.0f);
}
