/*
 * Exercises the local store review and error report services through their callbacks, counters and
 * files. Both answer on a later frame, so a test makes a call, steps a frame and then looks at
 * what the callback left in its local variables. Review steps are recorded in reviews.json in the
 * store folder, while a sent report becomes a folder with a report.json and its attachments.
 * Failures are injected through controls() by operation name.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "services/LocalErrorReports.h"
#include "services/LocalStoreReview.h"
#include "services/ServiceFiles.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace services;
using testing_support::EngineTest;
namespace fs = std::filesystem;

class StoreReviewTest : public EngineTest {};

TEST_F(StoreReviewTest, RequestThenLaunchIsRecordedAndCounted) {
    LocalStoreReview review(world().dataDir().string());
    std::shared_ptr<ReviewFlow> flow;
    // An empty error means success, so the variable starts with other text to show that the
    // callback really ran.
    std::string error = "unset";
    review.RequestReviewFlow([&](const std::string& e, std::shared_ptr<ReviewFlow> f) { error = e, flow = f; });
    StepFrames(1);
    ASSERT_TRUE(flow);
    EXPECT_EQ(error, "");
    std::string launched = "unset";
    // Launching takes the flow handed out by the request, so the two calls must come in this
    // order.
    review.LaunchReviewFlow(flow, [&](const std::string& e) { launched = e; });
    StepFrames(1);
    EXPECT_EQ(launched, "");
    EXPECT_EQ(review.launchCount(), 1);
    auto recorded = nlohmann::json::parse(*ReadWholeFile(ServiceFolder(world().dataDir().string(), "store") + "/reviews.json"));
    // One entry for the request and one for the launch.
    EXPECT_EQ(recorded.size(), 2u);
}

TEST_F(StoreReviewTest, AFailedRequestGivesAnErrorAndNoFlowAndTheStorePageGoesToTheHost) {
    LocalStoreReview review(world().dataDir().string());
    review.controls().Fail("request");
    // Starts out non-null, so the check below proves that the callback handed over a null flow.
    std::shared_ptr<ReviewFlow> flow = std::make_shared<ReviewFlow>();
    std::string error;
    review.RequestReviewFlow([&](const std::string& e, std::shared_ptr<ReviewFlow> f) { error = e, flow = f; });
    StepFrames(1);
    EXPECT_FALSE(flow);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(review.launchCount(), 0);
    review.OpenStorePage("https://store.example.invalid/fairlune");
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example.invalid/fairlune");
}

class ErrorReportsTest : public EngineTest {
protected:
    // Gives back null when the service answers without a report. The answered flag tells that case
    // apart from a callback that never came.
    std::shared_ptr<ErrorReport> Create(LocalErrorReports& reports) {
        std::shared_ptr<ErrorReport> made;
        bool answered = false;
        reports.CreateReport([&](std::shared_ptr<ErrorReport> r) { made = r, answered = true; });
        StepFrames(1);
        EXPECT_TRUE(answered);
        return made;
    }
};

TEST_F(ErrorReportsTest, ConfiguredLateOrNever) {
    LocalErrorReports reports(world().dataDir().string(), 2.0);
    EXPECT_FALSE(reports.IsConfigured());
    // Create steps a single frame, far short of the 2 s that configuring takes.
    EXPECT_FALSE(Create(reports)) << "no report before configuring has finished";
    world().StepSeconds(2.0f);
    EXPECT_TRUE(reports.IsConfigured());
    // Takes back a state already reached, and 30 s of frames do not restore it.
    reports.NeverConfigure();
    world().StepSeconds(30.0f);
    EXPECT_FALSE(reports.IsConfigured());
    // A delay of zero takes effect at once, with no frame stepped in between.
    reports.ConfigureAfter(0.0);
    EXPECT_TRUE(reports.IsConfigured());
}

TEST_F(ErrorReportsTest, ASentReportIsAFolderWithItsTextsDimensionAndAttachments) {
    LocalErrorReports reports(world().dataDir().string(), 0.0);
    // This source always has a picture to offer, so the empty screenshot below comes from running
    // without a window and not from a missing source.
    reports.SetScreenshotSource([] { return std::optional<std::string>("png"); });
    auto report = Create(reports);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->deviceData.at("Platform"), "Linux");
    EXPECT_TRUE(report->screenshot.empty()) << "no window, no screenshot";
    report->summary = report->description = "HomeTownScene: NullReference";
    report->category = reports.Categories().front();
    report->AddAttachment("Stack Trace", "StrackTrace.txt", "text/plain", "at Foo()\n");
    report->AddAttachment("PLAYER_SAVE_DATA", "PLAYER_SAVE_DATA.txt", "text/plain", std::string("\x01\x02bytes", 7));
    // The name tries to climb out of the report's folder.
    report->AddAttachment("evil", "../../outside.txt", "text/plain", "x");
    report->AddDimension("Platform.Version", "Linux.1.030r");
    // Empty until the callback runs, which separates "no answer yet" from "sending failed".
    std::optional<bool> sent;
    reports.Send(report, [&](bool ok) { sent = ok; });
    StepFrames(1);
    ASSERT_EQ(sent, std::optional<bool>(true));
    ASSERT_EQ(reports.sent().size(), 1u);

    fs::path dir = reports.sent()[0].folder;
    EXPECT_EQ(dir.parent_path(), fs::path(reports.folder()));
    auto j = nlohmann::json::parse(*ReadWholeFile((dir / "report.json").string()));
    EXPECT_EQ(j["summary"], "HomeTownScene: NullReference");
    EXPECT_EQ(j["dimensions"]["Platform.Version"], "Linux.1.030r");
    // All three are kept: the climbing name is replaced on disk, not dropped.
    ASSERT_EQ(j["attachments"].size(), 3u);
    EXPECT_EQ(j["attachments"][1]["fileName"], "PLAYER_SAVE_DATA.txt");
    // The name on disk is looked up in report.json under "file", because it need not equal the
    // "fileName" the game gave.
    EXPECT_EQ(*ReadWholeFile((dir / "attachments" / j["attachments"][1]["file"].get<std::string>()).string()),
              std::string("\x01\x02bytes", 7));
    // A name from the game never leads a file out of the report's folder.
    std::string evil = j["attachments"][2]["file"];
    EXPECT_EQ(evil.find('/'), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.parent_path().parent_path() / "outside.txt"));
}

TEST_F(ErrorReportsTest, AFailedSendWritesNothing) {
    LocalErrorReports reports(world().dataDir().string(), 0.0);
    auto report = Create(reports);
    // Set after the report is made, and only for "send", so the failure strikes the sending step
    // alone.
    reports.controls().Fail("send");
    std::optional<bool> sent;
    reports.Send(report, [&](bool ok) { sent = ok; });
    StepFrames(1);
    EXPECT_EQ(sent, std::optional<bool>(false));
    EXPECT_TRUE(reports.sent().empty());
    // Neither the constructor nor making a report creates the folder, so a failed send leaves no
    // trace on disk.
    EXPECT_FALSE(fs::exists(reports.folder()));
    // Silent mode is on without having been set here, and stays on until it is switched off.
    EXPECT_TRUE(reports.silentMode());
    reports.SetSilentMode(false);
    EXPECT_FALSE(reports.silentMode());
}

}  // namespace
