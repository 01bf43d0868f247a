// A canvas's graphics list is kept between frames; every change to what it holds must show in
// the next read: activity, enabling, new and destroyed graphics, reparenting, sibling order and
// a nested canvas taking its own sorting.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// The single helper turns a canvas's draw list into one string, so a comparison checks both which
// graphics are listed and their order.
class GraphicsList : public testing_support::UiTest {
protected:
    // Walks GraphicsInDrawOrder and joins the names with single spaces; an empty list gives an
    // empty string.
    std::string Names(const Canvas* c) const {
        std::string out;
        for (Graphic* g : c->GraphicsInDrawOrder()) out += (out.empty() ? "" : " ") + g->name();
        return out;
    }
};

// The rows build on each other: every change is applied to the tree the row before it left, so
// rows cannot be reordered or dropped alone. B moved to the front gives "B A C", and taking A away
// next leaves "B C".
TEST_F(GraphicsList, EveryChangeToTheTreeShowsInTheNextList) {
    Image* a = MakeImage("A", root(), {0, 0}, {10, 10});
    Image* b = MakeImage("B", root(), {0, 0}, {10, 10});
    GameObject* group = MakeRect("Group", root(), {0, 0}, {50, 50});
    MakeImage("C", group, {0, 0}, {10, 10});
    // C sits below a second canvas, yet the outer list still holds it while that canvas does not
    // override sorting.
    Canvas* nested = group->AddComponent<Canvas>();
    Canvas* other = MakeCanvas("Other", 1);
    ASSERT_EQ(Names(canvas), "A B C");

    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* expected;
    } cases[] = {
        {"an image switched off", [&] { b->gameObject()->SetActive(false); }, "A C"},
        {"and on again", [&] { b->gameObject()->SetActive(true); }, "A B C"},
        {"a graphic disabled", [&] { a->SetEnabled(false); }, "B C"},
        {"and enabled", [&] { a->SetEnabled(true); }, "A B C"},
        {"a new image", [&] { MakeImage("D", root(), {0, 0}, {10, 10}); }, "A B C D"},
        {"an image destroyed", [&] { Object::DestroyImmediate(root()->transform()->Find("D")->gameObject()); }, "A B C"},
        {"a sibling moved first", [&] { b->transform()->SetAsFirstSibling(); }, "B A C"},
        {"an image moved to another canvas", [&] { a->transform()->SetParent(other->transform(), false); }, "B C"},
        {"the nested canvas takes its own sorting", [&] { nested->overrideSorting = true; }, "B"},
        {"and gives it up", [&] { nested->overrideSorting = false; }, "B C"},
        {"the nested canvas disabled, its own sorting kept", [&] {
             // Overriding alone took C out of the outer list two rows earlier; with the canvas
             // disabled as well, C comes back although the flag stays true.
             nested->overrideSorting = true;
             nested->SetEnabled(false);
         }, "B C"},
    };
    // No frame is stepped between a change and the read, so the list has to be right on the very
    // next call.
    for (auto& k : cases) {
        k.apply();
        EXPECT_EQ(Names(canvas), k.expected) << k.change;
    }
    // A was moved here by an earlier row and must have stayed through the later changes.
    EXPECT_EQ(Names(other), "A");
    canvas->gameObject()->SetActive(false);
    EXPECT_EQ(Names(canvas), "") << "an inactive canvas draws nothing";
    canvas->gameObject()->SetActive(true);
    EXPECT_EQ(Names(canvas), "B C");
}

}  // namespace
