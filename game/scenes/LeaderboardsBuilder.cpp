/*
 * Lays out the leaderboard and achievement widgets under a ready-made panel and stores the ones
 * that change at run time in a LeaderboardAchievementManager. BuildLeaderboards adds the manager
 * first, because the three build steps after it write into its fields and their buttons capture
 * its pointer. The board list goes straight onto the panel, while the board view, its loading
 * cover and the achievement list are full-size layers that start inactive. Row texts and the board
 * header start empty; the buttons just call the manager, which is left to fill and switch the
 * layers.
 */
#include "game/scenes/LeaderboardsBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ScreenPalette.h"
#include "game/progression/AchievementEntryUI.h"
#include "game/progression/LeaderboardAchievementManager.h"
#include "game/progression/LeaderboardEntryUI.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PANEL = LEADERBOARD_PANEL_SIZE;
constexpr float LIST_W = PANEL.x - 2 * GAP;
constexpr int BOARD_COLUMNS = 2;
// Two buttons and the one gap between them fill LIST_W exactly.
constexpr float BOARD_BUTTON_W = (LIST_W - GAP) / BOARD_COLUMNS;
constexpr float BOARD_STEP = BUTTON_H + GAP;
// Distance from the panel's top to the board list. It is a fixed number, so changing BUTTON_H or
// GAP, which place the three buttons above the list, does not move the list along.
constexpr float LIST_TOP = 230.0f;
// The first rows of a board; a board asks the account for as many top scores as it has rows.
constexpr int BOARD_ROWS = 25;
constexpr float ROW_H = 64.0f;
constexpr float WHEEL_STEP = 60.0f;
constexpr float RANK_W = 120.0f;
constexpr float SCORE_W = 260.0f;
constexpr float ACHIEVEMENT_ROW_H = 150.0f;
constexpr float ICON = 110.0f;
constexpr float SMALL = FONT * 0.75f;
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Color LOCAL_ROW_BACK{0.2f, 0.32f, 0.18f, 1};

// What each board button says, by board index.
constexpr const char* kBoardLabels[LeaderboardAchievementManager::LEADERBOARD_COUNT] = {
    "Rolling Greens",   "Rolling Greens HC", "Bosses Killed",   "Mini-Bosses Killed", "Enemies Killed",
    "Player Level",     "Mythic Items",      "Set Items",       "Legendary Items",    "Holes in One",
    "Holes Under Par",  "Battle Gold",       "Quests Completed", "Caddie Levels",     "Forgotten Sands",
    "Forgotten Sands HC", "Candy Kingdom",   "Candy Kingdom HC"};

// Returns the text it was given, so a TextAt call can be wrapped and assigned to a field in one
// expression.
engine::Text* Aligned(engine::Text* text, engine::TextAlignment alignment) {
    text->SetAlignment(alignment);
    return text;
}

/// A vertical scroll view whose content grows down from the top.
engine::ScrollRect* ListView(const std::string& name, GameObject* parent, float top, float height, GameObject** content,
                             bool stacked) {
    GameObject* view = Panel(name, parent, {0.5f, 1.0f}, {0, -top}, {LIST_W, height});
    Fill(view, Color{1, 1, 1, 0.03f});
    view->AddComponent<engine::RectMask2D>();
    GameObject* c = GameObject::CreateWith<engine::RectTransform>("Content", view);
    // Anchored to both sides of the view's top edge, so a width delta of 0 means as wide as the
    // view, and the top pivot makes added height extend downward.
    RectOf(c)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(c)->SetPivot({0.5f, 1.0f});
    RectOf(c)->SetSizeDelta({0.0f, 0.0f});
    if (stacked) {
        // Hidden rows drop out of the stack, so a short board does not scroll past its end.
        auto* layout = c->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = 6.0f;
        layout->childForceExpandHeight = false;
        layout->childControlWidth = true;
        // The fitter takes the height from the active rows. An unstacked list has neither
        // component, so its caller must set the content height itself.
        c->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(c);
    scroll->viewport = RectOf(view);
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // A notch of the mouse wheel moves about a row, not a pixel.
    scroll->scrollSensitivity = WHEEL_STEP;
    *content = c;
    return scroll;
}

// The preferred height is what the layout group and the size fitter add up, so it has to match the
// height in the size delta.
GameObject* StackedRow(const std::string& name, GameObject* parent, float height, Color back) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetSizeDelta({LIST_W, height});
    go->AddComponent<engine::LayoutElement>()->preferredHeight = height;
    Fill(go, back, false);
    return go;
}

// Serves both the scrolled rows and the local player's fixed row, so the two share one column
// layout. The row is switched off until there is an entry to show in it.
LeaderboardEntryUI* EntryRow(GameObject* go) {
    auto* row = go->AddComponent<LeaderboardEntryUI>();
    row->Rank = TextAt("Rank", go, {0.0f, 0.5f}, {GAP, 0}, {RANK_W, ROW_H}, "", SMALL);
    // The four gaps are the two outer margins and one on each side of the name, so a long name's
    // box ends one gap before the score's.
    row->PlayerName = Aligned(TextAt("Name", go, {0.0f, 0.5f}, {RANK_W + 2 * GAP, 0}, {LIST_W - RANK_W - SCORE_W - 4 * GAP, ROW_H}, "", SMALL),
                              engine::TextAlignment::Left);
    // Names are the players' own: shown as typed, never read as markup.
    row->PlayerName->SetRichText(false);
    row->Score = Aligned(TextAt("Score", go, {1.0f, 0.5f}, {-GAP, 0}, {SCORE_W, ROW_H}, "", SMALL), engine::TextAlignment::Right);
    go->SetActive(false);
    return row;
}

// Makes one achievement row: icon at the left, title and description beside it, tier and progress
// at the right, and a bar along the bottom. Unlike a board row it stays active, since each
// achievement type has its own row.
AchievementEntryUI* AchievementRow(int index, GameObject* parent) {
    GameObject* go = StackedRow("Achievement " + std::to_string(index + 1), parent, ACHIEVEMENT_ROW_H, palette::ROW);
    auto* row = go->AddComponent<AchievementEntryUI>();
    // The achievement's own picture, in its own colours.
    row->AchievementImage = Fill(Panel("Icon", go, {0.0f, 0.5f}, {GAP, 0}, {ICON, ICON}), Color::white(), false);
    row->AchievementImage->preserveAspect = true;
    const float textX = ICON + 2 * GAP;
    // Ends the title and description one gap short of the right-hand column, which is SCORE_W wide
    // and one gap in from the edge.
    const float textW = LIST_W - textX - SCORE_W - 2 * GAP;
    row->AchievementTitle = Aligned(TextAt("Title", go, {0.0f, 1.0f}, {textX, -GAP}, {textW, 44}, "", FONT * 0.85f), engine::TextAlignment::Left);
    row->AchievementDesc = Aligned(TextAt("Description", go, {0.0f, 1.0f}, {textX, -58}, {textW, 56}, "", FONT * 0.6f), engine::TextAlignment::Left);
    row->TieredProgress = Aligned(TextAt("Tier", go, {1.0f, 1.0f}, {-GAP, -GAP}, {SCORE_W, 44}, "", FONT * 0.75f), engine::TextAlignment::Right);
    row->AchievementProgress = Aligned(TextAt("Progress", go, {1.0f, 1.0f}, {-GAP, -58}, {SCORE_W, 44}, "", FONT * 0.75f),
                                       engine::TextAlignment::Right);
    GameObject* bar = Panel("Bar", go, {0.0f, 0.0f}, {textX, GAP}, {LIST_W - textX - GAP, 18});
    Fill(bar, palette::BAR_BACK, false);
    engine::Image* fill = Fill(FullPanel("Fill", bar), palette::BAR_FILL, false);
    // The filled type lets the bar grow by fill amount while its rectangle keeps the full width;
    // it starts at 0, which is empty.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    row->ProgressFill = fill;
    // Shares the bottom of the row with the bar and is created after it, so the text comes later
    // among the row's children.
    row->AchievementCompletion = Aligned(TextAt("Completion", go, {1.0f, 0.0f}, {-GAP, GAP}, {SCORE_W + 200, 50}, "", FONT * 0.7f),
                                         engine::TextAlignment::Right);
    return row;
}

/// A cover over `parent` with a "Loading..." label.
GameObject* LoadingCover(const std::string& name, GameObject* parent) {
    GameObject* cover = FullPanel(name, parent);
    Fill(cover, SHADE);
    TextAt("Message", cover, {0.5f, 0.5f}, {0, 60}, {600, 100}, "Loading...", FONT * 1.2f);
    cover->SetActive(false);
    return cover;
}

void BuildBoardList(GameObject* panel, LeaderboardAchievementManager* screen) {
    // Rounds up so that an odd last board still gets a row: 18 boards give (18 + 2 - 1) / 2 = 9,
    // and 17 would also give 9.
    const int rows = (LeaderboardAchievementManager::LEADERBOARD_COUNT + BOARD_COLUMNS - 1) / BOARD_COLUMNS;
    const float height = PANEL.y - LIST_TOP - 2 * GAP - BUTTON_H - GAP;
    GameObject* content = nullptr;
    screen->LeaderboardSelectionScroll = ListView("Boards", panel, LIST_TOP, height, &content, false);
    // No layout group sizes this content, so its height is set here, one step for each row of
    // buttons. Without it the list would have nothing to scroll.
    RectOf(content)->SetSizeDelta({0.0f, BOARD_STEP * static_cast<float>(rows)});
    for (int i = 0; i < LeaderboardAchievementManager::LEADERBOARD_COUNT; ++i) {
        // Fills left to right, then down: board 5 lands in column 1 of row 2, and board 17 in
        // column 1 of row 8.
        const float x = (BOARD_BUTTON_W + GAP) * static_cast<float>(i % BOARD_COLUMNS);
        const float y = -BOARD_STEP * static_cast<float>(i / BOARD_COLUMNS);
        // The index picks the label and is also what the manager receives, so the order of
        // kBoardLabels must match the manager's board numbering.
        ButtonAt(kBoardLabels[i], content, {0.0f, 1.0f}, {x, y}, [screen, i] { screen->LoadSpecificLeaderboard(i); },
                 {BOARD_BUTTON_W, BUTTON_H});
    }
}

// Builds the view of a single board from top to bottom: header, column heads, scrolled rows, the
// local player's row and Back. The loading cover is made last, beside the view.
void BuildBoardPanel(GameObject* panel, LeaderboardAchievementManager* screen) {
    GameObject* board = FullPanel("Board", panel);
    Fill(board, palette::PANEL);
    screen->LeaderboardHeader = TextAt("Header", board, {0.5f, 1.0f}, {0, -GAP}, {LIST_W, BUTTON_H}, "", FONT * 1.2f);
    // As wide as the rows below and using the same offsets as EntryRow, so each head stands over
    // its column. A change to one needs the same change in the other.
    GameObject* heads = Panel("Columns", board, {0.5f, 1.0f}, {0, -BUTTON_H - 2 * GAP}, {LIST_W, 50});
    TextAt("Rank", heads, {0.0f, 0.5f}, {GAP, 0}, {RANK_W, 50}, "Rank", SMALL);
    Aligned(TextAt("Player", heads, {0.0f, 0.5f}, {RANK_W + 2 * GAP, 0}, {400, 50}, "Player", SMALL), engine::TextAlignment::Left);
    Aligned(TextAt("Score", heads, {1.0f, 0.5f}, {-GAP, 0}, {SCORE_W, 50}, "Score", SMALL), engine::TextAlignment::Right);
    const float top = BUTTON_H + 2 * GAP + 56;
    // Room kept under the rows for the Back button, the local player's row and the three gaps
    // around them.
    const float bottom = 3 * GAP + BUTTON_H + ROW_H;
    GameObject* content = nullptr;
    screen->LeaderboardSCroll = ListView("Rows", board, top, PANEL.y - top - bottom - GAP, &content, true);
    // The list is filled from the top row down, so index 0 is the first place shown. With all 25
    // rows active the content is 25 * 64 + 24 * 6 = 1744 high, more than the whole panel, so a
    // full board scrolls.
    for (int i = 0; i < BOARD_ROWS; ++i)
        screen->LeaderboardUIList.emplace_back(EntryRow(StackedRow("Row " + std::to_string(i + 1), content, ROW_H, palette::ROW)));
    // Sits outside the scroll view, so the player's own place stays put while the rows move.
    GameObject* local = Panel("Your Place", board, {0.5f, 0.0f}, {0, 2 * GAP + BUTTON_H}, {LIST_W, ROW_H});
    Fill(local, LOCAL_ROW_BACK, false);
    screen->LocalUserLeaderboardData = EntryRow(local);
    ButtonAt("Back", board, {0.5f, 0.0f}, {0, GAP}, [screen] { screen->ExitLeaderboard(); });
    board->SetActive(false);
    screen->LeaderboardUI = board;

    // A child of the panel and not of the board, so it can show while the board itself is still
    // inactive.
    GameObject* loading = LoadingCover("Loading", panel);
    // An answer that never comes must not keep the player behind the cover.
    ButtonAt("Cancel", loading, {0.5f, 0.0f}, {0, GAP}, [screen] { screen->ExitLeaderboard(); });
    screen->LoadingScreen = loading;
}

// Builds the achievement layer. Its rows are made in type order, so a row's index in
// AchievementUIList is its achievement type's number.
void BuildAchievementPanel(GameObject* panel, LeaderboardAchievementManager* screen) {
    GameObject* list = FullPanel("Achievements", panel);
    Fill(list, palette::PANEL);
    TextAt("Title", list, {0.5f, 1.0f}, {0, -GAP}, {LIST_W, BUTTON_H}, "Achievements", FONT * 1.3f);
    const float top = BUTTON_H + 2 * GAP;
    GameObject* content = nullptr;
    screen->AchievementScroll = ListView("Rows", list, top, PANEL.y - top - 2 * GAP - BUTTON_H - GAP, &content, true);
    for (int i = 0; i < ACHIEVEMENT_TYPE_COUNT; ++i) screen->AchievementUIList.emplace_back(AchievementRow(i, content));
    ButtonAt("Back", list, {0.5f, 0.0f}, {0, GAP}, [screen] { screen->ToggleAchievements(false); });
    // Lies inside the list, so it can be seen only while the list is open, and is added after the
    // rows and Back so that it covers them.
    screen->LoadingScreenAchievements = LoadingCover("Loading", list);
    list->SetActive(false);
    screen->AchievementUI = list;
}

}  // namespace

// Needs a screen that already has a child named "Panel", sized as LEADERBOARD_PANEL_SIZE; the
// lookup result is used without a check. Call it once per screen, as each call adds another
// manager and another set of widgets.
LeaderboardAchievementManager* BuildLeaderboards(GameObject* screen) {
    GameObject* panel = screen->transform()->Find("Panel")->gameObject();
    auto* manager = screen->AddComponent<LeaderboardAchievementManager>();
    // Three buttons and two gaps fill LIST_W, so the last one ends one gap from the panel's right
    // edge.
    const float buttonW = (LIST_W - 2 * GAP) / 3;
    const float y = -BUTTON_H - 2 * GAP;
    ButtonAt("Achievements", panel, {0.0f, 1.0f}, {GAP, y}, [manager] { manager->ToggleAchievements(true); }, {buttonW, BUTTON_H});
    ButtonAt("All Boards", panel, {0.0f, 1.0f}, {2 * GAP + buttonW, y}, [manager] { manager->DisplayLeaderboard(); },
             {buttonW, BUTTON_H});
    ButtonAt("Account Awards", panel, {0.0f, 1.0f}, {3 * GAP + 2 * buttonW, y}, [manager] { manager->DisplayAchievements(); },
             {buttonW, BUTTON_H});
    BuildBoardList(panel, manager);
    BuildBoardPanel(panel, manager);
    BuildAchievementPanel(panel, manager);
    return manager;
}

}  // namespace game
