/*
 * Plays through a whole screen the way a user would, with taps and drags from the driver. The
 * screen holds buttons, a slider, a recycling list and a popup on top of them all. The popup must
 * first block a tap and then let it through; after that the buttons, the slider and the list are
 * used in turn. Tapping a list row writes its number to the status label, which links what the
 * list shows to what the tap hit.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiDriver;
using testing_support::UiTest;

namespace {

// The label is null until the cell factory sets it, and SetCell uses it unchecked, so the factory
// must do so before the list is filled.
class Row : public Component, public IRecyclingCell {
public:
    Text* label = nullptr;
};

/// A list of 40 named rows; a tap on a row shows its name in the status label.
class Rows : public IRecyclingDataSource {
public:
    Text* status = nullptr;
    int GetItemCount(int) override { return 40; }
    void SetCell(IRecyclingCell& cell, int index) override {
        auto& row = dynamic_cast<Row&>(cell);
        row.label->SetText("Row " + std::to_string(index));
        auto* button = row.GetComponent<Button>();
        // A cell is filled again for other rows as the list scrolls; without this it would keep
        // the listeners of the rows it showed before. The new one captures the index by value, so
        // a tap reports the row the cell was last filled for.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, index] { status->SetText("picked " + std::to_string(index)); });
    }
};

}  // namespace

class UiDriverTest : public UiTest {
protected:
    // Stretches the label over its whole parent: anchors at opposite corners with a zero sizeDelta
    // make the first size of 10 x 10 irrelevant.
    Text* Label(GameObject* parent, const std::string& s) {
        GameObject* go = MakeRect("Label", parent, {0, 0}, {10, 10});
        Rect(go)->SetAnchors({0, 0}, {1, 1});
        Rect(go)->SetSizeDelta({0, 0});
        auto* t = go->AddComponent<Text>();
        // The text covers the button, so it is left out of hit tests and taps land on the button's
        // own image.
        t->raycastTarget = false;
        t->SetText(s);
        return t;
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, const std::string& caption) {
        GameObject* go = MakeImage(name, parent, pos, {300, 100})->gameObject();
        Label(go, caption);
        return go->AddComponent<Button>();
    }
};

TEST_F(UiDriverTest, PlaysAScreenOfButtonsASliderAndAScrollList) {
    GameObject* panel = MakeRect("Panel", root(), {0, 0}, {1080, 1920});
    Text* status = Label(MakeRect("Status", panel, {0, 800}, {600, 100}), "ready");
    int plays = 0;
    MakeButton("Play", panel, {0, 600}, "<b>Play</b>")->onClick.AddListener([&] { ++plays; });
    Button* shop = MakeButton("Shop", panel, {0, 450}, "Shop");
    shop->SetInteractable(false);

    GameObject* track = MakeImage("Volume", panel, {0, 300}, {500, 40})->gameObject();
    auto* slider = track->AddComponent<Slider>();
    GameObject* area = MakeRect("Area", track, {0, 0}, {500, 40});
    slider->handleRect = MakeImage("Handle", area, {0, 0}, {40, 40})->rectTransform();

    GameObject* listGo = MakeImage("List", panel, {0, -300}, {600, 600})->gameObject();
    listGo->AddComponent<RectMask2D>();
    auto* list = listGo->AddComponent<RecyclingScrollList>();
    list->horizontal = false;
    list->movementType = ScrollRect::MovementType::Clamped;
    list->cellSize = {600, 100};
    list->content = Rect(MakeRect("Content", listGo, {0, 0}, {600, 10}));
    list->cellFactory = [&](GameObject* parent) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Row", parent);
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        go->AddComponent<Row>()->label = Label(go, "");
        return go;
    };
    // The list is handed the address of this object and the row listeners capture it too, so it
    // must live as long as rows can be filled or tapped.
    Rows rows;
    rows.status = status;
    list->SetDataSource(&rows);

    // Added to the root after the panel and as large as it, so it is drawn over everything there.
    GameObject* popup = MakeImage("Popup", root(), {0, 0}, {1080, 1920})->gameObject();
    auto* popupGroup = popup->AddComponent<CanvasGroup>();

    UiDriver ui(world());
    // The popup covers everything until it is faded out and stops blocking.
    EXPECT_FALSE(ui.Click(ui.FindButtonWithText("Play")));
    EXPECT_EQ(plays, 0);
    popupGroup->alpha = 0;
    popupGroup->blocksRaycasts = false;
    EXPECT_FALSE(UiDriver::IsVisible(popup));

    EXPECT_TRUE(ui.Click("Canvas/Panel/Play"));
    EXPECT_EQ(plays, 1);
    // The click counts as delivered because nothing covers the button; that the button is switched
    // off shows only in the next check.
    EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Shop")));
    EXPECT_FALSE(UiDriver::IsInteractable(ui.Find("Canvas/Panel/Shop")));

    Vector2 handle = UiDriver::ScreenCentre(ui.Find("Canvas/Panel/Volume/Area/Handle"));
    // 250 is half the width of the 500-unit track, and the drag must leave the slider at its upper
    // end.
    ui.Drag(handle, handle + Vector2{250, 0});
    EXPECT_NEAR(slider->value(), 1.0f, 1e-3f);

    // Swipe the list up by 10 rows, then tap the row at the top.
    Vector2 listTop = UiDriver::ScreenCentre(listGo) + Vector2{0, 250};
    // The list is 600 high, so 250 above its centre is the middle of the top row. The swipe
    // travels from 200 below that point to 800 above it, 1000 units or ten rows of 100.
    ui.Drag(listTop + Vector2{0, -200}, listTop + Vector2{0, 800}, 10);
    // Any glide left over would move another row under the point between finding the row and
    // tapping it.
    list->StopMovement();
    Step();
    GameObject* topRow = ui.HitAt(listTop);
    ASSERT_NE(topRow, nullptr);
    std::string name = ui.TextOf(topRow);
    ASSERT_TRUE(ui.Click(topRow));
    // Cutting the four characters of "Row " leaves the number, so a label reading "Row 12" must
    // give "picked 12".
    EXPECT_EQ(ui.TextOf("Canvas/Panel/Status"), "picked " + name.substr(4));
    int index = list->IndexOf(topRow);
    EXPECT_EQ(name, "Row " + std::to_string(index));
    EXPECT_GE(index, 10) << "scrolled by the swipe, and a little further by its glide";
    // Six rows of 100 fill the 600 units and one spare makes seven, however many of the 40 rows
    // have been scrolled past.
    EXPECT_LE(list->cells().size(), 7u);
}
