// The rewarded advert through the advert service's stand-in: its delays, a reward once after a watched advert, and
// none when the advert fails, is skipped or is asked for twice at once.
#include "tests/menus/MenuWorld.hpp"

#include "platform/services/Adverts.hpp"
#include "shell/ads/AdSetting.hpp"

namespace bg::test {
namespace {

class AdvertsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The behaviour is static and outlives a test's world, so it is reset before and after
        // each test; a Failed ending set by one test can't reach the next.
        Adverts::behaviour = {};
    }
    void TearDown() override {
        Adverts::behaviour = {};
        MenuTest::TearDown();
    }
    // Makes a new object with the component on it. The static RequestRewarded needs such an object
    // to exist, as the end of the next test shows.
    AdSetting& Ads() {
        SceneObject& object = harness.GetWorld().CreateObject("adverts");
        return object.AddComponent<AdSetting>();
    }
    // Read at the moment of the call, so it follows whatever delays the behaviour holds then.
    float Whole() const { return Adverts::behaviour.loadSeconds + Adverts::behaviour.showSeconds; }
};

TEST_F(AdvertsTest, AWatchedAdvertRewardsOnceAfterItsDelays) {
    AdSetting& ads = Ads();
    harness.Step();
    int rewards = 0;
    AdSetting::RequestRewarded([&] { ++rewards; });
    EXPECT_TRUE(ads.Busy());
    // A second request while the first runs gives nothing of its own.
    AdSetting::RequestRewarded([&] { rewards += 100; });
    // Stops 0.2 s short of the end; the one second after it reaches 0.8 s past the end, so the
    // reward is pinned between the two.
    harness.StepSeconds(Whole() - 0.2f);
    EXPECT_EQ(rewards, 0) << "not before the advert has run its length";
    harness.StepSeconds(1);
    // The refused request would have added 100, so exactly 1 shows that only the first callback
    // ran.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads.Busy());
    harness.StepSeconds(Whole() * 2);
    EXPECT_EQ(rewards, 1) << "once only";
    EXPECT_EQ(harness.GetWorld().GetSystem<Adverts>().PendingCount(), 0u);
}

TEST_F(AdvertsTest, AFailedSkippedOrMissingAdvertNeverRewards) {
    struct Case {
        const char* what;
        bool available;
        Adverts::Shown ending;
    };
    // The first case keeps the ending Completed, so the missing advert alone has to withhold the
    // reward.
    const Case cases[] = {
        {"no advert to be had", false, Adverts::Shown::Completed},
        {"failed on the screen", true, Adverts::Shown::Failed},
        {"skipped", true, Adverts::Shown::Skipped},
    };
    // One component serves all the cases, so a request that stayed busy after one case would block
    // the next.
    AdSetting& ads = Ads();
    harness.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Adverts::behaviour.available = c.available;
        Adverts::behaviour.ending = c.ending;
        int rewards = 0;
        ads.ShowRewardedAd([&] { ++rewards; });
        harness.StepSeconds(Whole() + 1);
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(ads.Busy()) << "a failure ends the request";
    }
    // With no advert object the request is dropped.
    Destroy(ads.GetObject());
    harness.Step();
    int rewards = 0;
    AdSetting::RequestRewarded([&] { ++rewards; });
    harness.StepSeconds(Whole() + 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(harness.Logged("no advert object"));
}

TEST_F(AdvertsTest, ShowingWithoutALoadedAdvertFailsOnALaterFrame) {
    harness.Step();
    Adverts& adverts = harness.GetWorld().GetSystem<Adverts>();
    std::vector<Adverts::Shown> answers;
    // Goes to the service directly with nothing loaded first. The answer must wait for the next
    // frame, so a caller can finish its own work before its callback runs.
    adverts.Show("rewarded", [&](Adverts::Shown shown) { answers.push_back(shown); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    harness.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Adverts::Shown::Failed);
}

} // namespace
} // namespace bg::test
