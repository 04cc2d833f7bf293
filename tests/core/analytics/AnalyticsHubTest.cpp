/*
 * Checks how one analytics hub passes events on to five back ends, depending on the event's mask,
 * the player's sharing choice and whether a service is ready. The service clients share one
 * outbox, where a row shows which back end took an event and whether it is pending or sent.
 * Install registers the back ends and closes registration; events given to the hub earlier are
 * held for them. Firebase is the back end whose readiness and Init the tests control by hand, so
 * the order of Install, SetReady and Init is what several tests are about.
 */
#include "core/Analytics/AdsAnalytics.h"
#include "core/Analytics/Backends/AmplitudeAnalyticsManager.h"
#include "core/Analytics/Backends/AppsflyerAnalyticsManager.h"
#include "core/Analytics/Backends/ByteBrewAnalyticsManager.h"
#include "core/Analytics/Backends/FacebookAnalyticsManager.h"
#include "core/Analytics/Backends/FirebaseAnalyticsManager.h"
#include "engine/Scene/GameObject.h"
#include "services/Analytics/AnalyticsOutbox.h"
#include "tests/support/SceneFixture.h"

#include <algorithm>

using namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts;
using namespace Ostrel::Core::Platform::Analytics;
using ByteBrewBackend =
    CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts::ByteBrewAnalyticsManager;
namespace Stand = Services::Analytics;

namespace {

class AnalyticsHubTest : public SceneFixture {
protected:
    // The status goes in when the hub is built, so a test that needs another one has to derive a
    // fixture.
    explicit AnalyticsHubTest(AnalyticsStatus status = AnalyticsStatus::Enabled)
        : hub(std::make_shared<AdsAnalytics>(status)) {}

    void Install() {
        auto& root = Engine::GameObject::Create("Analytics");
        // The scene owns the component; the pointer is kept so that tests can call Init when they
        // choose.
        firebaseBackend = &root.AddChild("f").AddComponent<FirebaseAnalyticsManager>(hub, nullptr, firebase);
        root.AddChild("a").AddComponent<AppsflyerAnalyticsManager>(hub, nullptr, appsflyer);
        root.AddChild("fb").AddComponent<FacebookAnalyticsManager>(hub, nullptr, facebook);
        root.AddChild("i").AddComponent<AmplitudeAnalyticsManager>(hub, nullptr, inhouse);
        root.AddChild("b").AddComponent<ByteBrewBackend>(hub, nullptr, bytebrew);
        // Comes after the last back end, because it tells the hub that no more will register. The
        // order of the lines above is also the order of the rows that one event produces.
        hub->CloseRegistration();
        Frames(1); // Start: the social service initialises
    }

    // "backend:name:state" of every row, oldest first.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : outbox->Rows())
            rows.push_back(row.backend + ":" + row.name + ":" + Stand::StateName(row.state));
        return rows;
    }
    // Sorted, so these checks do not depend on the order of registration, and the row's state is
    // ignored.
    std::vector<std::string> Backends(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& row : outbox->Rows())
            if (row.name == name) found.push_back(row.backend);
        std::sort(found.begin(), found.end());
        return found;
    }

    // One outbox for the five clients, which gives their rows a common order. It is declared first
    // because the clients are built from it.
    std::shared_ptr<Stand::AnalyticsOutbox> outbox = std::make_shared<Stand::AnalyticsOutbox>();
    std::shared_ptr<Stand::FirebaseAnalyticsClient> firebase =
        std::make_shared<Stand::FirebaseAnalyticsClient>(outbox);
    std::shared_ptr<Stand::AppsFlyerClient> appsflyer = std::make_shared<Stand::AppsFlyerClient>(outbox);
    std::shared_ptr<Stand::FacebookClient> facebook = std::make_shared<Stand::FacebookClient>(outbox);
    std::shared_ptr<Stand::AmplitudeClient> inhouse = std::make_shared<Stand::AmplitudeClient>(outbox);
    std::shared_ptr<Stand::ByteBrewClient> bytebrew = std::make_shared<Stand::ByteBrewClient>(outbox);
    std::shared_ptr<AdsAnalytics> hub;
    FirebaseAnalyticsManager* firebaseBackend = nullptr;
};

TEST_F(AnalyticsHubTest, MasksChooseTheBackEnds) {
    firebase->SetReady(true);
    Install();
    hub->CustomEvent("all", {}, AnalyticsType::All, false);
    // 56 is 8 + 16 + 32, three bits for the three back ends expected below. Note that "all" does
    // not include Facebook, which receives only the event addressed to it.
    hub->CustomEvent("m56", {}, static_cast<AnalyticsType>(56), false);
    hub->CustomEvent("fb", {}, AnalyticsType::Facebook, false);
    EXPECT_EQ(Backends("all"), (std::vector<std::string>{"appsflyer", "bytebrew", "firebase", "inhouse"}));
    EXPECT_EQ(Backends("m56"), (std::vector<std::string>{"appsflyer", "bytebrew", "inhouse"}));
    EXPECT_EQ(Backends("fb"), (std::vector<std::string>{"facebook"}));
}

TEST_F(AnalyticsHubTest, EventsBeforeRegistrationReachTheBackEndsThatRegisterLater) {
    firebase->SetReady(true);
    // No back end exists yet, so the hub has to keep the event. "late" takes the direct way and
    // must reach the same two.
    hub->CustomEvent("early", {}, AnalyticsType::Default, false);
    Install();
    hub->CustomEvent("late", {}, AnalyticsType::Default, false);
    EXPECT_EQ(Backends("early"), (std::vector<std::string>{"bytebrew", "inhouse"}));
    EXPECT_EQ(Backends("late"), (std::vector<std::string>{"bytebrew", "inhouse"}));
}

TEST_F(AnalyticsHubTest, ANotReadyServiceHoldsItsEventsUntilReadyInOrder) {
    Install();
    // Init runs while the service is not ready, so the queue can only be sent by the later change
    // to ready.
    firebaseBackend->Init();
    hub->CustomEvent("one", {}, AnalyticsType::Firebase, false);
    hub->CustomEvent("two", {}, AnalyticsType::Firebase, false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"firebase:one:pending", "firebase:two:pending"}));
    firebase->SetReady(true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"firebase:one:sent", "firebase:two:sent"}));
    EXPECT_EQ(firebase->UserProperty("install_dttm"), "0");
}

TEST_F(AnalyticsHubTest, AServiceAlreadyReadyAtInitStillSendsItsQueue) {
    Install();
    hub->CustomEvent("queued", {}, AnalyticsType::Firebase, false);
    firebase->SetReady(true); // before Init subscribed to the change
    // Switched off by hand, so that the last check proves the back end switched it on again.
    firebase->SetAnalyticsCollectionEnabled(false);
    firebaseBackend->Init();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"firebase:queued:sent"}));
    EXPECT_TRUE(firebase->AnalyticsCollectionEnabled());
}

TEST_F(AnalyticsHubTest, DisabledDropsTheQueueAndNewEventsAndAnonymises) {
    Install();
    hub->CustomEvent("queued", {}, AnalyticsType::Firebase, false);
    // Refusal has to do two things: empty the queue that was waiting for Firebase, and switch the
    // other services to their restricted settings.
    hub->OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    hub->CustomEvent("dropped", {}, AnalyticsType::All, false);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(appsflyer->IsAnonymized());
    EXPECT_FALSE(facebook->AutoLogAppEventsEnabled());
    EXPECT_TRUE(inhouse->TrackingOptions().at("disableCity"));
    // Sharing, readiness and Init together would send anything still queued, so an empty outbox
    // afterwards proves that the events were really discarded.
    hub->OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    firebase->SetReady(true);
    firebaseBackend->Init();
    EXPECT_TRUE(Rows().empty()); // what was dropped does not come back
}

class AwaitingConsentTest : public AnalyticsHubTest {
protected:
    // The status has to be passed here, since the hub already exists by the time a test body runs.
    AwaitingConsentTest() : AnalyticsHubTest(AnalyticsStatus::Awaiting) {}
};

TEST_F(AwaitingConsentTest, EventsWaitForConsentAndGoOnceItIsGiven) {
    // Firebase is ready and initialised, so its pending row below can only be waiting for consent.
    firebase->SetReady(true);
    Install();
    firebaseBackend->Init();
    hub->CustomEvent("game_start_level", {{"attempts_count", 1}}, AnalyticsType::All, true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "firebase:game_start_level:pending", "appsflyer:game_start_level:pending",
                          "inhouse:game_start_level:pending", "bytebrew:game_start_level:pending"}));
    // Giving consent releases the held rows in place: the same four rows in the same order, with
    // no duplicates.
    hub->OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    // The in-house rows wait for the uploader; the others are handed over.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "firebase:game_start_level:sent", "appsflyer:game_start_level:sent",
                          "inhouse:game_start_level:pending", "bytebrew:game_start_level:sent"}));
}

} // namespace
