/*
 * Builds small layout trees with round sizes and checks the resulting rectangles against sums
 * worked out by hand. Layout groups, fitters and text are set up first, then a forced rebuild or a
 * frame step settles them, and only then are sizes and world positions read. The text tests mostly
 * read the character data straight from the component, where a fixed-advance font makes every
 * width a simple multiple. Several tests then change a setting and measure again on the same
 * objects, so their later numbers depend on the earlier setup.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiTest;

class LayoutTest : public UiTest {
protected:
    // Makes n children, c0 upwards, all at the same place, so any distance between them later
    // comes from the layout. The size matters only where the group leaves child sizes alone; the
    // tests whose group sets them pass {0, 0} or {1, 1}.
    std::vector<RectTransform*> Children(GameObject* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Rect(MakeRect("c" + std::to_string(i), parent, {0, 0}, size)));
        return out;
    }
};

TEST_F(LayoutTest, VerticalGroupWithFitterStacksAndSizes) {
    GameObject* list = MakeRect("list", root(), {0, 0}, {300, 10});
    // With the pivot on the top edge, a change in height moves the bottom edge and leaves the top
    // where it is.
    Rect(list)->SetPivot({0.5f, 1});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 30};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto kids = Children(list, 3, {100, 40});
    // The ignored child is the middle one: it must add neither its 40 units nor a second gap, so
    // the third child follows the first directly.
    kids[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(list));

    // Top padding, child, one gap, child and bottom padding: 135.
    EXPECT_FLOAT_EQ(Rect(list)->rect().height, 20 + 40 + 5 + 40 + 30);
    Vector3 top = Rect(list)->TransformPoint({0, Rect(list)->rect().yMax(), 0});
    EXPECT_NEAR(kids[0]->worldRect().yMax(), top.y - 20, 0.01f);
    EXPECT_NEAR(kids[2]->worldRect().yMax(), top.y - 20 - 40 - 5, 0.01f);
    EXPECT_NEAR(kids[0]->worldRect().x, Rect(list)->worldRect().x + 10, 0.01f);

    // Deactivating a child closes the gap once layouts settle by themselves.
    kids[0]->gameObject()->SetActive(false);
    Step();
    // With one stacked child left, the gap goes as well as the child's height, so 135 falls to 90.
    EXPECT_FLOAT_EQ(Rect(list)->rect().height, 20 + 40 + 30);
}

TEST_F(LayoutTest, HorizontalGroupControlsChildSizesFromLayoutElements) {
    GameObject* row = MakeRect("row", root(), {0, 0}, {500, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    // With forced expansion off, spare width goes by flexibleWidth alone, which only the third
    // child sets.
    group->childForceExpandWidth = false;
    group->spacing = 10;
    auto kids = Children(row, 3, {0, 0});
    kids[0]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
    kids[1]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 50;
    auto* flex = kids[2]->gameObject()->AddComponent<LayoutElement>();
    flex->preferredWidth = 20;
    flex->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(row));
    EXPECT_FLOAT_EQ(kids[0]->rect().width, 100);
    EXPECT_FLOAT_EQ(kids[1]->rect().width, 50);
    // The preferred widths 100 + 50 + 20 and two gaps of 10 use 190 of the 500, and the only
    // flexible child takes the remaining 310, ending at 330.
    EXPECT_FLOAT_EQ(kids[2]->rect().width, 20 + (500 - 190));
    EXPECT_FLOAT_EQ(kids[0]->rect().height, 100) << "force-expanded cross axis";
    EXPECT_NEAR(kids[1]->worldRect().x - kids[0]->worldRect().xMax(), 10, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsAndReportsItsHeight) {
    GameObject* grid = MakeRect("grid", root(), {0, 0}, {330, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto kids = Children(grid, 7, {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(grid));
    // Three cells and two gaps need 320 of the 330 units; a fourth column would need 430.
    EXPECT_EQ(g->ColumnCount(), 3);
    // Seven cells in three columns make three rows, the last with a single cell, so the height is
    // 170.
    EXPECT_FLOAT_EQ(Rect(grid)->rect().height, 3 * 50 + 2 * 10);
    // Child 3 is the first of the second row, so it lines up with child 0 and lies one cell plus
    // one gap, 60 units, below it.
    EXPECT_NEAR(kids[3]->worldRect().x, kids[0]->worldRect().x, 0.01f);
    EXPECT_NEAR(kids[0]->worldRect().y - kids[3]->worldRect().y, 60, 0.01f);
    // The grid replaces the children's own 1 x 1 size with the cell size, also in the unfilled
    // last row.
    EXPECT_EQ(kids[6]->sizeDelta(), Vector2(100, 50));
}

TEST_F(LayoutTest, TextPreferredSizeFeedsFittersAndTagsTakeNoWidth) {
    GameObject* label = MakeRect("label", root(), {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetWordWrapping(false);
    // Only a, b, c and d count as characters; the empty bold pair checks that a tag with nothing
    // inside adds no width either.
    text->SetText("<color=red>ab</color><b></b>cd");
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(label));
    float advance = 20 * FixedAdvanceFont::ADVANCE;
    EXPECT_FLOAT_EQ(Rect(label)->rect().width, 4 * advance);
    EXPECT_FLOAT_EQ(Rect(label)->rect().height, 20 * FixedAdvanceFont::LINE_HEIGHT);
    TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 4);
    EXPECT_EQ(info.characterInfo[0].colors[0], Color(1, 0, 0, 1));
    EXPECT_EQ(info.characterInfo[2].colors[0], Color(1, 1, 1, 1));
    // Characters 1 and 2 are b and c, on either side of the tags, so one plain advance between
    // them shows the tags left no gap.
    EXPECT_NEAR(info.characterInfo[2].bottomLeft.x - info.characterInfo[1].bottomLeft.x, advance, 1e-4f);
}

TEST_F(LayoutTest, TextWrapsAlignsAndAutoSizes) {
    GameObject* label = MakeRect("label", root(), {0, 0}, {100, 200});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);  // 10 units a character
    text->SetText("aaa bbb ccccccccccccc");
    text->SetAlignment(TextAlignment::TopRight);
    TextInfo& info = text->textInfo();
    // Ten characters fit in 100 units: "aaa bbb" takes the first line, and the long word fills the
    // second and runs on into the third.
    EXPECT_EQ(info.lineCount, 3) << "words move to the next line; an overlong word breaks";
    // Positions are relative to the centre of the 100-unit rectangle, so its right edge is at 50;
    // index 6 is the last b.
    EXPECT_NEAR(info.characterInfo[6].bottomRight.x, 50, 1e-3f) << "'aaa bbb' ends at the right edge";

    text->SetAutoSizing(true, 5, 100);
    text->SetText("abcdefghij");
    text->SetWordWrapping(false);
    // At size 20 a character is 10 units wide, so ten of them fill the line exactly; wrapping is
    // off so that the text cannot shrink its line by breaking.
    EXPECT_NEAR(text->appliedFontSize(), 20.0f, 0.1f) << "the largest size whose line fits 100 units";

    text->SetAutoSizing(false);
    text->SetOverflowMode(TextOverflow::Ellipsis);
    text->SetText("abcdefghijklmn");
    int visible = 0;
    for (auto& c : text->textInfo().characterInfo) visible += c.isVisible;
    // Of the fourteen letters nine stay visible and the ellipsis takes the tenth place, index 9.
    // Entries that are cut off may still be in the array, hence the count of visible ones.
    EXPECT_EQ(visible, 10);
    EXPECT_EQ(text->textInfo().characterInfo[9].character, char32_t(0x2026));
}

TEST_F(LayoutTest, AspectFitterAddedAtRunTimeEnvelopesItsParent) {
    GameObject* frame = MakeRect("frame", root(), {0, 0}, {300, 100});
    GameObject* picture = MakeRect("picture", frame, {40, 40}, {10, 10});
    auto* fit = picture->AddComponent<AspectRatioFitter>();
    fit->aspectRatio = 2.0f;
    fit->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    Step();
    // Enveloping a 300 x 100 frame at ratio 2 keeps the full width and lets the height grow to 300
    // / 2 = 150, past the frame; the offset of {40, 40} is replaced by centring.
    EXPECT_FLOAT_EQ(Rect(picture)->rect().width, 300);
    EXPECT_FLOAT_EQ(Rect(picture)->rect().height, 150);
    EXPECT_NEAR(Rect(picture)->worldCenter().x, Rect(frame)->worldCenter().x, 0.01f);
    fit->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(frame));
    // Fitting inside is bound by the height instead: 100 x 2 = 200 wide. The rebuild is asked for
    // on the frame and must reach the child.
    EXPECT_FLOAT_EQ(Rect(picture)->rect().width, 200);
    EXPECT_FLOAT_EQ(Rect(picture)->rect().height, 100);
}
