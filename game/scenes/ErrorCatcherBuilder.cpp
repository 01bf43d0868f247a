/*
 * Assembles the overlay that reports errors and hands its pieces to one DebuggerManager, which
 * shows and hides them later. The canvas children are created in drawing order: the fatal-error
 * screen, the input blocker, the scrolling list and the bouncing button, so each lies above those
 * made before it. All four are switched off here and stay hidden until they are asked for. Button
 * callbacks reach their component through a checked reference, so a press after the component is
 * gone does nothing.
 */
#include "game/scenes/ErrorCatcherBuilder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/persistence/DebuggerManager.h"
#include "game/persistence/ErrorReportForm.h"
#include "game/persistence/FatalErrorDataRevertChoice.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/ui/SceneWidgets.h"
#include "game/settings/SettingsManager.h"

namespace game::error_catcher {

using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

namespace {

constexpr float ERROR_BUTTON_SIZE = 96.0f;
constexpr float ERROR_BUTTON_MARGIN = 24.0f;
constexpr float LIST_MARGIN = 60.0f;
constexpr float LIST_SPACING = 8.0f;
constexpr int LIST_PADDING = 16;
constexpr float ENTRY_FONT = 22.0f;
constexpr float TITLE_FONT = 52.0f;
constexpr float BODY_FONT = 32.0f;
constexpr float FATAL_BUTTON_W = 520.0f;
constexpr float FATAL_BUTTON_H = 100.0f;
constexpr engine::Color BLOCKER = {0, 0, 0, 0.6f};
constexpr engine::Color FATAL_BACK = {0.08f, 0.08f, 0.1f, 0.96f};

const char* FATAL_TITLE = "Something went wrong";
const char* FATAL_BODY =
    "The game ran into an error it could not recover from and has stopped saving.\n\n"
    "Keep your saved data (only the course run in progress is lost), or restore the copy in your cloud save the "
    "next time the game starts. The game closes either way.";

// Makes one line of the error list. It sets no size because the list's layout group controls both
// width and height, and it takes no touches, so a drag that starts on a message reaches the list
// behind it.
engine::Text* Entry(GameObject* parent) {
    GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Error Message", parent);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(ENTRY_FONT);
    text->SetAlignment(engine::TextAlignment::TopLeft);
    text->raycastTarget = false;
    return text;
}

// Builds the screen switched off and returns its root for the catcher to show. The three buttons
// hang from the bottom edge at 420, 300 and 160; at a height of 100 that leaves 20 between the two
// data choices and 40 before the help button.
GameObject* BuildFatalScreen(GameObject* canvas, DebuggerManager* catcher) {
    GameObject* fatal = FullPanel("Fatal Error", canvas);
    fatal->SetActive(false);
    fatal->AddComponent<engine::Image>()->SetColor(FATAL_BACK);
    GameObject* title = Panel("Title", fatal, {0.5f, 1.0f}, {0, -160}, {900, 120});
    Label(title, FATAL_TITLE, TITLE_FONT)->SetColor(GameColors::DAMAGE);
    GameObject* body = Panel("Body", fatal, {0.5f, 1.0f}, {0, -300}, {900, 420});
    Label(body, FATAL_BODY, BODY_FONT)->SetColor(GameColors::UI_TEXT_COLOR);

    // Both data buttons go through the same choice component: 0 keeps the saved data and 1 asks
    // for the cloud copy.
    auto* choice = fatal->AddComponent<FatalErrorDataRevertChoice>();
    engine::Ref<FatalErrorDataRevertChoice> screen(choice);
    ButtonAt("Keep saved data", fatal, {0.5f, 0.0f}, {0, 420},
             [screen] { if (auto* s = screen.get()) s->LoadDataDecision(0); }, {FATAL_BUTTON_W, FATAL_BUTTON_H});
    // The choice also holds this button, so it can reach it after the screen is built.
    choice->cloudSaveButton = ButtonAt("Restore cloud save", fatal, {0.5f, 0.0f}, {0, 300},
                                       [screen] { if (auto* s = screen.get()) s->LoadDataDecision(1); },
                                       {FATAL_BUTTON_W, FATAL_BUTTON_H});
    engine::Ref<DebuggerManager> ref(catcher);
    ButtonAt("Get help", fatal, {0.5f, 0.0f}, {0, 160},
             [ref] { if (auto* c = ref.get()) c->OpenDiscord(); }, {FATAL_BUTTON_W, FATAL_BUTTON_H});
    return fatal;
}

}  // namespace

DebuggerManager* Build(SaveLoadManager* saveManager) {
    GameObject* canvas = OverlayCanvas("Error Canvas", nullptr, SORTING_ORDER);
    auto* catcher = canvas->AddComponent<DebuggerManager>();
    catcher->saveManager = saveManager;
    catcher->reportingScript = canvas->AddComponent<ErrorReportForm>();
    catcher->discordInvite = SettingsManager::DiscordInvite();
    engine::Ref<DebuggerManager> ref(catcher);
    // The fatal screen lies under the error list and its button, so the list stays reachable.
    catcher->FatalErrorUI = BuildFatalScreen(canvas, catcher);

    // The blocker is added before the list and the error button, so those two stay reachable above
    // it while it dims and covers what lies beneath.
    GameObject* blocker = FullPanel("Block All Input", canvas);
    blocker->AddComponent<engine::Image>()->SetColor(BLOCKER);
    blocker->SetActive(false);
    catcher->BlockAllInputPanel = blocker;

    GameObject* list = Panel("Error List", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors stretch the list over the whole canvas and the negative size delta pulls it in
    // by LIST_MARGIN on each side: a canvas 1080 wide gives a list of 1080 - 2 * 60 = 960.
    RectOf(list)->SetAnchors({0, 0}, {1, 1});
    RectOf(list)->SetSizeDelta({-2 * LIST_MARGIN, -2 * LIST_MARGIN});
    list->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);
    list->AddComponent<engine::RectMask2D>();
    // A long list scrolls: the entries grow down from the top of the content.
    GameObject* spawn = Panel("Entries", list, {0.5f, 1.0f}, {0, 0}, {0, 0});
    RectOf(spawn)->SetAnchors({0, 1}, {1, 1});
    RectOf(spawn)->SetPivot({0.5f, 1.0f});
    auto* layout = spawn->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = LIST_SPACING;
    layout->padding = {LIST_PADDING, LIST_PADDING, LIST_PADDING, LIST_PADDING};
    // The group sizes each entry from its text and the fitter below sizes the content from the
    // group, which gives the scroll view its range. Three entries 30 high need 3 * 30 + 2 * 8 + 2
    // * 16 = 138.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    spawn->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(spawn);
    scroll->horizontal = false;
    list->SetActive(false);
    catcher->DebugPanel = list;
    catcher->DebugSpawnPoint = spawn;
    // The catcher gets the function itself, so entries can be made when messages arrive.
    catcher->DebugErrorMessagePanel = Entry;

    // The touch area is two button sizes high. The moving mark starts in its lower half and
    // BouncingOffset is one button size, so the mark's 96 plus a rise of 96 just fills the 192;
    // change these together.
    GameObject* button = Panel("Error Button", canvas, {1.0f, 1.0f}, {-ERROR_BUTTON_MARGIN, -ERROR_BUTTON_MARGIN - ERROR_BUTTON_SIZE},
                               {ERROR_BUTTON_SIZE, ERROR_BUTTON_SIZE * 2});
    // The whole height of the bounce takes the touch, so the moving part is easy to hit.
    button->AddComponent<engine::Image>()->SetColor(palette::CLEAR);
    auto* toggle = button->AddComponent<engine::Button>();
    toggle->transition = engine::Transition::None;
    toggle->onClick.AddPersistent([ref] { if (auto* c = ref.get()) c->ToggleErrorPanel(); });
    GameObject* bouncing = Panel("Bouncing Error", button, {0.5f, 0.0f}, {0, 0}, {ERROR_BUTTON_SIZE, ERROR_BUTTON_SIZE});
    MarkPicture(bouncing, PictureMark::WARNING);
    button->SetActive(false);
    catcher->DebugErrorButton = button;
    catcher->BouncingError = bouncing;
    catcher->BouncingOffset = ERROR_BUTTON_SIZE;
    return catcher;
}

}  // namespace game::error_catcher
