/*
 * Drives AdManager through whole advert requests against a local advert service, with time stepped
 * by hand. Tests about start-up set the service's behaviour before MakeAds, since starting the
 * manager already initialises the service and loads the placement. A test then calls
 * ShowRewardedVideo, steps frames or seconds, and reads the outcome from the reward counter, the
 * loading and error panels and the service's load count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/AdManager.h"
#include "game/scenes/AdManagerBuilder.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;

namespace {

class RewardedAdverts : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        services::ServiceSettings settings;
        // An advert lasts one second, so stepping 1.2 or 1.5 s in the tests runs past its end.
        settings.advertSeconds = 1.0;
        scope_ = std::make_unique<testing_support::LocalServicesScope>((world().dataDir() / "services").string(), "", settings);
        gameSettings = testing_support::MakeObjectWith<SettingsManager>("Settings");
    }
    void TearDown() override {
        // The scope works in a directory under the world's data directory, so it goes before the
        // base fixture is torn down.
        scope_.reset();
        EngineTest::TearDown();
    }
    services::LocalAdverts& stand() { return *scope_->standIns().adverts; }

    // The manager with its scene parts (all hidden), started and given a frame or two to
    // initialise and load.
    AdManager* MakeAds(USER_AGE age = USER_AGE::OVER_OR_18) {
        gameSettings->userAge = age;
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Ads");
        // The root stays inactive while the parts are attached, so the manager comes to life at
        // SetActive(true) with its panels and text already set.
        root->SetActive(false);
        auto* ads = root->AddComponent<AdManager>();
        auto part = [&](const char* name) {
            engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, root);
            go->SetActive(false);
            return go;
        };
        ads->loadingAd = part("Loading");
        ads->errorPanel = part("Error");
        ads->errorText = engine::GameObject::CreateWith<engine::RectTransform>("Text", ads->errorPanel.get())->AddComponent<engine::Text>();
        ads->ageComplianceCanvas = part("Age");
        root->SetActive(true);
        StepFrames(3);
        return ads;
    }
    // An empty result means that no error is on screen: text left in a hidden panel is not
    // reported.
    std::string ErrorShown(AdManager* ads) const { return ads->errorPanel->activeSelf() ? ads->errorText->text() : ""; }

    std::unique_ptr<testing_support::LocalServicesScope> scope_;
    SettingsManager* gameSettings = nullptr;
    int rewards = 0;
    // Counts calls rather than setting a flag, so a reward paid twice would read 2.
    std::function<void()> reward = [this] { ++rewards; };
};

TEST_F(RewardedAdverts, StartUpSendsThePrivacyAnswersAndLoadsThePlacement) {
    struct Case {
        USER_AGE age;
        const char* nonbehavioral;
        bool asksAge;
    };
    // An unset age is sent as "false", the same as an adult's, but it also opens the age question.
    for (const Case& c : {Case{USER_AGE::UNDER_18, "true", false}, Case{USER_AGE::OVER_OR_18, "false", false}, Case{USER_AGE::UNSET, "false", true}}) {
        SCOPED_TRACE(static_cast<int>(c.age));
        AdManager* ads = MakeAds(c.age);
        EXPECT_EQ(stand().metadata().at("privacy.mode"), "mixed");
        EXPECT_EQ(stand().metadata().at("user.nonbehavioral"), c.nonbehavioral);
        EXPECT_EQ(ads->ageComplianceCanvas->activeSelf(), c.asksAge);
        EXPECT_EQ(stand().gameId(), services::Services::Settings().advertGameIdA);
        EXPECT_FALSE(stand().testMode());
        EXPECT_TRUE(stand().IsInitialized());
        EXPECT_EQ(ads->_adUnitId, "rewardedVideo");
        EXPECT_TRUE(ads->adLoaded);
        // A manager still alive would make the next one remove itself as a duplicate, so each case
        // destroys its own at once.
        engine::Object::DestroyImmediate(ads->gameObject());
    }
    // The service outlives the three managers, so its count adds up: one load per start-up.
    EXPECT_EQ(stand().loadCount(), 3);
}

TEST_F(RewardedAdverts, AWatchedAdvertRewardsOnceAndTheNextOneLoads) {
    AdManager* ads = MakeAds();
    ads->ShowRewardedVideo(reward);
    EXPECT_TRUE(ads->loadingAd->activeSelf());
    Step();
    ASSERT_TRUE(stand().CurrentView().has_value());  // shown on the first frame of the wait
    EXPECT_EQ(stand().CurrentView()->placement, "rewardedVideo");
    world().StepSeconds(1.2f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads->loadingAd->activeSelf());
    EXPECT_FALSE(ads->currentCallback);
    EXPECT_EQ(stand().loadCount(), 2);
    EXPECT_TRUE(ads->adLoaded);
    EXPECT_EQ(ErrorShown(ads), "");
    // Two further seconds would reveal a late second payment.
    world().StepSeconds(2.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedAdverts, AViewThatDoesNotCompleteShowsItsErrorAndNeverRewards) {
    struct Case {
        const char* name;
        std::function<void(services::LocalAdverts&)> arrange;
        std::function<void(services::LocalAdverts&)> during;
        std::string error;
    };
    // The skip has to happen while the view is open, so it sits in during; the other two endings
    // are chosen before the request, in arrange.
    const Case cases[] = {
        {"skipped", [](auto&) {}, [](services::LocalAdverts& s) { s.CloseView(); }, AdManager::ERROR_SKIPPED},
        {"unknown end", [](services::LocalAdverts& s) { s.SetNextEnd(services::LocalAdverts::End::UNKNOWN); }, [](auto&) {}, AdManager::ERROR_UNKNOWN_END},
        {"show failure", [](services::LocalAdverts& s) { s.SetNextEnd(services::LocalAdverts::End::SHOW_FAILURE); }, [](auto&) {},
         "<color=red>Error:</color>Error showing Ad Unit rewardedVideo: VIDEO_PLAYER_ERROR - The advert could not be played"},
    };
    AdManager* ads = MakeAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the previous case's message, so the text read below belongs to this request.
        ads->DisableErrorPanel();
        c.arrange(stand());
        ads->ShowRewardedVideo(reward);
        // Gives the wait its frames to open the view before during acts on it.
        StepFrames(2);
        c.during(stand());
        world().StepSeconds(1.5f);
        EXPECT_EQ(ErrorShown(ads), c.error);
        EXPECT_FALSE(ads->loadingAd->activeSelf());
    }
    EXPECT_EQ(rewards, 0);
    // A show failure adds no load of its own, so three views after the start-up load make 3 and
    // not 4.
    EXPECT_EQ(stand().loadCount(), 3);  // start, after the skip, after the unknown end
}

TEST_F(RewardedAdverts, WithoutAnAdvertWithinFiveSecondsTheRequestGivesUpWithoutLoadingAgain) {
    // Set before MakeAds, because the start-up load is the one that has to stay unanswered.
    stand().controls().Hang("load");
    AdManager* ads = MakeAds();
    ads->ShowRewardedVideo(reward);
    // Both sides of the limit are tried: at 4.8 s the request is still waiting, and 4.8 + 0.4 =
    // 5.2 s is past the five seconds.
    world().StepSeconds(4.8f);
    EXPECT_EQ(ErrorShown(ads), "");
    EXPECT_TRUE(ads->loadingAd->activeSelf());
    world().StepSeconds(0.4f);
    EXPECT_EQ(ErrorShown(ads), AdManager::ERROR_NOT_READY);
    EXPECT_FALSE(ads->loadingAd->activeSelf());
    EXPECT_FALSE(ads->attemptToLoadAd.running());
    EXPECT_EQ(stand().loadCount(), 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedAdverts, ASecondRequestWhileWaitingIsRefusedAndKeepsTheFirstReward) {
    stand().controls().Hang("load");
    AdManager* ads = MakeAds();
    ads->ShowRewardedVideo(reward);
    int second = 0;
    ads->ShowRewardedVideo([&] { ++second; });
    StepFrames(2);
    EXPECT_EQ(ErrorShown(ads), AdManager::ERROR_ALREADY_LOADING);
    // The refused call left the first wait running, so once the held load is answered the advert
    // plays its one second and pays the first callback.
    stand().controls().ReleaseHeld("load");
    world().StepSeconds(1.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(RewardedAdverts, BeforeTheServiceIsInitialisedNothingIsShown) {
    stand().controls().Hang("initialize");
    AdManager* ads = MakeAds();
    ads->ShowRewardedVideo(reward);
    EXPECT_FALSE(ads->loadingAd->activeSelf());
    Step();
    EXPECT_EQ(ErrorShown(ads), AdManager::ERROR_NOT_INITIALIZED);
    // Longer than the five-second wait, so a request that had been queued instead of refused would
    // have run its course.
    world().StepSeconds(6.0f);
    EXPECT_FALSE(stand().CurrentView().has_value());
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedAdverts, ACompletionOfAnotherPlacementForgetsTheRewardAndReloads) {
    AdManager* ads = MakeAds();
    // The view runs to its end, but the service reports the completion under another placement;
    // the manager drops the callback without paying and without an error.
    stand().SetCompletionPlacement("otherPlacement");
    ads->ShowRewardedVideo(reward);
    world().StepSeconds(1.5f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->currentCallback);
    EXPECT_EQ(stand().loadCount(), 2);
    EXPECT_EQ(ErrorShown(ads), "");
}

TEST_F(RewardedAdverts, ASecondManagerRemovesItselfAndTheAgeAnswerIsASetting) {
    AdManager* first = MakeAds(USER_AGE::UNSET);
    engine::GameObject* again = engine::GameObject::Create("Ads again");
    again->SetActive(false);
    // The tracked reference turns false when the duplicate is destroyed, where a raw pointer would
    // be left dangling. It is taken while the object is inactive, before the manager can start.
    engine::Ref<AdManager> second(again->AddComponent<AdManager>());
    again->SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(stand().controls().Calls("initialize"), 1);
    first->InitialSetUserAge(false);
    EXPECT_EQ(gameSettings->userAge, USER_AGE::UNDER_18);
    first->InitialSetUserAge(true);
    EXPECT_EQ(gameSettings->userAge, USER_AGE::OVER_OR_18);
}

// Searches the tree under root and gives the first match, or null when no button's object has that
// name.
engine::Button* ButtonNamed(engine::GameObject* root, const std::string& name) {
    for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name() == name) return b;
    return nullptr;
}

TEST_F(RewardedAdverts, TheBuiltOverlayAsksTheAgeAndClosesItsErrorBox) {
    gameSettings->userAge = USER_AGE::UNSET;
    // Keeps the service uninitialised, so the request further down is refused and opens the error
    // box that Close has to shut.
    stand().controls().Hang("initialize");
    AdManager* ads = AdManagerBuilder::Build();
    EXPECT_EQ(AdManagerBuilder::Build(), ads);  // one manager, one overlay
    engine::GameObject* root = ads->gameObject();
    ASSERT_TRUE(ads->ageComplianceCanvas->activeSelf());
    ASSERT_NE(ButtonNamed(root, "No"), nullptr);
    // No stands for under 18: the press stores the answer and closes the question.
    ButtonNamed(root, "No")->Press();
    EXPECT_EQ(gameSettings->userAge, USER_AGE::UNDER_18);
    EXPECT_FALSE(ads->ageComplianceCanvas->activeSelf());

    ads->ShowRewardedVideo(reward);
    Step();
    EXPECT_EQ(ErrorShown(ads), AdManager::ERROR_NOT_INITIALIZED);
    ButtonNamed(root, "Close")->Press();
    EXPECT_FALSE(ads->errorPanel->activeSelf());
    EXPECT_FALSE(ads->loadingAd->activeSelf());
}

}  // namespace
