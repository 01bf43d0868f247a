/*
 * Drives scroll views by code and by simulated drags and checks where their content ends up. The
 * plain view is tested through its normalised position, its edges and its velocity. The recycling
 * list asks a data source for a count and has it fill a small pool of cells, which are reused as
 * the list moves. The endless row instead shifts its own items by whole periods. Content
 * positions, item indices and fill counts are the evidence in each case.
 */
#include "engine/ui/EndlessScrollRow.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingScrollList.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiDriver;
using testing_support::UiTest;

namespace {

// Remembers the last index it was given and how often it was filled.
class Cell : public Component, public IRecyclingCell {
public:
    int shown = -1;
    int fills = 0;
};

// Stands in for a list of items: the count can be changed between reloads, and the total of fills
// shows how much work the list asked for.
class Numbers : public IRecyclingDataSource {
public:
    int count = 100;
    int fills = 0;
    int GetItemCount(int) override { return count; }
    void SetCell(IRecyclingCell& cell, int index) override {
        // The reference cast throws if the factory made an object without a Cell, so a wrong setup
        // fails at once.
        auto& c = dynamic_cast<Cell&>(cell);
        c.shown = index;
        ++c.fills;
        ++fills;
    }
};

}  // namespace

class ScrollTest : public UiTest {
protected:
    // Makes a 400-high view over 1400 of content, which leaves 1000 units of travel. The caller
    // gets the view back and the content through contentOut.
    ScrollRect* MakeScroll(GameObject*& contentOut, ScrollRect::MovementType type) {
        GameObject* view = MakeRect("view", root(), {0, 0}, {400, 400});
        view->AddComponent<Image>();
        auto* s = view->AddComponent<ScrollRect>();
        s->horizontal = false;
        s->movementType = type;
        contentOut = MakeRect("content", view, {0, 0}, {400, 1400});
        // The content hangs from the view's top edge and stretches across its width, so its
        // anchored y is 0 at the top and grows as the list scrolls down.
        Rect(contentOut)->SetAnchors({0, 1}, {1, 1});
        Rect(contentOut)->SetPivot({0.5f, 1});
        Rect(contentOut)->SetSizeDelta({0, 1400});
        s->content = Rect(contentOut);
        return s;
    }
};

TEST_F(ScrollTest, NormalisedPositionIsReadSetAndReported) {
    GameObject* content;
    ScrollRect* s = MakeScroll(content, ScrollRect::MovementType::Clamped);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
    s->SetVerticalNormalizedPosition(0.0f);
    ASSERT_EQ(seen.size(), 1u) << "setting from code reports at once";
    EXPECT_NEAR(seen[0], 0.0f, 1e-4f);
    // Position 0 is the bottom, a full 1000 units of travel, and 0.5 is half of that.
    EXPECT_NEAR(Rect(content)->anchoredPosition().y, 1000.0f, 0.01f);
    s->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Rect(content)->anchoredPosition().y, 500.0f, 0.01f);

    // Clamped: dragging past the end stops at the end.
    UiDriver ui(world());
    // The pointer is held at the end of the drag, so the limit is checked before release as well
    // as after it.
    ui.Drag(Screen({0, 0}), Screen({0, 900}), 8, false);
    EXPECT_NEAR(Rect(content)->anchoredPosition().y, 1000.0f, 0.01f);
    ui.Release();
    world().StepSeconds(1);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, ElasticOverscrollSpringsBackAndStopMovementHalts) {
    GameObject* content;
    ScrollRect* s = MakeScroll(content, ScrollRect::MovementType::Elastic);
    UiDriver ui(world());
    ui.Drag(Screen({0, 0}), Screen({0, -200}), 8, false);
    float pulled = Rect(content)->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // The content follows the 200-unit pull only in part.
    EXPECT_GT(pulled, -200.0f) << "resists past the edge";
    ui.Release();
    world().StepSeconds(1);
    EXPECT_NEAR(Rect(content)->anchoredPosition().y, 0.0f, 0.5f);

    // One frame runs with the velocity set; after the stop, a second frame must leave the content
    // where it was.
    s->SetVelocity({0, 3000});
    Step();
    s->StopMovement();
    float stopped = Rect(content)->anchoredPosition().y;
    Step();
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, stopped);
}

TEST_F(ScrollTest, RecyclingListShowsALongListThroughASmallPool) {
    GameObject* view = MakeRect("list", root(), {0, 0}, {400, 400});
    view->AddComponent<Image>();
    auto* list = view->AddComponent<RecyclingScrollList>();
    list->horizontal = false;
    list->movementType = ScrollRect::MovementType::Clamped;
    list->columnCount = 2;
    list->cellSize = {180, 100};
    GameObject* content = MakeRect("content", view, {0, 0}, {400, 10});
    list->content = Rect(content);
    // Each pooled object needs a Cell, which the data source casts to, and an Image for the
    // pointer to hit.
    list->cellFactory = [](GameObject* parent) {
        GameObject* go = GameObject::CreateWith<RectTransform>("cell", parent);
        go->AddComponent<Image>();
        go->AddComponent<Cell>();
        return go;
    };
    Numbers source;
    list->SetDataSource(&source);

    EXPECT_EQ(list->cells().size(), 10u) << "(4 visible rows + 1) x 2 columns";
    // A hundred items in two columns make 50 rows of 100 units.
    EXPECT_FLOAT_EQ(Rect(content)->rect().height, 50 * 100);
    list->SetVerticalNormalizedPosition(0.0f);
    std::vector<int> shown;
    for (auto& c : list->cells()) shown.push_back(c.index);
    // Pool order need not be item order once cells have been reused, so the indices are sorted
    // before the ends are compared.
    std::sort(shown.begin(), shown.end());
    // At the bottom the pool of ten holds the last five rows, items 90 to 99.
    EXPECT_EQ(shown.front(), 90);
    EXPECT_EQ(shown.back(), 99);
    // The cell under the viewport's top-left shows the item at that place.
    UiDriver ui(world());
    GameObject* top = ui.HitAt(Screen({-100, 180}));
    ASSERT_NE(top, nullptr);
    // The four visible rows are 46 to 49, and the point lies 20 units below the top edge in the
    // left column: 46 x 2 = 92. Row 45 is the spare one just above.
    EXPECT_EQ(list->IndexOf(top), 92);

    int before = source.fills;
    list->RefreshVisibleCells();
    EXPECT_EQ(source.fills - before, 10);
    list->ReturnToFirst();
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(list->IndexOf(ui.HitAt(Screen({-100, 180}))), 0);
    EXPECT_EQ(list->cells().size(), 10u) << "no cells made by scrolling";

    source.count = 3;
    // Changing the count does not notify the list, so it has to be told to read it again.
    list->ReloadData();
    int active = 0;
    for (auto& c : list->cells()) active += c.object->activeSelf();
    EXPECT_EQ(active, 4) << "two rows of two; the fourth cell is past the end";
}

TEST_F(ScrollTest, EndlessRowWrapsItemsAround) {
    GameObject* view = MakeRect("carousel", root(), {0, 0}, {300, 100});
    view->AddComponent<Image>();
    auto* s = view->AddComponent<ScrollRect>();
    s->vertical = false;
    s->movementType = ScrollRect::MovementType::Unrestricted;
    // Without inertia the row stays where the drag leaves it, so the positions can be compared
    // exactly.
    s->inertia = false;
    GameObject* content = MakeRect("row", view, {0, 0}, {400, 100});
    s->content = Rect(content);
    auto* h = content->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 4; ++i) items.push_back(Rect(MakeRect("tile" + std::to_string(i), content, {0, 0}, {100, 100})));
    auto* row = view->AddComponent<EndlessScrollRow>();
    row->Init(items);
    // The period is the distance after which the row repeats: four tiles of 100 without gaps.
    EXPECT_FLOAT_EQ(row->period(), 400);
    UiDriver ui(world());
    ui.Drag(Screen({100, 0}), Screen({-150, 0}));
    Step();
    // Tile 0 left the view on the left by more than half the row: it now follows tile 3.
    EXPECT_NEAR(items[0]->worldCenter().x, items[3]->worldCenter().x + 100, 0.01f);
    // A reset hands the placing back to the row's layout, so a rebuilt row lays out again.
    EXPECT_FALSE(h->enabled());
    row->Reset();
    EXPECT_TRUE(h->enabled());
}
