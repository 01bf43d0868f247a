/*
 * Builds the course map as one widget tree with a CourseSelectionScript on its root, and fills
 * that component's fields with the widgets it drives. The tree has two pages in the same place,
 * one to pick a course and its options and one with records, milestones and elements; the second
 * starts hidden. Button actions capture the map and call its methods, and the choice itself is
 * kept there. The course list has to be loaded first, since the scrolling pictures are made from
 * it. MilestoneRow stands outside the private helpers because another screen uses it too.
 */
#include "game/scenes/CourseSelectionBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ScreenPalette.h"
#include "game/courses/AfterActionGolfMilestones.h"
#include "game/caddies/CaddieManager.h"
#include "game/core/GameColors.h"
#include "game/core/CourseDropLocation.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/CoursePictures.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/progression/PlayerStatManager.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float PICTURE = 300.0f;
constexpr float HOLE_LABEL = 44.0f;
constexpr Color PICTURE_COLORS[] = {{0.36f, 0.7f, 0.35f, 1}, {0.85f, 0.72f, 0.4f, 1}, {0.95f, 0.5f, 0.75f, 1}};

/// A toggle: a button with its own label and, when it can be locked, a lock badge.
struct Toggle {
    // These point at widgets owned by the scene tree. The struct is only a way to return them
    // together, and lock stays null for a toggle that cannot be locked.
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    GameObject* lock = nullptr;
};

// The action is moved into the button. Only toggles made with lockable true have a badge to store
// in the map, so All 18 and Golf and battle have no lock field assigned.
Toggle MakeToggle(const std::string& label, GameObject* parent, Vector2 at, float width, std::function<void()> action, bool lockable) {
    Toggle t;
    t.button = ButtonAt(label, parent, {0.5f, 1.0f}, at, std::move(action), {width, BUTTON_H * 0.8f});
    // Outlined: a chosen toggle turns light grey, where plain white text does not read.
    t.text = Readable(t.button->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>());
    if (lockable) {
        // The badge is a child of the button, so it moves and hides with it.
        t.lock = Panel("Lock", t.button->gameObject(), {1.0f, 1.0f}, {-4, -4}, {36, 36});
        Fill(t.lock, Color{0.2f, 0.2f, 0.2f, 1}, false);
        Label(t.lock, "L", FONT * 0.6f);
    }
    return t;
}

/// A row of 18 small hole labels numbered 1 to 18.
std::vector<engine::Ref<engine::Text>> HoleRow(const std::string& name, GameObject* parent, float y, bool numbered) {
    // The row is 18 * 44 = 792 wide, and label h starts at 44 * h, so hole 18 begins at 748. The
    // width is written as a literal 18 while the loop uses HOLES_PER_COURSE, so the two have to
    // stay equal.
    GameObject* row = Panel(name, parent, {0.5f, 1.0f}, {0, y}, {18 * HOLE_LABEL, HOLE_LABEL});
    std::vector<engine::Ref<engine::Text>> labels;
    for (int h = 0; h < HOLES_PER_COURSE; ++h)
        labels.emplace_back(TextAt("Hole " + std::to_string(h + 1), row, {0.0f, 0.5f}, {HOLE_LABEL * static_cast<float>(h), 0},
                                   {HOLE_LABEL, HOLE_LABEL}, numbered ? std::to_string(h + 1) : "-", FONT * 0.6f));
    return labels;
}


// Returns one entry per drop location, in order, so index i stands for location
// FIRST_COURSE_DROP_LOCATION + i. The pointers are borrowed from the course models.
std::vector<Courses*> ShippedCourses() {
    std::vector<Courses*> list;
    // Loading comes first because the lookups below search the models.
    CourseModelBuilder::LoadCourseContent();
    for (int loc = FIRST_COURSE_DROP_LOCATION; loc < FIRST_COURSE_DROP_LOCATION + COURSE_COUNT; ++loc) {
        const CourseModelData* model = CourseModelBuilder::FindModel(loc);
        // A location without a model keeps its place as a null entry; skipping it would shift the
        // later courses to wrong indices. Users of the list must check for null, as the picture
        // loop does.
        list.push_back(model ? model->course.get() : nullptr);
    }
    return list;
}

}  // namespace

/// A milestone row of the map and of the after-action report: title, prizes, grey-out and check.
AfterActionGolfMilestones* MilestoneRow(const std::string& title, GameObject* parent, float y) {
    // The component is put on the row itself and receives the row's parts below. Grey-out and
    // check start hidden, so a new row looks open and not yet achieved.
    GameObject* row = Panel(title, parent, {0.5f, 1.0f}, {0, y}, {820, 110});
    auto* milestone = row->AddComponent<AfterActionGolfMilestones>();
    milestone->backgroundColor = Fill(row, GameColors::UNSELECTED_TAB_GRAY, false);
    TextAt("Title", row, {0.0f, 1.0f}, {GAP, -4}, {500, 40}, title, FONT * 0.7f);
    GameObject* anchor = Panel("Prizes", row, {0.0f, 0.0f}, {GAP, 6}, {700, 56});
    milestone->RewardAnchor = RectOf(anchor);
    // The template makes one prize each time it is called and captures nothing from this function,
    // so it can run at any later time.
    milestone->rewardTemplate = [](GameObject* at) {
        // The child count is read before the new prize is added, so prizes line up from the left:
        // the first at 0, the second at 176, the third at 352. Four end at 3 * 176 + 170 = 698,
        // just inside the 700 wide anchor.
        const float x = 176.0f * static_cast<float>(at->transform()->childCount());
        GameObject* prize = Panel("Prize", at, {0.0f, 0.5f}, {x, 0}, {170, 56});
        Fill(prize, Color{0.15f, 0.18f, 0.25f, 1}, false);
        auto* reward = prize->AddComponent<MilestoneReward>();
        reward->rectRef = RectOf(prize);
        reward->label = Label(prize, "", FONT * 0.5f);
        // The prize has to be a raycast target or its button would get no presses.
        prize->GetComponent<engine::Image>()->raycastTarget = true;
        prize->AddComponent<engine::Button>()->onClick.AddPersistent([reward] { reward->OnPressed(); });
        return prize;
    };
    // Made after the title and prizes, so it is drawn over them and dims the whole row; the check
    // comes later still and stays bright.
    GameObject* grey = FullPanel("Grey Out", row);
    Fill(grey, Color{0, 0, 0, 0.45f}, false);
    grey->SetActive(false);
    milestone->grayOutPanel = grey;
    GameObject* check = Panel("Check", row, {1.0f, 0.5f}, {-GAP, 0}, {60, 60});
    MarkPicture(check, PictureMark::CHECK);
    check->SetActive(false);
    milestone->checkMark = check;
    return milestone;
}

// The order of creation is also the drawing order among siblings. The component is added before
// the widgets because most button actions capture it.
CourseSelectionScript* BuildCourseSelection(GameObject* panel, std::function<void()> play) {
    GameObject* root = FullPanel("Course Map", panel);
    auto* map = root->AddComponent<CourseSelectionScript>();
    map->ListOfAllCourses = ShippedCourses();
    // Worked out anew on each call, so changes of items, stats or caddie count at once. The
    // referenced character's stats are added only when one is set.
    map->playerTotalStats = [] {
        Stats total = PlayerInventoryManager::Instance()->GetPlayerItemStats() + PlayerStatManager::Instance()->GetStats();
        if (const FriendlyObject* player = CaddieManager::Instance()->PlayerSOReference) total = total + player->GetStats(GrabStatType::ALL);
        return total;
    };

    // Select page.
    GameObject* select = Panel("Course Select", root, {0.5f, 1.0f}, {0, -110}, {880, 880});
    map->CourseSelectWindow = select;
    GameObject* backdrop = FullPanel("Backdrop", select);
    map->CourseSplashBackground = Fill(backdrop, palette::CLEAR, false);

    GameObject* view = Panel("Course List", select, {0.5f, 1.0f}, {0, 0}, {860, PICTURE + 20});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Only sideways dragging is wanted.
    scroll->vertical = false;
    // The content is 0 wide and its slots hang out of it, so limits taken from the content's own
    // size would not fit; the scroll is left free and ScrollSnap has the centre pivot to line the
    // slots up with.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    GameObject* content = Panel("Pictures", view, {0.5f, 0.5f}, {0, 0}, {0, PICTURE});
    scroll->content = RectOf(content);
    GameObject* centre = Panel("Centre", view, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* snap = root->AddComponent<ScrollSnap>();
    snap->scrollPnl = RectOf(content);
    snap->centerPivot = RectOf(centre);
    snap->centerOnImage = true;
    const size_t count = map->ListOfAllCourses.size();
    // A spacer on each side lets the first and last course reach the centre.
    for (size_t i = 0; i < count + 2; ++i) {
        GameObject* slot = Panel(i == 0 || i == count + 1 ? "Spacer" : "Course " + std::to_string(i), content, {0.5f, 0.5f},
                                 {(PICTURE + 20) * static_cast<float>(i), 0}, {PICTURE, PICTURE});
        if (i > 0 && i <= count) {
            // Slot i shows course i - 1, because the first slot is a spacer. A null course still
            // gets a white picture, a lock and an empty name, so the slot numbers keep matching
            // the list.
            const Courses* c = map->ListOfAllCourses[i - 1];
            engine::Image* picture = Fill(slot, engine::Color::white(), false);
            if (c) {
                picture->SetSprite(course_pictures::Picture(c->CourseSprite));
                map->BlurredCourseImages.push_back(course_pictures::Blurred(c->CourseSprite));
            }
            // At the picture's top: the arrows beside the list sit at its middle.
            GameObject* lock = Panel("Lock", slot, {0.5f, 1.0f}, {0, -GAP}, {160, 56});
            Fill(lock, Color{0.25f, 0.25f, 0.25f, 1}, false);
            Label(lock, "Locked", FONT * 0.6f);
            TextAt("Name", slot, {0.5f, 0.0f}, {0, 6}, {PICTURE, 50}, c ? c->CourseName : "", FONT * 0.7f);
            map->CourseScrollImages.emplace_back(picture);
        }
        // Spacers are registered too, so the snap's indices count them and a course's snap index
        // is its list index plus one.
        snap->AddNewButton(slot);
    }
    map->sp = snap;
    // Shared by both arrows. The target is clamped to the list: with 3 courses and index 2, a step
    // of 1 stays at 2 and the snap goes to slot 3. The snap is moved before the map is told to
    // change course.
    const auto step = [map, snap](int by) {
        const int next = std::clamp(map->currentCourseIndex + by, 0, static_cast<int>(map->ListOfAllCourses.size()) - 1);
        snap->MoveToSpecificIndex(next + 1);
        map->ChangeActiveCourse();
    };
    ButtonAt("<", select, {0.0f, 1.0f}, {GAP, -(PICTURE / 2 - 40)}, [step] { step(-1); }, {80, 80});
    ButtonAt(">", select, {1.0f, 1.0f}, {-GAP, -(PICTURE / 2 - 40)}, [step] { step(1); }, {80, 80});

    map->CourseName = TextAt("Course Name", select, {0.5f, 1.0f}, {0, -PICTURE - 30}, {840, 56}, "", FONT * 1.2f);
    map->CoursePar = TextAt("Course Par", select, {0.5f, 1.0f}, {0, -PICTURE - 86}, {840, 46});
    map->ListOfCoursePars = HoleRow("Hole Standing", select, -PICTURE - 140, true);

    // The choices: difficulty, nine and play type, in a group a locked course disables.
    GameObject* choices = Panel("Choices", select, {0.5f, 1.0f}, {0, -PICTURE - 200}, {860, 320});
    map->buttoncg = choices->AddComponent<engine::CanvasGroup>();
    Toggle hardcore = MakeToggle("Hardcore", choices, {-280, 0}, 260, [map] { map->ToggleHardcore(); }, true);
    map->HardcoreToggle = hardcore.button;
    map->difficultyToggleLock = hardcore.lock;
    GameObject* icon = Panel("Difficulty Icon", choices, {0.5f, 1.0f}, {-100, -8}, {56, 56});
    map->DifficultyIcon = Fill(icon, engine::Color::white(), false);
    // The icon for false comes first and the one for true second, so a hardcore flag of 0 or 1 can
    // serve as the index.
    map->DifficultyIcons = {course_pictures::DifficultyIcon(false), course_pictures::DifficultyIcon(true)};
    Toggle all18 = MakeToggle("All 18", choices, {90, 0}, 200, [map] { map->SetPlayAll18Holes(true); }, false);
    Toggle back9 = MakeToggle("Back 9", choices, {300, 0}, 200, [map] { map->SetPlayAll18Holes(false); }, true);
    map->All18Toggle = all18.button;
    map->All18Text = all18.text;
    map->Back9Toggle = back9.button;
    map->Back9Text = back9.text;
    map->Back9Lock = back9.lock;
    // The session type is passed as a bare number: 0 for golf and battle, 1 for golf only, 2 for
    // battles only. These values must agree with what SetPlaySessionType expects.
    Toggle golfBattle = MakeToggle("Golf and battle", choices, {-280, -100}, 280, [map] { map->SetPlaySessionType(0); }, false);
    Toggle justGolf = MakeToggle("Golf only", choices, {10, -100}, 270, [map] { map->SetPlaySessionType(1); }, true);
    Toggle justBattle = MakeToggle("Battles only", choices, {290, -100}, 270, [map] { map->SetPlaySessionType(2); }, true);
    map->GolfBattleToggle = golfBattle.button;
    map->GolfBattleText = golfBattle.text;
    map->JustGolfToggle = justGolf.button;
    map->JustGolfText = justGolf.text;
    map->JustGolfLock = justGolf.lock;
    map->JustBattleToggle = justBattle.button;
    map->JustBattleText = justBattle.text;
    map->JustBattleLock = justBattle.lock;

    map->WarningText = TextAt("Warning", select, {0.5f, 0.0f}, {0, 170}, {860, 70}, "", FONT * 0.7f);
    map->PlayEnergyPrice = TextAt("Energy Price", select, {0.5f, 0.0f}, {-240, 90}, {200, 60});
    // LoadCourse runs before the handler, so the choice is already recorded when play starts. The
    // handler may be empty, in which case only the map reacts.
    map->PlayGolfButton = ButtonAt("Play", select, {0.5f, 0.0f}, {60, 80}, [map, play] {
        map->LoadCourse();
        if (play) play();
    }, {2 * BUTTON_W, BUTTON_H});

    // Information page.
    GameObject* info = Panel("Course Info Page", root, {0.5f, 1.0f}, {0, -110}, {880, 880});
    Fill(info, palette::PANEL, false);
    map->CourseMoreInfoWindow = info;
    map->CourseNameMoreInfo = TextAt("Course Name", info, {0.5f, 1.0f}, {0, -GAP}, {840, 56}, "", FONT * 1.2f);
    map->CourseParMoreInfo = TextAt("Course Par", info, {0.5f, 1.0f}, {0, -70}, {840, 46});
    TextAt("Best Overall Label", info, {0.0f, 1.0f}, {GAP, -130}, {420, 46}, "Best of every hole:", FONT * 0.8f);
    map->BestOverallPar = TextAt("Best Overall", info, {1.0f, 1.0f}, {-GAP, -130}, {400, 46});
    TextAt("Best Single Label", info, {0.0f, 1.0f}, {GAP, -180}, {420, 46}, "Best single run:", FONT * 0.8f);
    map->BestSuccessivePar = TextAt("Best Single", info, {1.0f, 1.0f}, {-GAP, -180}, {400, 46});
    // The returned labels are dropped because the hole numbers never change; the two rows below
    // are kept, as their dashes are placeholders for the map to replace.
    HoleRow("Hole Numbers", info, -240, true);
    map->CoursePars = HoleRow("Hole Pars", info, -290, false);
    map->CourseBestScores = HoleRow("Hole Bests", info, -340, false);
    // The index is the milestone's identity for the map, so keep this order. Rows are 110 high and
    // 120 apart, which leaves a gap of 10.
    map->CourseMilestones[0] = MilestoneRow("Hole 9", info, -400);
    map->CourseMilestones[1] = MilestoneRow("Beat the course", info, -520);
    map->CourseMilestones[2] = MilestoneRow("Every hole under par", info, -640);
    GameObject* elements = Panel("Elements", info, {0.5f, 0.0f}, {0, GAP}, {ELEMENTAL_TYPE_COUNT * 90.0f, 80});
    for (int e = 0; e < ELEMENTAL_TYPE_COUNT; ++e) {
        GameObject* group = Panel("Element " + std::to_string(e), elements, {0.0f, 0.5f}, {90.0f * static_cast<float>(e), 0}, {80, 80});
        Fill(group, PICTURE_COLORS[e % 3], false);
        // Each element has its own CanvasGroup, so the map can fade one without touching the
        // others.
        map->ElementalImages.emplace_back(group->AddComponent<engine::CanvasGroup>());
    }
    info->SetActive(false);

    engine::Button* infoToggle = ButtonAt("Course Info", root, {1.0f, 1.0f}, {-GAP, -GAP}, [map] { map->ToggleCourseInfoUI(); }, {BUTTON_W, 80});
    // The button's own label is handed over so that the map can change its wording as the pages
    // switch.
    map->courseInfoSelectToggle = infoToggle->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    // As large as the button and added after its label, so it shades the whole button when shown.
    GameObject* infoLock = Panel("Lock", infoToggle->gameObject(), {0.5f, 0.5f}, {0, 0}, {BUTTON_W, 80});
    Fill(infoLock, Color{0, 0, 0, 0.6f});
    map->courseInfoSelectLock = infoLock;
    ItemDescriptionPanelFiller* tooltip = ItemDescriptionPanelFiller::Build(root, ItemDescriptionPanelFiller::TOOLTIP_SCALE);
    map->itemDescriptionPopUp = [tooltip](const std::string& payload) { tooltip->ShowOwnedItem(payload); };
    return map;
}

}  // namespace game
