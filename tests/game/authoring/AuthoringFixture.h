#pragma once
// The authoring scene opened on one tool, played through the UI driver, with what the tools
// copy and save read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "game/authoring/AuthoringScene.h"
#include "game/live/authoring/LivePublisher.h"
#include "game/persistence/AESEncryption.h"
#include "services/LocalRemoteConfig.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace authoring_test {

class AuthoringTest : public testing_support::GameTest {
protected:
    AuthoringTest() : GameTest({.shippedContent = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        engine::Application::SetClipboard("");
    }
    void TearDown() override {
        ui.reset();
        GameTest::TearDown();
    }

    void Open(game::authoring::AuthoringTool tool, const std::string& screen) {
        screen_ = screen;
        game::authoring::RegisterAuthoringScene(engine().scenes(), tool);
        engine().scenes().LoadSceneNow(game::authoring::AUTHORING_SCENE);
        ui = std::make_unique<testing_support::UiDriver>(world());
        Step();
    }

    /// An object of the open tool's screen by its path below the screen.
    engine::GameObject* At(const std::string& path) const { return ui->Find("Authoring Canvas/Screens/" + screen_ + "/" + path); }
    bool Tap(const std::string& path) { return ui->Click(At(path)); }

    /// Empties the field as a player would, types `text` and presses Return.
    void Retype(engine::GameObject* field, const std::string& text) {
        ui->Click(field);
        auto* input = field->GetComponent<engine::InputField>();
        for (size_t n = input->text().size(); n > 0; --n) ui->Key(engine::KeyCode::Backspace);
        engine::InputFeed::Text(text);
        Step();
        ui->Key(engine::KeyCode::Return);
    }

    /// The value the tools saved under `key` for the game's remote configuration ("" when none).
    std::string Published(const std::string& key, const std::string& environment = services::kProductionEnvironment) {
        const std::string file = game::LiveValuesFile(world().dataDir().string());
        std::ifstream in(file);
        if (!in) return "";
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        nlohmann::json values = j;
        if (j.contains("environments")) values = j["environments"].value(environment, nlohmann::json::object());
        return values.is_object() && values.contains(key) ? values[key].get<std::string>() : "";
    }

    static nlohmann::json Decrypted(const std::string& text) { return nlohmann::json::parse(game::AESEncryption::DecryptData(text)); }

    bool LoggedError(const std::string& text) { return log().Count(engine::LogType::Error, text) > 0; }

    std::unique_ptr<testing_support::UiDriver> ui;

private:
    std::string screen_;
};

}  // namespace authoring_test
