/*
 * Loads tutorial steps from JSON text and checks what comes out. Each test writes a small file
 * into a temporary content folder and passes it to the loader with a set of scene links, which
 * turn names in the text into live controls, callbacks and save components. Good files must yield
 * sections indexed by section number; bad ones must fail with a message that says where the
 * mistake is.
 */
#include "game/tutorial/TutorialContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Application.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/EngineTest.h"

using namespace game;
namespace sw = game::scene_widgets;

namespace {

/// A scene with a canvas holding a hidden screen's button, and a content folder of its own.
class TutorialContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path is global to the application, so the old one is kept and put back in
        // TearDown.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(content_.path().string());
        engine::GameObject* canvas = sw::OverlayCanvas("Canvas");
        engine::GameObject* screen = sw::FullPanel("Screen", canvas);
        play = sw::ButtonAt("Play", screen, {0.5f, 0.5f}, {0, 0}, [] {});
        // Hidden to prove that path lookup reaches controls on screens that are not showing yet.
        screen->SetActive(false);
        owner = engine::GameObject::Create("Owner")->AddComponent<TutorialManagerScript>();
        // True adds 1 and false adds 10, so the total shows which values arrived as well as how
        // many calls were made.
        links.actions = {{"Count", [this](bool on) { counted += on ? 1 : 10; }}};
        // Only one save file has a component behind it; asking for another gives null, which the
        // loader must report as an error.
        links.saveComponent = [this](SaveLoadFileNames f) -> RequiresSaveLoad* {
            return f == SaveLoadFileNames::IN_SESSIONS_DATA ? owner : nullptr;
        };
    }
    void TearDown() override {
        engine::Application::SetContentPath(oldContent_);
        EngineTest::TearDown();
    }
    engine::LoadResult Load(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is fully on disk
        // before the loader opens it. Each call overwrites the last file.
        std::ofstream(content_.path() / "steps.json") << text;
        return LoadTutorialSections("steps.json", links, sections);
    }

    testing_support::TempDir content_;
    std::string oldContent_;
    engine::Button* play = nullptr;
    TutorialManagerScript* owner = nullptr;
    TutorialSceneLinks links;
    std::vector<TutorialSectionData> sections;
    int counted = 0;
};

TEST_F(TutorialContentTest, StepsGetTheLiveControlsActionsAndSnapshotsTheyName) {
    ASSERT_TRUE(Load(R"({"sections": [
        {"section": "TOWN_INTRO", "tutorialSectionSceneChange": "CADDIE_ROOM", "tutorialScene": "GOLF_TUTORIAL",
         "SectionSaveData": [{"fileName": "IN_SESSIONS_DATA", "saveData": "abc"}],
         "Action": [
           {"TargetObject": "Canvas/Screen/Play", "arrowAnchor": "TOP_LEFT", "textAnchor": "BOTTOM_ALINGED",
            "TutorialStepDescription": "Press Play.", "childIndx": 2, "tutorialEvent": "OPEN_TOWN_UI",
            "CallbacksAfterSection": [{"action": "Count"}, {"action": "Count", "value": false}]},
           {"alternateClick": "Canvas/Screen", "shouldNotInteractWithButton": true}
         ]}
    ]})")) << "a hidden screen's control is found too";
    // TOWN_INTRO is number 2, so entries 0 and 1 exist as fillers.
    ASSERT_EQ(sections.size(), 3u) << "indexed by section number";
    EXPECT_EQ(sections[0].GetTutorialStepCount(), 1) << "numbers not given hold a default section";
    const TutorialSectionData& intro = sections[2];
    EXPECT_EQ(intro.GetTutorialSceneChange(), TutorialSections::CADDIE_ROOM);
    // The text names no end point, and the section ends at itself.
    EXPECT_EQ(intro.GetTutorialEndPoint(), TutorialSections::TOWN_INTRO);
    EXPECT_EQ(intro.GetTutorialScene(), TutorialSceneNames::GOLF_TUTORIAL);
    ASSERT_EQ(intro.GetSectionSaveData().size(), 1u);
    EXPECT_EQ(intro.GetSectionSaveData()[0].fileToLoad, owner);
    EXPECT_EQ(intro.GetSectionSaveData()[0].saveData, "abc");
    ASSERT_EQ(intro.GetTutorialStepCount(), 2);
    const TutorialInfo& step = intro.Action[0];
    // The path is resolved to the object's transform, not to its Button component.
    EXPECT_EQ(step.TargetObject.get(), play->transform());
    EXPECT_EQ(step.arrowAnchor, TutorialArrowAnchor::TOP_LEFT);
    EXPECT_EQ(step.textAnchor, TutorialTextAnchors::BOTTOM_ALINGED);
    EXPECT_EQ(step.childIndx, 2);
    EXPECT_EQ(step.tutorialEvent, TutorialEventParamaters::OPEN_TOWN_UI);
    for (const auto& callback : step.CallbacksAfterSection) callback();
    // One call with the default true and one with false: 1 + 10 = 11.
    EXPECT_EQ(counted, 11) << "each callback with its own value";
    // Leaving the target out is allowed and gives null; only a path that cannot be found is an
    // error.
    EXPECT_FALSE(intro.Action[1].TargetObject);
    EXPECT_TRUE(intro.Action[1].alternateClick);
    EXPECT_TRUE(intro.Action[1].shouldNotInteractWithButton);
}

TEST_F(TutorialContentTest, AMistakeFailsTheLoadNamingTheFileAndTheStep) {
    const struct {
        const char* step;
        // A piece of the message that must be there, usually the wrong name or the field that
        // holds it.
        const char* expected;
    } cases[] = {
        {R"({"TargetObject": "Canvas/Screen/Quit"})", "\"Canvas/Screen/Quit\""},
        {R"({"TargetObject": "Canvas/Nowhere/Play"})", "no interface object"},
        {R"({"alternateClick": 3})", "alternateClick"},
        {R"({"CallbacksAfterSection": [{"action": "Explode"}]})", "no action \"Explode\""},
        {R"({"tutorialEvent": "PLAYER_JUMPS"})", "PLAYER_JUMPS"},
        {R"({"arrowAnchor": "MIDDLE"})", "MIDDLE"},
        {R"({"childIndx": -1})", "childIndx"},
        {R"({"childIndx": "two"})", "childIndx"},
    };
    for (const auto& c : cases) {
        // A valid empty step goes before the bad one. Steps count from 0, so the message has to
        // say step 1, which shows the position is counted and not fixed.
        const std::string text = std::string(R"({"sections": [{"section": "LORE", "Action": [{}, )") + c.step + "]}]}";
        const engine::LoadResult result = Load(text);
        EXPECT_FALSE(result) << c.step;
        EXPECT_NE(result.message.find("steps.json"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("section LORE step 1"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.expected), std::string::npos) << result.message;
        // The good first step is not kept either: a failed load leaves no half-filled list behind.
        EXPECT_TRUE(sections.empty()) << c.step;
    }
}

TEST_F(TutorialContentTest, APlainSnapshotIsSealedWithTheRunningKeyAndSharedByTheSectionsNamingNone) {
    // Sealing happens during the load and reading back happens below, so the variable must stay
    // set across both.
    setenv("FAIRLUNE_SAVE_KEY", "fedcba9876543210", 1);
    ASSERT_TRUE(Load(R"({"SectionSaveData": [{"fileName": "IN_SESSIONS_DATA", "record": {"hasActiveSession": true}}],
        "sections": [
          {"section": "TOWN_INTRO", "Action": [{}]},
          {"section": "LORE", "SectionSaveData": [{"fileName": "IN_SESSIONS_DATA", "saveData": "own"}], "Action": [{}]}
        ]})"));
    const auto& shared = sections[2].GetSectionSaveData();
    ASSERT_EQ(shared.size(), 1u) << "a section naming no snapshots takes the shared ones";
    EXPECT_EQ(shared[0].fileToLoad, owner);
    // The field name would appear in plain JSON, so its absence shows that the record was stored
    // in sealed form.
    EXPECT_EQ(shared[0].saveData.find("hasActiveSession"), std::string::npos) << "the designer's record is not shipped in the clear";
    const std::optional<GameManagerSaveLoad> read = SaveLoad<GameManagerSaveLoad>::LoadTutorialData(shared[0].saveData);
    // Cleared before the result is asserted, so a failed read does not leave the key set for later
    // tests.
    unsetenv("FAIRLUNE_SAVE_KEY");
    ASSERT_TRUE(read) << "it reads back with the key the game runs with";
    EXPECT_TRUE(read->hasActiveSession);
    // LORE is number 8. One entry, not two, shows that its own list is used in place of the shared
    // one and not added to it.
    ASSERT_EQ(sections[8].GetSectionSaveData().size(), 1u);
    EXPECT_EQ(sections[8].GetSectionSaveData()[0].saveData, "own") << "a section's own snapshots replace the shared ones";
    // The record here is an array. It is refused even though it is valid JSON.
    EXPECT_FALSE(Load(R"({"SectionSaveData": [{"fileName": "IN_SESSIONS_DATA", "record": [1]}], "sections": [{"section": "LORE", "Action": [{}]}]})"))
        << "a record must be an object";
}

TEST_F(TutorialContentTest, ASectionMistakeNamesTheSection) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"sections": [{"section": "LORE", "Action": []}]})", "section LORE: has no steps"},
        {R"({"sections": [{"section": "LORE", "Action": [{}]}, {"section": "LORE", "Action": [{}]}]})", "section LORE: is given twice"},
        {R"({"sections": [{"section": "LORE", "SectionSaveData": [{"fileName": "QUEST_DATA"}], "Action": [{}]}]})", "keeps no \"QUEST_DATA\""},
        {R"({"sections": [{"section": "LORE", "SectionSaveData": [{"fileName": "NO_FILE"}], "Action": [{}]}]})", "\"NO_FILE\""},
        {R"({"sections": [{"Action": [{}]}]})", "section entry 0"},
        {R"({"steps": []})", "no \"sections\""},
        {R"({"sections": [)", "steps.json"},
    };
    // The place named depends on how far reading got: a section with no name is cited by its
    // position, 0, and text that breaks off is cited by its file.
    for (const auto& c : cases) {
        const engine::LoadResult result = Load(c.text);
        EXPECT_FALSE(result) << c.text;
        EXPECT_NE(result.message.find(c.expected), std::string::npos) << result.message;
    }
}

}  // namespace
