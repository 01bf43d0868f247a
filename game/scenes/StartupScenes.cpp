/*
 * Builds the splash and the title scene in code: canvas and dialogs first, then the script that
 * drives them. In both scenes the driving script sits on an object that is switched off while its
 * references are filled in and switched on as the last step, so it never wakes half wired. The
 * dialogs start hidden, and the script receives the outer shade, which shows or hides the whole
 * dialog at once. The splash runs without a save manager, while the title creates one and routes
 * two files to its script.
 */
#include "game/scenes/StartupScenes.h"

#include "engine/core/Application.h"
#include "engine/ui/Graphic.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/ErrorCatcherBuilder.h"
#include "game/live/NotificationManager.h"
#include "game/ui/SceneWidgets.h"
#include "game/startup/SplashScreenAutoCloudLoad.h"
#include "game/startup/SplashVideo.h"
#include "game/startup/TitleManager.h"
#include "game/ui/LoadingScreenBuilder.h"

namespace game {

using engine::GameObject;
using namespace scene_widgets;

namespace {

constexpr float TITLE_FONT = 96.0f;
constexpr float TEXT_FONT = 36.0f;
constexpr float PANEL_W = 900.0f;
constexpr float PANEL_H = 620.0f;
constexpr float CHOICE_W = 380.0f;
constexpr engine::Color SPLASH_BACK = {0.10f, 0.22f, 0.14f, 1.0f};
constexpr engine::Color SHADE = {0, 0, 0, 0.7f};

const char* GAME_NAME = "FAIRLUNE";
const char* ACCOUNT_WARNING = "This save belongs to another account:";
const char* ACCOUNT_QUESTION = "Sign out, or keep the account signed in now and load its cloud save?";
const char* NEWER_SAVE_WARNING =
    "Your save was made by a newer version of Fairlune.\n\nUpdate the game to keep playing; your save has not been changed.";

/// A full-screen shade with a centred box; returns the box.
GameObject* Dialog(const std::string& name, GameObject* canvas, GameObject** shadeOut) {
    // The box is a child of the shade, so switching the shade also switches the box. The caller
    // fills the returned box and keeps the shade for showing it; shadeOut must point to a
    // variable, as it is written without a check.
    GameObject* shade = FullPanel(name, canvas);
    shade->AddComponent<engine::Image>()->SetColor(SHADE);
    GameObject* box = Panel("Box", shade, {0.5f, 0.5f}, {0, 0}, {PANEL_W, PANEL_H});
    box->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);
    shade->SetActive(false);
    *shadeOut = shade;
    return box;
}

// Adds a line of text hung from the top edge of the box, so y is negative going down. The width is
// 900 - 60 = 840, which leaves 30 on either side.
engine::Text* TextIn(GameObject* box, const std::string& name, const std::string& text, float y, float height) {
    GameObject* area = Panel(name, box, {0.5f, 1.0f}, {0, y}, {PANEL_W - 60, height});
    engine::Text* label = Label(area, text, TEXT_FONT);
    label->SetColor(GameColors::UI_TEXT_COLOR);
    return label;
}

}  // namespace

void BuildSplashScreen(engine::Scene&) {
    GameObject* canvas = OverlayCanvas("Splash Canvas");
    GameObject* card = FullPanel("Splash Video", canvas);
    card->AddComponent<engine::Image>()->SetColor(SPLASH_BACK);
    Label(card, GAME_NAME, TITLE_FONT)->SetColor(GameColors::SELECTED_TAB);
    auto* video = card->AddComponent<SplashVideo>();

    GameObject* failure = Panel("Restore Failed", canvas, {0.5f, 0.0f}, {0, 200}, {PANEL_W, 160});
    engine::Text* failureText = Label(failure, "", TEXT_FONT);
    failure->SetActive(false);

    GameObject* root = GameObject::Create("Start-up");
    // Off until the end of the function, because the warning dialog and its account label are made
    // further down and the script needs them when it wakes.
    root->SetActive(false);
    auto* splash = root->AddComponent<SplashScreenAutoCloudLoad>();
    splash->splashVideo = video;
    splash->restoreFailedText = failureText;

    GameObject* warning = nullptr;
    GameObject* box = Dialog("Sign In Warning", canvas, &warning);
    // The three texts sit at -40, -130 and -220 with heights 80, 80 and 160, so they use the box
    // from 40 to 380 of its 620 and leave the bottom to the buttons.
    TextIn(box, "Title", ACCOUNT_WARNING, -40, 80);
    splash->UsernameLoggedIn = TextIn(box, "Account", "", -130, 80);
    TextIn(box, "Question", ACCOUNT_QUESTION, -220, 160);
    // The buttons hold a Ref, so a click after the script is destroyed finds null and does
    // nothing.
    engine::Ref<SplashScreenAutoCloudLoad> ref(splash);
    // The flag passed on is the answer to the warning: true signs out, false keeps the account.
    ButtonAt("Sign out", box, {0.0f, 0.0f}, {40, 40}, [ref] { if (auto* s = ref.get()) s->SignInWarningChoice(true); },
             {CHOICE_W, BUTTON_H});
    ButtonAt("Keep account", box, {1.0f, 0.0f}, {-40, 40}, [ref] { if (auto* s = ref.get()) s->SignInWarningChoice(false); },
             {CHOICE_W, BUTTON_H});
    splash->SignInWarningMessage = warning;

    // This scene has no save manager to hand over, unlike the title below.
    error_catcher::Build(nullptr);
    // Every scene clears the reminders when the game starts or comes back, and sets them when it is sent away.
    GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    root->SetActive(true);
}

void BuildTitleScene(engine::Scene&) {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject* canvas = OverlayCanvas("Title Canvas");
    GameObject* back = FullPanel("Title", canvas);
    back->AddComponent<engine::Image>()->SetColor(SPLASH_BACK);
    Label(back, GAME_NAME, TITLE_FONT)->SetColor(GameColors::SELECTED_TAB);

    GameObject* warning = nullptr;
    GameObject* box = Dialog("Newer Save Warning", canvas, &warning);
    TextIn(box, "Text", NEWER_SAVE_WARNING, -60, 360);
    ButtonAt("Quit", box, {0.5f, 0.0f}, {0, 40}, [] { engine::Application::Quit(); });

    GameObject* overlay = OverlayCanvas("Overlay Canvas", nullptr, 100);
    LoadingScreenBuilder::Build(overlay);

    GameObject* saves = GameObject::Create("Save Manager");
    // The manager and the title script share this object, so one activation at the end wakes both,
    // after the file rows and the warning are in place.
    saves->SetActive(false);
    auto* manager = saves->AddComponent<SaveLoadManager>();
    auto* title = saves->AddComponent<TitleManager>();
    title->WarningBlock = warning;
    // One row per file, both delivering to the title script from the persistent folder.
    for (auto file : {SaveLoadFileNames::TUTORIAL_PROGRESS_DATA, SaveLoadFileNames::IN_SESSIONS_DATA}) {
        SaveData row;
        row.ScriptToSaveLoadTo = title;
        row.FolderName = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
        row.FileName = file;
        // The title only needs to read these files, so its rows are marked as not to be saved.
        row.shouldSaveData = false;
        manager->AllSceneSaveLoadData.push_back(row);
    }
    error_catcher::Build(manager);
    GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    saves->SetActive(true);
}

}  // namespace game
