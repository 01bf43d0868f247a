// The settings panel drawn for real through SDL's offscreen driver: its PNGs are written beside
// the test program, and the tabs, rows and their widgets are checked from the frame read back.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameColors.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsPanelBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

// Half the canvas's reference size, so labels are large enough to show up as strokes.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Pure blue, because the panel is painted in greys and white. A pixel the panel did not cover
// cannot be mistaken for part of it.
const engine::Color kClear(0.0f, 0.0f, 1.0f, 1.0f);

// Compares the three colour channels and ignores alpha. The tolerance of 0.04 is about 10 steps of
// 255, so two panel greys must lie further apart than that for these checks to tell them apart.
bool Near(engine::Color a, engine::Color b, float tol = 0.04f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

struct PixelBox {
    int x0, y0, x1, y1;
};

// Turns a UI object's rectangle into pixels, taking corners 0 and 2 as opposite corners. The
// object must have a RectTransform, because the cast is not checked. The inset pulls in all four
// sides, which keeps samples off borders and neighbours.
PixelBox BoxOf(const engine::GameObject* go, int inset = 0) {
    engine::Vector3 c[4];
    static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(c);
    return {static_cast<int>(c[0].x) + inset, static_cast<int>(c[0].y) + inset, static_cast<int>(c[2].x) - inset,
            static_cast<int>(c[2].y) - inset};
}

// Builds the panel in a real GL window and opens it on GENERAL. Tests then choose a tab, take a
// shot and compare its pixels with boxes measured from the layout.
class SettingsPanelGl : public testing_support::GlTest {
protected:
    SettingsPanelGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this check
        // the code would go on to build a scene with no working GL surface.
        if (HasFatalFailure()) return;

        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = kClear;

        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        // No save row is added, so the rows show the manager's own defaults and not those of the
        // save record.
        settings_ = engine::GameObject::Create("Settings")->AddComponent<SettingsManager>();
        panel_ = SettingsPanelBuilder::Build(canvas, *settings_);
        // A frame runs before the panel is opened, so that the manager has started and the new
        // objects are laid out.
        Step();
        settings_->ToggleSettings();
    }
    void TearDown() override {
        GlTest::TearDown();
    }

    // Steps one frame first, so that changes made since the last shot are drawn. The PNG is for
    // people to look at; the checks use the pixels read back, and the 1 by 1 texture takes on the
    // screen's size.
    engine::Texture2D Shot(const std::string& name) {
        Step();
        // The path comes from the running program and not from the working directory, so the
        // images land in the same place however the test is started. /proc makes this specific to
        // Linux.
        std::filesystem::path file = std::filesystem::canonical("/proc/self/exe").parent_path() / (name + ".png");
        EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot(file.string()));
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        engine::Texture2D pixels(1, 1);
        EXPECT_TRUE(engine::Renderer::Instance().ReadScreen(pixels));
        return pixels;
    }

    // The children of "Tabs" stand in the order of the SettingTabs values, so the enum number is
    // also the child index.
    engine::GameObject* Tab(int i) const { return panel_->transform()->Find("Tabs")->GetChild(i)->gameObject(); }

    // Looks at the whole parent chain, so rows inside a closed panel do not count even if their
    // own flag is on.
    std::vector<IndividualSettingData*> ActiveRows() const {
        std::vector<IndividualSettingData*> rows;
        for (auto& r : settings_->SettingDataObjects)
            if (r && r->gameObject()->activeInHierarchy()) rows.push_back(r.get());
        return rows;
    }

    // Pixels in the box far brighter than every grey of the panel: the white strokes of a label.
    static int LitPixels(const engine::Texture2D& px, PixelBox b) {
        // All three channels must pass 0.75, so the blue background does not count. The upper
        // bounds are exclusive, and a box that an inset has turned inside out gives 0.
        int lit = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (engine::Color c = px.GetPixel(x, y); c.r > 0.75f && c.g > 0.75f && c.b > 0.75f) ++lit;
        return lit;
    }

    SettingsManager* settings_ = nullptr;
    engine::GameObject* panel_ = nullptr;
};

TEST_F(SettingsPanelGl, TabStripMarksTheSelectedTabAndEveryTabShowsItsName) {
    settings_->SelectTab(static_cast<int>(SettingTabs::GRAPHICS));
    engine::Texture2D px = Shot("settings_panel_graphics");
    ASSERT_EQ(px.width(), kWidth);
    EXPECT_TRUE(Near(px.GetPixel(2, 2), kClear)) << "the panel leaves the screen's corner alone";
    for (int i = 0; i < SETTING_TAB_COUNT; ++i) {
        // The box is pulled in by 2 and the sample taken 2 further in, so the pixel lies 4 from
        // the tab's edge, clear of border and text.
        PixelBox b = BoxOf(Tab(i), 2);
        // The tab's fill, just inside its left edge where the centred name does not reach.
        engine::Color fill = px.GetPixel(b.x0 + 2, (b.y0 + b.y1) / 2);
        engine::Color want = i == static_cast<int>(SettingTabs::GRAPHICS) ? GameColors::SELECTED_TAB_GRAY
                                                                          : GameColors::UNSELECTED_TAB_GRAY;
        EXPECT_TRUE(Near(fill, want)) << "tab " << i << " " << fill.r;
        EXPECT_GT(LitPixels(px, b), 20) << "tab " << i << " shows no name";
    }
}

TEST_F(SettingsPanelGl, RowsOfTheTabAreDrawnWithTheirWidgetsAndSurplusRowsAreNot) {
    // GENERAL has six rows; its last three are hidden once GRAPHICS (three rows) is shown.
    engine::Texture2D general = Shot("settings_panel_general");
    std::vector<IndividualSettingData*> generalRows = ActiveRows();
    ASSERT_EQ(generalRows.size(), 6u);
    std::vector<PixelBox> labels;
    for (IndividualSettingData* row : generalRows) {
        // The label boxes are kept because the next tab reuses the same rows in the same places.
        labels.push_back(BoxOf(row->settingName->gameObject()));
        EXPECT_GT(LitPixels(general, labels.back()), 40) << row->settingName->text();
    }
    // A toggle row that is on shows its check mark in the toggle's middle.
    IndividualSettingData* rehire = generalRows[1];
    // The row is checked before its pixels, so a change in the order of rows fails here and not as
    // a puzzling colour.
    ASSERT_EQ(rehire->settingCallback, SettingCallback::AUTO_REHIRE_TEAM);
    engine::Vector3 mid = static_cast<engine::RectTransform*>(rehire->toggle->transform())->worldCenter();
    EXPECT_TRUE(Near(general.GetPixel(static_cast<int>(mid.x), static_cast<int>(mid.y)), GameColors::SELECTED_TAB));

    settings_->SelectTab(static_cast<int>(SettingTabs::GRAPHICS));
    engine::Texture2D graphics = Shot("settings_panel_graphics_rows");
    std::vector<IndividualSettingData*> rows = ActiveRows();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_GT(LitPixels(graphics, labels[i]), 40) << i;
    // Boxes 3 to 5 were measured while GENERAL was open. With GRAPHICS open they must hold no
    // bright pixel at all, which shows that surplus rows are hidden and not left drawn with old
    // text.
    for (size_t i = 3; i < labels.size(); ++i) EXPECT_EQ(LitPixels(graphics, labels[i]), 0) << "hidden row " << i;

    // Render distance stands at MED: its middle option is painted selected, the others not.
    IndividualSettingData* render = rows[1];
    // MED is the manager's own default for render distance and has number 1, hence j == 1 below.
    ASSERT_EQ(render->settingCallback, SettingCallback::RENDER_DISTANCE);
    ASSERT_EQ(render->SelectableObjects.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        PixelBox b = BoxOf(render->SelectableObjects[static_cast<size_t>(j)]->gameObject(), 2);
        engine::Color fill = graphics.GetPixel(b.x0 + 2, (b.y0 + b.y1) / 2);
        EXPECT_TRUE(Near(fill, j == 1 ? GameColors::SELECTED_TAB_GRAY : GameColors::UNSELECTED_TAB_GRAY)) << j;
        EXPECT_GT(LitPixels(graphics, b), 20) << "option " << j << " shows no label";
    }
}

TEST_F(SettingsPanelGl, SliderRowFillsToItsValueAndShowsItsNumber) {
    // The field is set before the tab is chosen, because a row takes its value when the tab fills
    // it. Set afterwards, the slider would still show the old volume.
    settings_->musicVolume = 0.25f;
    settings_->SelectTab(static_cast<int>(SettingTabs::AUDIO));
    engine::Texture2D px = Shot("settings_panel_audio");
    IndividualSettingData* music = ActiveRows().at(0);
    ASSERT_EQ(music->settingCallback, SettingCallback::MUSIC_VOLUME);
    EXPECT_EQ(music->sliderValue->text(), "25");
    PixelBox bar = BoxOf(music->slider->gameObject(), 1);
    int y = (bar.y0 + bar.y1) / 2;
    // The fill should end here. For a bar from 100 to 300 this is 150, and the samples at 144 and
    // 156 stay clear of rounding and a soft edge.
    int quarter = bar.x0 + (bar.x1 - bar.x0) / 4;
    EXPECT_TRUE(Near(px.GetPixel(quarter - 6, y), GameColors::SELECTED_TAB_GRAY)) << "filled up to a quarter";
    EXPECT_TRUE(Near(px.GetPixel(quarter + 6, y), GameColors::UNSELECTED_TAB_GRAY)) << "empty beyond";
    EXPECT_GT(LitPixels(px, BoxOf(music->sliderValue->gameObject())), 20) << "the number is drawn";
}

}  // namespace
