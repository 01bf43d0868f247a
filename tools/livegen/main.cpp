// The live features' designer tools on the command line.
//
//   fairlune_livegen publish --values FILE [--env ID] [--content DIR]
//       the calendar month, the week and the reward codes of the content folder, with the build's
//       version, written into a values file of the local remote configuration
//   fairlune_livegen calendar [--content DIR] [--load TEXT] [--set DAY REWARD_ID AMOUNT]...
//       the month (the content's, or a pasted payload), edited day by day (29 is "Day 28+")
//   fairlune_livegen week [--load TEXT] [--add DAY KIND AMOUNT]... [--remove DAY KIND]...
//       the week (empty, or a pasted payload); DAY is Sun..Sat, KIND an event kind's number
//   fairlune_livegen codes [--content DIR]
//       the reward codes of the content folder
//
// Each prints the encrypted text to publish on its last line; a refusal prints its reasons and
// ends with status 1.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/live/CalendarContent.h"
#include "game/live/authoring/GenerateCalendarData.h"
#include "game/live/authoring/GenerateWeeklyBonuses.h"
#include "game/live/authoring/LivePublisher.h"
#include "game/live/authoring/RewardCodeCloudGeneration.h"
#include "game/persistence/AESEncryption.h"
#include "services/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

namespace {

int Usage() {
    std::cerr << "usage: fairlune_livegen publish --values FILE [--env ID] [--content DIR]\n"
                 "       fairlune_livegen calendar [--content DIR] [--load TEXT] [--set DAY REWARD_ID AMOUNT]...\n"
                 "       fairlune_livegen week [--load TEXT] [--add DAY KIND AMOUNT]... [--remove DAY KIND]...\n"
                 "       fairlune_livegen codes [--content DIR]\n";
    return 2;
}

int DayNumber(const std::string& name) {
    for (int d = 0; d < 7; ++d)
        if (game::GenerateWeeklyBonuses::ShortDayName(d) == name || game::GenerateWeeklyBonuses::FullDayName(d) == name) return d;
    return -1;
}

int RewardIndex(const std::vector<const game::RewardItemObject*>& registry, const std::string& id) {
    for (size_t i = 0; i < registry.size(); ++i)
        if (registry[i]->id == id) return static_cast<int>(i);
    return -1;
}

int Calendar(const std::string& content, const std::vector<std::string>& args) {
    const auto registry = game::ContentRewardRegistry();
    engine::LoadResult result;
    const std::optional<game::CalendarContent> month = game::CalendarContent::Load(content, result);
    if (!month) {
        std::cerr << result.message << "\n";
        return 1;
    }
    game::GenerateCalendarData tool(registry, game::AESEncryption::EncryptDataString(nlohmann::ordered_json(month->MonthPayload()).dump()));
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--load" && i + 1 < args.size()) {
            tool.DecryptJSONData(args[++i]);
        } else if (args[i] == "--set" && i + 3 < args.size()) {
            const int day = std::atoi(args[i + 1].c_str()) - 1;
            const int reward = RewardIndex(registry, args[i + 2]);
            if (reward < 0) std::cerr << "no reward \"" << args[i + 2] << "\"\n";
            tool.ClickOnDayCallback(day);
            tool.SetNewRewardIndex(reward);
            tool.UpdateCurrentRewardAmount(args[i + 3]);
            tool.SaveNewCalendarDay(true);
            i += 3;
        } else if (args[i] != "--content") {
            return Usage();
        } else {
            ++i;
        }
    }
    for (const game::CalendarToolCell& cell : tool.CalendarUIObjects) {
        const game::RewardItemObject* r = cell.rewardIndex >= 0 && cell.rewardIndex < static_cast<int>(registry.size())
                                              ? registry[static_cast<size_t>(cell.rewardIndex)]
                                              : nullptr;
        std::cout << cell.day << ": " << (r ? r->id : "(none)") << (cell.amount.empty() ? "" : " x" + cell.amount) << "\n";
    }
    const std::optional<std::string> text = tool.GenerateCalendarJSONData();
    if (!text) return 1;
    std::cout << *text << "\n";
    return 0;
}

int Week(const std::vector<std::string>& args) {
    game::GenerateWeeklyBonuses tool;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--load" && i + 1 < args.size()) {
            tool.SetCloudData(args[++i]);
        } else if (args[i] == "--add" && i + 3 < args.size()) {
            tool.ChangeCurrentActiveDayCallback(DayNumber(args[i + 1]));
            const int kind = std::atoi(args[i + 2].c_str());
            if (!tool.AddButtonUsable() || !tool.KindUsable(kind)) std::cerr << args[i + 1] << ": kind " << kind << " cannot be added\n";
            tool.AddNewBonusOnCurrentDayCallback(kind);
            tool.AttemptToUpdateBonusAmount(kind, args[i + 3]);
            i += 3;
        } else if (args[i] == "--remove" && i + 2 < args.size()) {
            tool.ChangeCurrentActiveDayCallback(DayNumber(args[i + 1]));
            tool.RemoveBonusCallback(std::atoi(args[i + 2].c_str()));
            i += 2;
        } else {
            return Usage();
        }
    }
    for (int d = 1; d <= 7; ++d) {
        const int day = d % 7;
        std::cout << game::GenerateWeeklyBonuses::ShortDayName(day) << ":";
        for (const game::DailyEvent& e : tool.weeklyEvents.EventLists[static_cast<size_t>(day)].Events)
            std::cout << " " << static_cast<int>(e.eventType) << "=" << e.eventEffectiveness;
        std::cout << "\n";
    }
    std::cout << tool.GenerateJSONData() << "\n";
    return 0;
}

int Codes(const std::string& content) {
    engine::LoadResult result;
    std::optional<game::RewardCodeJSONGeneration> codes = game::RewardCodeJSONGeneration::Load(content, result);
    if (!codes) {
        std::cerr << result.message << "\n";
        return 1;
    }
    game::RewardCodeCloudGeneration tool(game::ContentRewardRegistry());
    tool.rewardData = std::move(*codes);
    const std::optional<std::string> text = tool.GenerateRewardDataJSON();
    if (!text) return 1;
    std::cout << *text << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    std::string content = "content", values, env = services::kProductionEnvironment;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--content") content = args[i + 1];
        if (args[i] == "--values") values = args[i + 1];
        if (args[i] == "--env") env = args[i + 1];
    }
    engine::Application::SetContentPath(content);
    if (command == "publish") {
        if (values.empty()) return Usage();
        if (!game::PublishLivePayloads(content, values, env)) return 1;
        std::cout << "<color=green>Published the calendar, the week and the reward codes to " << values << "</color>\n";
        return 0;
    }
    if (command == "calendar") return Calendar(content, args);
    if (command == "week") return Week(args);
    if (command == "codes") return Codes(content);
    return Usage();
}
