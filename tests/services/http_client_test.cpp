/*
 * Drives a CurlHttpClient against a LocalTimeServer in the same process, with a TestWorld
 * supplying the frames on which answers are delivered. The fixture tests shape the server's reply
 * (fixed time, status, body, delay, or no server at all), issue a GET and step the world until the
 * request reports done before reading its response. The remaining tests check that the server
 * stops promptly with an answer still pending, and that Services takes its time URL from the
 * settings.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "services/CurlHttpClient.h"
#include "services/LocalTimeServer.h"
#include "tests/support/LocalServicesScope.h"

namespace {

using namespace services;
using testing_support::StepUntil;
using testing_support::TestWorld;

constexpr double kTimeout = 15.0;
// Well under the 3.0 s delay of the slow-answer test, so the client gives up first; that test's
// 2.5 s bound lies between the two.
constexpr double kShortTimeout = 0.4;

class HttpClientTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, so the address is known only after Start and has to
    // be read from baseUrl().
    void SetUp() override { ASSERT_TRUE(server.Start(0)); }
    std::string TimeUrl() const { return server.baseUrl() + "/dev/time"; }
    // Turns the asynchronous Get into a blocking call by stepping frames until done. A failed wait
    // is recorded but does not end the test, so the caller's own checks still run on whatever the
    // response holds then.
    HttpResponse GetNow(const std::string& url, double timeout = kTimeout) {
        auto request = http.Get(url, timeout);
        EXPECT_TRUE(StepUntil(world, [&] { return request->done; }));
        return request->response;
    }

    TestWorld world;
    CurlHttpClient http;
    LocalTimeServer server;  // destroyed first: stopped before the client waits for its workers
};

TEST_F(HttpClientTest, TheTimeServerAnswersWithUnixMillisecondsOnTheFrameLoop) {
    server.SetFixedTime(1767225600123LL);
    std::thread::id calledOn;
    int calls = 0;
    auto request = http.Get(TimeUrl(), kTimeout, [&](const HttpResponse&) {
        calledOn = std::this_thread::get_id();
        ++calls;
    });
    // Without frames the answer is never seen, however long it takes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(request->done);
    ASSERT_TRUE(StepUntil(world, [&] { return request->done; }));
    EXPECT_EQ(calls, 1);
    // The callback runs on the thread that steps the frames, which is why calls and calledOn need
    // no lock.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    ASSERT_TRUE(request->response.ok()) << request->response.error;
    auto body = nlohmann::json::parse(request->response.body);
    EXPECT_EQ(body.at("unix").get<long long>(), 1767225600123LL);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(HttpClientTest, ErrorStatusGarbledBodyAndUnknownPath) {
    server.SetStatus(503);
    auto r = GetNow(TimeUrl());
    // A 503 is a completed exchange, so it counts as an HTTP error and not a network error, yet
    // the error text is filled in all the same.
    EXPECT_FALSE(r.networkError);
    EXPECT_TRUE(r.httpError());
    EXPECT_EQ(r.status, 503);
    EXPECT_FALSE(r.error.empty());

    // Zero lifts the forced 503; otherwise the body check below would meet an error status.
    server.SetStatus(0);
    server.SetBody("{\"unix\": oops");
    r = GetNow(TimeUrl());
    EXPECT_TRUE(r.ok()) << "a garbled body is still an answer; reading it is the caller's business";
    EXPECT_EQ(r.body, "{\"unix\": oops");

    r = GetNow(server.baseUrl() + "/elsewhere");
    EXPECT_EQ(r.status, 404);
}

TEST_F(HttpClientTest, ASlowAnswerPastTheTimeOutIsANetworkError) {
    server.SetDelay(3.0);
    auto start = std::chrono::steady_clock::now();
    auto r = GetNow(TimeUrl(), kShortTimeout);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(r.networkError);
    // No status line arrived in time, so the status stays 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("Timeout"), std::string::npos) << r.error;
    EXPECT_LT(took, 2.5);
}

TEST_F(HttpClientTest, AClosedPortIsRefusedAtOnce) {
    // Taken while the server is still up, so the address does not depend on what baseUrl() gives
    // after Stop.
    std::string url = TimeUrl();
    server.Stop();
    auto start = std::chrono::steady_clock::now();
    auto r = GetNow(url);
    EXPECT_TRUE(r.networkError);
    // Leaving out the first letter accepts both "Connect" and "connect".
    EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
}

TEST_F(HttpClientTest, OverlappingRequestsEachComplete) {
    server.SetDelay(0.3);
    auto first = http.Get(TimeUrl(), kTimeout);
    // Issued before any frame is stepped, so the first request is still open when this one starts.
    auto second = http.Get(TimeUrl(), kTimeout);
    ASSERT_TRUE(StepUntil(world, [&] { return first->done && second->done; }));
    EXPECT_TRUE(first->response.ok());
    EXPECT_TRUE(second->response.ok());
    EXPECT_EQ(http.requestCount(), 2);
}

TEST(TimeServerTest, ListensOnLoopbackOnlyAndStopsWithinBounds) {
    LocalTimeServer server;
    ASSERT_TRUE(server.Start(0));
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.baseUrl().rfind("http://127.0.0.1:", 0), 0u);
    // Far longer than the 2 s bound below, so a Stop that waited for the answer would fail the
    // test.
    server.SetDelay(30.0);
    TestWorld world;
    CurlHttpClient http;
    auto request = http.Get(server.baseUrl() + "/dev/time", kTimeout);
    // Gives the request time to reach the server, so that Stop meets an answer in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto start = std::chrono::steady_clock::now();
    server.Stop();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0)
        << "a slow answer in progress does not hold the stop";
    EXPECT_FALSE(server.running());
    // The request must still come to an end once its server has gone; whether it succeeded is left
    // open.
    ASSERT_TRUE(StepUntil(world, [&] { return request->done; }));
}

TEST(ServicesTest, TheLocalTimeHostStartsTheServerAndTheTimeUrlReachesIt) {
    TestWorld world;
    {
        // The inner block ends this scope before the second one is built, so the two sets of
        // services never overlap.
        testing_support::LocalServicesScope scope(world.dataDir().string());
        ASSERT_TRUE(scope.standIns().timeServer);
        const std::string& url = Services::TimeUrl();
        EXPECT_EQ(url, scope.standIns().timeServer->baseUrl() + "/dev/time");
        auto request = Services::Http().Get(url, kTimeout);
        ASSERT_TRUE(StepUntil(world, [&] { return request->done; }));
        EXPECT_TRUE(request->response.ok()) << request->response.error;
    }
    ServiceSettings remote;
    // A host other than "local" starts no server. The trailing slash must not be doubled when the
    // path is added, and only the URL is compared, so nothing is sent to this host.
    remote.timeHost = "https://time.example.invalid/";
    testing_support::LocalServicesScope scope(world.dataDir().string(), "", remote);
    EXPECT_FALSE(scope.standIns().timeServer);
    EXPECT_EQ(Services::TimeUrl(), "https://time.example.invalid/dev/time");
}

}  // namespace
