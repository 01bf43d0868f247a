// A component waits on the server-time request in a timed sequence, as the game's time keeping
// does, against the real local time server.
#include <nlohmann/json.hpp>

#include "services/CurlHttpClient.h"
#include "services/LocalTimeServer.h"
#include "tests/support/LocalServicesScope.h"

namespace {

using namespace services;
using testing_support::StepUntil;
using testing_support::TestWorld;

// Fetches the time in a coroutine and keeps the outcome for the test to read. It does not own the
// client, and http and url must be set before Start runs.
class TimeFetcher : public engine::Component {
public:
    HttpClient* http = nullptr;
    std::string url;
    double timeout = 15.0;
    bool finished = false;
    HttpResponse result;
    uint64_t frameAtAnswer = 0;

    engine::Routine Fetch() {
        // The request is held both here and by value in the wait below, so it stays alive while
        // the coroutine is suspended.
        auto request = http->Get(url, timeout);
        // A named wait: g++ 12 destroys a temporary's captures twice inside co_await.
        engine::WaitUntil answered{[request] { return request->done; }};
        co_await std::move(answered);
        result = request->response;
        frameAtAnswer = engine::Time::frameCount();
        // Set last, because the tests step until this flag and then read result and frameAtAnswer.
        finished = true;
    }

protected:
    void Start() override { StartCoroutine(Fetch()); }
};

class ServerTimeSceneTest : public ::testing::Test {
protected:
    // The fields are filled in after AddComponent, which works because Start runs on a later step;
    // inside AddComponent, http is still null.
    TimeFetcher* Spawn(double timeout) {
        auto* fetcher = engine::GameObject::Create("TimeManager")->AddComponent<TimeFetcher>();
        fetcher->http = &http;
        fetcher->url = server.baseUrl() + "/dev/time";
        fetcher->timeout = timeout;
        return fetcher;
    }
    void SetUp() override { ASSERT_TRUE(server.Start(0)); }

    TestWorld world;
    CurlHttpClient http;
    // Declared last so that it is destroyed first, before the client and then the world.
    LocalTimeServer server;
};

TEST_F(ServerTimeSceneTest, ATimedSequenceReadsTheServerTimeAfterTheAnswerArrives) {
    server.SetFixedTime(1700000000000LL);
    auto* fetcher = Spawn(15.0);
    ASSERT_TRUE(StepUntil(world, [&] { return fetcher->finished; }));
    ASSERT_TRUE(fetcher->result.ok()) << fetcher->result.error;
    EXPECT_EQ(nlohmann::json::parse(fetcher->result.body).at("unix").get<long long>(), 1700000000000LL);
}

TEST_F(ServerTimeSceneTest, TheSequenceSeesATimeOutAsANetworkErrorAndOverlappingFetchesBothEnd) {
    // The delay lies between the two timeouts: the 0.3 s fetch gives up long before the 2 s
    // answer, and the 10 s fetch receives it. That is why the slow one must finish on an earlier
    // frame.
    server.SetDelay(2.0);
    auto* slow = Spawn(0.3);
    auto* patient = Spawn(10.0);
    ASSERT_TRUE(StepUntil(world, [&] { return slow->finished && patient->finished; }));
    EXPECT_TRUE(slow->result.networkError);
    EXPECT_TRUE(patient->result.ok());
    EXPECT_LT(slow->frameAtAnswer, patient->frameAtAnswer);
}

}  // namespace
