// The clubhouse's caddie tree screen: the tabs, the global page, the course pages with their
// caddie cards, and the caddie page with its 40 tree steps.
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/ScreenPalette.h"
#include "game/courses/CourseSelectionScript.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/scenes/ClubhouseBuilder.h"
#include "game/scenes/XPBarBuilder.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/CaddieTreeCaddieData.h"
#include "game/town/CaddieTreeSpecificCourseOverview.h"
#include "game/town/CaddieTreeUIManager.h"
#include "game/town/CaddieTreeWidgets.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/SceneWidgets.h"

namespace game::clubhouse {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Builds the hidden caddie tree screen: a row of tabs over an area that holds two pages, one for
// the bonuses of all courses and one for a single course. The course page has four caddie cards
// and, below them, a course panel and a caddie page that share the same space. Widgets are stored
// in the fields of the page components, and the tab manager gets both pages. Tabs, global bonuses
// and tree steps aren't created here: the components receive functions that make them on demand.
// The root is switched off before its content is built, and this order must stay.
constexpr float W = 1000.0f;
constexpr float TAB_W = 190.0f, TAB_H = 140.0f;
constexpr float CARD_W = 230.0f, CARD_H = 300.0f;
// Height given to one tree step, gap included: the row itself is STEP_H - 6, or 90. The scrolling
// content's height and each row's offset both use it, so they stay in agreement.
constexpr float STEP_H = 96.0f;
// The lists end above the screen's Close button.
constexpr float LIST_H = 500.0f;
constexpr int CARDS = 4;
// More than any weapon holds, and few enough to fit the list: scrolled to its end as the page
// opens, a longer list hid its first rows.
constexpr int ABILITY_ROWS = 5;
constexpr float ABILITY_ROW_H = 92.0f;
// Stops the build if the rows outgrow the list: 5 * 92 = 460 fits in 500, while a sixth row would
// make 552 and fail here.
static_assert(ABILITY_ROWS * ABILITY_ROW_H <= LIST_H);
// The tree's pictures: the seven kinds of level step in their numbers' order, the five course
// bonuses and the three all-course ones (XP, gold, battle speed).
const char* const KIND_PICTURES[] = {"tree_stat", "tree_hidden", "tree_equipment", "tree_passive", "tree_hire", "tree_ball", "tree_room"};
// The order differs from the global table below: gold comes first here, XP there. Each table is
// pushed into its own sprite list in this order, so entries can't be moved without changing which
// bonus shows which picture.
const char* const COURSE_PICTURES[] = {"tree_gold", "tree_xp", "tree_speed", "tree_find", "tree_rarity"};
const char* const GLOBAL_PICTURES[] = {"tree_xp", "tree_gold", "tree_speed"};

engine::SpriteRef Picture(const char* id) { return ItemPictures::For({id, Color::white(), ""}, PictureSlot::REWARD); }

// Makes a new plain 8 by 8 texture on every call and doesn't look for an existing picture under
// `id`, unlike the function of the same name in the panels builder.
engine::SpriteRef Swatch(const std::string& id, Color c) {
    return engine::TextureLibrary::MakeSprite(id, std::make_shared<engine::Texture2D>(8, 8, c));
}

// A thin track at the bottom with the percentage above it. The track is 14 high and the text gets
// size.y - 16, leaving 2 units between them: a bar 50 high has 34 for its text. Heights near 16 or
// below leave no room for the text.
CaddieTreeProgressBar* Bar(GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* root = Panel("Progress", parent, anchor, at, size);
    auto* bar = root->AddComponent<CaddieTreeProgressBar>();
    GameObject* back = Panel("Back", root, {0.5f, 0.0f}, {0, 0}, {size.x, 14});
    Fill(back, {0.25f, 0.25f, 0.25f, 1}, false);
    engine::Image* fill = Fill(FullPanel("Fill", back), palette::BAR_FILL, false);
    // Filled and Horizontal make the image show just a fraction of its width, so progress changes
    // by a fill amount and the rect stays as it is.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    bar->ProgressFill = fill;
    bar->ProgressPercent = TextAt("Percent", root, {0.5f, 1.0f}, {0, 0}, {size.x, size.y - 16}, "", FONT * 0.55f);
    return bar;
}

// The picture and the button are on the same object, so the whole tile takes the press. Number,
// name and progress start without values, and no handler is attached; the tab is returned for its
// owner to fill.
CaddieTreeNavigationButton* Tab(GameObject* parent, Vector2 at) {
    GameObject* go = Panel("Tab", parent, {0.0f, 0.5f}, at, {TAB_W, TAB_H});
    auto* tab = go->AddComponent<CaddieTreeNavigationButton>();
    tab->CallbackButtonImg = Fill(go, palette::ROW);
    tab->CallbackButton = go->AddComponent<engine::Button>();
    tab->CourseIndex = TextAt("Number", go, {0.5f, 1.0f}, {0, -4}, {TAB_W, 36}, "", FONT * 0.7f);
    tab->CourseName = TextAt("Name", go, {0.5f, 1.0f}, {0, -40}, {TAB_W, 44}, "", FONT * 0.6f);
    tab->CourseProgressionData = Bar(go, {0.5f, 0.0f}, {0, 6}, {TAB_W - 16, 50});
    return tab;
}

// Layers a bonus icon from back to front: outline, base, picture. The CanvasGroup on the outer
// object lets the whole icon fade at once, and the rect is kept so that it can be resized as one.
// Title and Desc are not set here; only the tree steps add them, as texts in their own row.
CaddieTreeBonusCircularIcon* Icon(GameObject* parent, Vector2 anchor, Vector2 at) {
    GameObject* go = Panel("Bonus", parent, anchor, at, {CaddieTreeBonusCircularIcon::BASE_SIZE, CaddieTreeBonusCircularIcon::BASE_SIZE});
    auto* icon = go->AddComponent<CaddieTreeBonusCircularIcon>();
    icon->cg = go->AddComponent<engine::CanvasGroup>();
    icon->rect = RectOf(go);
    icon->Outline = Fill(go, palette::CLEAR);
    GameObject* base = FullPanel("Base", go);
    // The panel stretches over its parent, so a size delta of -10 makes it 5 units smaller on each
    // side. The outline, clear at first, can then appear as a rim around the base.
    RectOf(base)->SetSizeDelta({-10, -10});
    icon->BaseObjectImage = Fill(base, Color::white(), false);
    icon->IconImage = Fill(Panel("Picture", go, {0.5f, 0.5f}, {0, 0}, {80, 80}), Color::white(), false);
    icon->callbackButton = go->AddComponent<engine::Button>();
    return icon;
}

/// A vertical list that scrolls: `content` grows downward from the top.
GameObject* ScrollList(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, float contentHeight, engine::ScrollRect** out) {
    GameObject* view = Panel(name, parent, {0.5f, 1.0f}, at, size);
    Fill(view, {0, 0, 0, 0.2f});
    // Clips the rows to the view; without it, content taller than the view would be drawn over the
    // widgets below.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Clamped stops the content at its ends with no overshoot. Content shorter than the view, such
    // as 460 in 500, has nothing to scroll.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = Panel("Content", view, {0.5f, 1.0f}, {0, 0}, {size.x, contentHeight});
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    *out = scroll;
    // The caller gets two things: the content, to put rows in, and through `out` the ScrollRect,
    // whose object is the one to show or hide. `out` is written without a check and must not be
    // null. The content's height is fixed by the caller and doesn't grow with added rows.
    return content;
}

// Fills the page's component with a row for the bonuses, their pictures, the texts for the
// selected bonus and a progress bar. The bonus icons are left to BonusPrefab, which the component
// calls with the row as parent.
CaddieTreeCourseMastery* BuildGlobalPage(GameObject* area) {
    GameObject* page = FullPanel("All Courses Page", area);
    auto* mastery = page->AddComponent<CaddieTreeCourseMastery>();
    GameObject* row = Panel("Bonuses", page, {0.5f, 1.0f}, {0, -60}, {W - 100, 220});
    mastery->BonusSpawnPosition = row;
    mastery->BonusPrefab = [](GameObject* parent, int bonus) {
        // Bonuses count from 1: 1, 2 and 3 land at x = -300, 0 and 300. From the second on, a
        // connecting line is placed 150 to the left, at -150 and 150, halfway to the previous
        // icon. A bonus of 0 would fall outside this layout.
        const float x = -300.0f + 300.0f * static_cast<float>(bonus - 1);
        if (bonus > 1) Fill(Panel("Line", parent, {0.5f, 0.5f}, {x - 150, 0}, {110, 8}), {0.7f, 0.7f, 0.7f, 1}, false);
        return Icon(parent, {0.5f, 0.5f}, {x, 0});
    };
    mastery->UnlockedCircularIconBase = Swatch("tree/global-base", {0.9f, 0.8f, 0.4f, 1});
    mastery->LockedCircularIconbase = Swatch("tree/global-locked", {0.3f, 0.3f, 0.32f, 1});
    mastery->LockImage = ItemPictures::ForMark(PictureMark::LOCK);
    // The lock takes index 0, so the pictures match bonus numbers that start at 1: XP is 1, gold 2
    // and battle speed 3. Dropping this entry would shift them all by one.
    mastery->GlobalCourseUpgradeSprites.push_back(mastery->LockImage);
    for (const char* id : GLOBAL_PICTURES) mastery->GlobalCourseUpgradeSprites.push_back(Picture(id));
    mastery->CourseBonusText = TextAt("Bonus", page, {0.5f, 1.0f}, {0, -320}, {W - 60, 70}, "", FONT * 1.2f);
    mastery->CourseHelperText = TextAt("Helper", page, {0.5f, 1.0f}, {0, -400}, {W - 60, 60}, "", FONT * 0.8f);
    mastery->CourseBonusDescription = TextAt("Description", page, {0.5f, 1.0f}, {0, -470}, {W - 60, 120}, "", FONT * 0.8f);
    mastery->CourseProgressBar = Bar(page, {0.5f, 1.0f}, {0, -610}, {700, 70});
    // currentIndex is read when the button is pressed, not when it is built, so each press moves
    // one step from the present bonus. The handlers don't limit the result to a range; they pass
    // it to StoppedScrolling as it is.
    ButtonAt("<", page, {0.0f, 1.0f}, {GAP, -130}, [mastery] { mastery->StoppedScrolling(mastery->currentIndex - 1); }, {80, 80});
    ButtonAt(">", page, {1.0f, 1.0f}, {-GAP, -130}, [mastery] { mastery->StoppedScrolling(mastery->currentIndex + 1); }, {80, 80});
    return mastery;
}

// Two pairs of widgets share their places here: visible and hidden stats at the left, abilities
// and tree steps in the lower list area. One button toggles each pair. The page starts 320 below
// the top of its parent and is 960 high, which ends exactly at the 1280 of the page area.
CaddieTreeCaddieData* BuildCaddiePage(GameObject* parent) {
    GameObject* pageObj = Panel("Caddie Page", parent, {0.5f, 1.0f}, {0, -320}, {W, 960});
    Fill(pageObj, {0, 0, 0, 0.25f}, false);
    auto* page = pageObj->AddComponent<CaddieTreeCaddieData>();
    page->CaddieName = TextAt("Name", pageObj, {0.0f, 1.0f}, {GAP, -GAP}, {420, 60}, "", FONT * 1.1f);
    page->CaddieLevelXPBar = xp_bar::Build(pageObj, {180, -GAP}, 520, FONT * 0.65f);
    page->BonusesUnlocked = TextAt("Unlocked", pageObj, {0.5f, 1.0f}, {0, -90}, {W - 40, 50}, "", FONT * 0.8f);
    GameObject* stats = Panel("Stats", pageObj, {0.0f, 1.0f}, {GAP, -150}, {470, 200});
    const char* names[] = {"Attack", "Health", "Mana", "Mana Regen"};
    // Paired with `names` by index, so both arrays must keep the same order. Writing through these
    // pointers stores each new text straight into the page's field.
    engine::Ref<engine::Text>* fields[] = {&page->AttackStat, &page->HealthStat, &page->ManaStat, &page->ManaRegenStat};
    for (int i = 0; i < 4; ++i) {
        TextAt(std::string(names[i]) + " Name", stats, {0.0f, 1.0f}, {0, -50.0f * static_cast<float>(i)}, {280, 48}, names[i], FONT * 0.75f);
        *fields[i] = TextAt(names[i], stats, {1.0f, 1.0f}, {0, -50.0f * static_cast<float>(i)}, {180, 48}, "", FONT * 0.75f);
    }
    page->PlayerStatsPanel = stats;
    GameObject* hidden = Panel("Hidden Stats", pageObj, {0.0f, 1.0f}, {GAP, -150}, {470, 200});
    page->CaddieHiddenStats = TextAt("Lines", hidden, {0.5f, 0.5f}, {0, 0}, {470, 200}, "", FONT * 0.75f);
    // A grown tree lists many stats: the lines shrink to fit rather than run off the panel.
    page->CaddieHiddenStats->SetAutoSizing(true, FONT * 0.4f, FONT * 0.75f);
    page->PlayerHiddenStatsPanel = hidden;
    ButtonAt("Stats / Hidden", pageObj, {1.0f, 1.0f}, {-GAP, -150}, [page] { page->ToggleCaddieStatsAndHiddenStats(); }, {440, BUTTON_H});
    engine::Button* toggle = ButtonAt("Caddie Skills", pageObj, {1.0f, 1.0f}, {-GAP, -250}, [page] { page->ToggleCaddieSkillsAndAbilities(); },
                                      {440, BUTTON_H});
    // The toggle's caption is kept because the one button serves two views and its text may have
    // to change with them. The lookup depends on the button's child being named "Label".
    page->ButtonToggle = toggle->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();

    engine::ScrollRect* abilityScroll = nullptr;
    // Measured from the top of the box, this list starts at 250 + 320 + 370 = 940 and ends at
    // 1440, leaving 160 units of the 1600 for the Close button. The tree list below uses the same
    // place and height.
    GameObject* abilities = ScrollList("Abilities", pageObj, {0, -370}, {W - 40, LIST_H}, ABILITY_ROWS * ABILITY_ROW_H, &abilityScroll);
    // Stores the view and not the content, so hiding it takes the mask and the dark background
    // away too.
    page->CaddieAbilities = abilityScroll->gameObject();
    page->WeaponAbilityRect = abilityScroll;
    for (int i = 0; i < ABILITY_ROWS; ++i) {
        GameObject* rowObj = Panel("Ability " + std::to_string(i), abilities, {0.5f, 1.0f}, {0, -ABILITY_ROW_H * static_cast<float>(i)}, {W - 60, 84});
        Fill(rowObj, palette::ROW);
        auto* row = rowObj->AddComponent<CaddieMoreInfoAbilityUI>();
        // The caddie panel's row: the ability's picture, then its name and cost or its description.
        row->AbilityImageRef = Fill(Panel("Icon", rowObj, {0.0f, 0.5f}, {8, 0}, {68, 68}), Color::white(), false);
        // Overlaps the description block, which has the same place and size; pressing the row lets
        // ToggleDescriptionAndName switch between them. The row itself stays inactive until it is
        // put to use.
        GameObject* nameBlock = Panel("Name And Mana", rowObj, {0.0f, 0.5f}, {90, 0}, {W - 170, 84});
        row->AbilityName = TextAt("Name", nameBlock, {0.0f, 0.5f}, {0, 0}, {520, 84}, "", FONT * 0.8f);
        row->AbilityManaCost = TextAt("Mana", nameBlock, {1.0f, 0.5f}, {0, 0}, {300, 84}, "", FONT * 0.7f);
        GameObject* descBlock = Panel("Description", rowObj, {0.0f, 0.5f}, {90, 0}, {W - 170, 84});
        row->AbilityDescription = TextAt("Text", descBlock, {0.5f, 0.5f}, {0, 0}, {W - 170, 84}, "", FONT * 0.65f);
        row->AbilityNameAndMana = nameBlock;
        row->AbilityDesc = descBlock;
        rowObj->AddComponent<engine::Button>()->onClick.AddPersistent([row] { row->ToggleDescriptionAndName(); });
        rowObj->SetActive(false);
        page->CaddieAbilityInfo.emplace_back(row);
    }
    engine::ScrollRect* treeScroll = nullptr;
    // The content is as tall as all the steps together: 40 steps of 96 give 3840, seen through a
    // window of 500.
    GameObject* tree = ScrollList("Tree", pageObj, {0, -370}, {W - 40, LIST_H}, CaddieTreeCaddieData::TREE_LEVELS * STEP_H, &treeScroll);
    page->CaddieSkills = treeScroll->gameObject();
    page->SkillTreeRect = treeScroll;
    page->TreeContent = tree;
    // Makes one step and returns its icon, with the row's title and description attached to it, so
    // the page can update the whole row through the icon. Levels count from 1: level 1 is at 0 and
    // level 3 at -192. It captures nothing, so it can be called long after this builder has
    // returned.
    page->TreePrefab = [](GameObject* content, int level) {
        GameObject* row = Panel("Level " + std::to_string(level), content, {0.5f, 1.0f}, {0, -STEP_H * static_cast<float>(level - 1)}, {W - 60, STEP_H - 6});
        Fill(row, palette::ROW, false);
        CaddieTreeBonusCircularIcon* icon = Icon(row, {0.0f, 0.5f}, {8, 0});
        TextAt("Lv", row, {0.0f, 1.0f}, {140, -2}, {120, 34}, "Lv. " + std::to_string(level), FONT * 0.65f);
        icon->Title = TextAt("Title", row, {0.0f, 1.0f}, {260, -2}, {640, 34}, "", FONT * 0.72f);
        icon->Desc = TextAt("Step", row, {0.0f, 0.0f}, {140, 2}, {W - 220, 54}, "", FONT * 0.62f);
        return icon;
    };
    page->CircularSpriteUnlocked = Swatch("tree/step-base", {0.9f, 0.85f, 0.6f, 1});
    page->CircularSpriteLocked = Swatch("tree/step-locked", {0.3f, 0.3f, 0.32f, 1});
    page->LockedIcon = ItemPictures::ForMark(PictureMark::LOCK);
    // Unlike the course and global lists, this one has no lock in front: the first kind is at
    // index 0. The lock is kept apart in LockedIcon.
    for (const char* id : KIND_PICTURES) page->CaddieLevelRewardSprites.push_back(Picture(id));
    // The abilities list stays active and the tree starts hidden, so the two never begin on top of
    // each other.
    treeScroll->gameObject()->SetActive(false);
    pageObj->SetActive(false);
    return page;
}

// Builds the cards first, then the notice, the course panel and last the caddie page. The course
// panel begins 380 down and is 900 high, the caddie page 320 and 960, so both reach 1280 and
// overlap; they are meant to be seen one at a time. The caddie page is created later and lies in
// front.
CaddieTreeSpecificCourseOverview* BuildCoursePage(GameObject* area) {
    GameObject* pageObj = FullPanel("Course Page", area);
    auto* page = pageObj->AddComponent<CaddieTreeSpecificCourseOverview>();
    GameObject* slots = Panel("Caddies", pageObj, {0.5f, 1.0f}, {0, 0}, {CARDS * (CARD_W + GAP), CARD_H});
    page->CaddieSlots = slots;
    for (int i = 0; i < CARDS; ++i) {
        GameObject* go = Panel("Caddie " + std::to_string(i), slots, {0.0f, 0.5f}, {(CARD_W + GAP) * static_cast<float>(i), 0}, {CARD_W, CARD_H});
        Fill(go, palette::ROW);
        auto* card = go->AddComponent<CaddieTreeSpecificCaddieData>();
        card->fsl = Body(go, 0.45f);
        card->CaddieName = TextAt("Name", go, {0.5f, 1.0f}, {0, -4}, {CARD_W, 44}, "", FONT * 0.65f);
        card->CaddieLvl = TextAt("Level", go, {0.5f, 0.0f}, {0, 20}, {CARD_W, 40}, "", FONT * 0.65f);
        GameObject* xpBack = Panel("XP", go, {0.5f, 0.0f}, {0, 6}, {CARD_W - 20, 12});
        Fill(xpBack, {0.25f, 0.25f, 0.25f, 1}, false);
        engine::Image* fill = Fill(FullPanel("Fill", xpBack), palette::BAR_FILL, false);
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Horizontal;
        card->XPFillImage = fill;
        // Added after the body, texts and XP bar so that it covers them all. At 0.45 opacity the
        // caddie is dimmed but can still be made out.
        GameObject* veil = FullPanel("Grey", go);
        Fill(veil, {0.2f, 0.2f, 0.2f, 0.45f}, false);
        card->grayOutImage = veil;
        card->callbackButton = go->AddComponent<engine::Button>();
        // The callback receives the card's position, 0 to 3, not an identity of the caddie. It
        // equals the card's index in SpecificCaddieData because the card is appended in the same
        // pass.
        card->SetCallbackData([page](int x) { page->SelectSpecificCaddieCallback(x); }, i);
        page->SpecificCaddieData.emplace_back(card);
    }
    // Sits 310 below the top and is 60 high, which fits between the cards, ending at 300, and the
    // course panel at 380. The object is stored, not the text, since the wording is fixed and only
    // its visibility changes.
    page->NoCaddiesThisCourseText = TextAt("Notice", pageObj, {0.5f, 1.0f}, {0, -CARD_H - 10}, {W - 40, 60},
                                           "These caddies are hired from the town, not from the clubhouse", FONT * 0.65f)
                                        ->gameObject();
    GameObject* course = Panel("Course Panel", pageObj, {0.5f, 1.0f}, {0, -CARD_H - 80}, {W, 900});
    page->CourseSpecificUI = course;
    page->CourseNumberHeader = TextAt("Header", course, {0.5f, 1.0f}, {0, 0}, {W - 40, 70}, "", FONT * 1.2f);
    page->CourseBonusProgress = TextAt("Progress", course, {0.5f, 1.0f}, {0, -80}, {W - 40, 56}, "", FONT * 0.9f);
    page->CourseBonusNextUntilUnlock = TextAt("Next", course, {0.5f, 1.0f}, {0, -140}, {W - 40, 56}, "", FONT * 0.8f);
    GameObject* bonuses = Panel("Bonuses", course, {0.5f, 1.0f}, {0, -210}, {5 * 160.0f, 140});
    for (int j = 0; j < CaddieTreeSpecificCourseOverview::COURSE_BONUSES; ++j) {
        // Icons are 160 apart with a margin of 20, so j = 4 is at 660 in a row 800 wide. The
        // callback index starts at 0, in step with CourseRewards.
        CaddieTreeBonusCircularIcon* icon = Icon(bonuses, {0.0f, 0.5f}, {160.0f * static_cast<float>(j) + 20, 0});
        icon->SetCallback([page](int index) { page->SelectedSpecificBonusReward(index); }, j);
        page->CourseRewards.emplace_back(icon);
    }
    page->BaseIconUnlocked = Swatch("tree/course-base", {0.9f, 0.8f, 0.4f, 1});
    page->BaseIconLocked = Swatch("tree/course-locked", {0.3f, 0.3f, 0.32f, 1});
    page->LockedImage = ItemPictures::ForMark(PictureMark::LOCK);
    // With the lock at index 0, the pictures run from gold at 1 to rarity at 5, while the icons
    // themselves are numbered from 0.
    page->CourseRewardSprites.push_back(page->LockedImage);
    for (const char* id : COURSE_PICTURES) page->CourseRewardSprites.push_back(Picture(id));
    // Shares its place with the bonus name below, so the hint has to be hidden when a name is
    // shown. It is kept as an object for that reason, while the name is kept as a text.
    page->CourseBonusHelperText = TextAt("Hint", course, {0.5f, 1.0f}, {0, -370}, {W - 40, 60}, "Tap a bonus to read it", FONT * 0.8f)->gameObject();
    page->CourseBonusHeaderText = TextAt("Bonus Name", course, {0.5f, 1.0f}, {0, -370}, {W - 40, 60}, "", FONT);
    page->CourseBonusDescriptionText = TextAt("Bonus Description", course, {0.5f, 1.0f}, {0, -440}, {W - 40, 120}, "", FONT * 0.8f);
    page->CaddieDataUI = BuildCaddiePage(pageObj);
    pageObj->SetActive(false);
    return page;
}

}  // namespace

// Puts the frame, tabs and pages together and returns the root still hidden. `shack` is kept as a
// plain pointer in the Close handler and must outlive the screen.
GameObject* BuildTreeScreen(GameObject* panel, CaddieShackScript* shack) {
    GameObject* root = ModalCover("Caddie Tree", panel);
    // Its pages build their widgets the first time they are shown, so they must not wake before
    // they are filled in.
    root->SetActive(false);
    GameObject* box = Panel("Box", root, {0.5f, 0.5f}, {0, 0}, {W, 1600});
    Fill(box, palette::PANEL);
    TextAt("Title", box, {0.5f, 1.0f}, {0, -GAP}, {W, 70}, "Caddie Tree", FONT * 1.3f);
    GameObject* tabs = Panel("Tabs", box, {0.5f, 1.0f}, {0, -90}, {5 * (TAB_W + GAP), TAB_H});
    auto* manager = box->AddComponent<CaddieTreeUIManager>();
    manager->AllCourseNavigationButton = Tab(tabs, {0, 0});
    manager->PurchasedCaddieButton = Tab(tabs, {TAB_W + GAP, 0});
    GameObject* courseTabs = Panel("Course Tabs", tabs, {0.0f, 0.5f}, {2 * (TAB_W + GAP), 0}, {3 * (TAB_W + GAP), TAB_H});
    // With the pivot on the left edge, a change of width extends the strip to the right and leaves
    // the first tab where it is.
    RectOf(courseTabs)->SetPivot({0, 0.5f});
    manager->CourseNavigationContent = courseTabs;
    manager->CourseNavigationPrefab = [](GameObject* parent) {
        // The position comes from the number of children before the new tab is added: the first
        // goes to 0, the second to 190 + GAP. Any other object placed under this parent would push
        // the next tabs one place to the right.
        const float x = (TAB_W + GAP) * static_cast<float>(parent->transform()->childCount());
        return Tab(parent, {x, 0});
    };
    // Passing true includes inactive objects, so the course screen is found even while it is
    // closed. The search runs once, at build time, so that screen has to exist before the
    // clubhouse is built.
    manager->CourseSelection = engine::Object::FindObjectOfType<CourseSelectionScript>(true);
    GameObject* area = Panel("Pages", box, {0.5f, 1.0f}, {0, -250}, {W, 1280});
    manager->CourseMasteryUI = BuildGlobalPage(area)->gameObject();
    manager->SpecificCourseUI = BuildCoursePage(area);
    // Created after the page area, so it stays in front where the two meet near the bottom.
    // Closing goes through the shack, as on the rooms screen.
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [shack] { shack->ToggleCaddieTreeUI(false); });
    root->SetActive(false);
    return root;
}

}  // namespace game::clubhouse
