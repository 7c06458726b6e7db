/*
 * Checks how the AD component talks to the advertising service and to the stored ShowAD value. A
 * fake service records each call as a line of text, so a test compares whole call lists, order
 * included. AdFixture wires the fake, the settings and an in-memory preferences store into a world
 * with one AD object. Tests about later behaviour call start() first, which runs one frame and
 * discards the calls made by start-up.
 */
#include "ads/ad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/advertising_settings.h"
#include "platform/memory_preferences_store.h"
#include "platform/world.h"
#include "support/captured_log.h"
#include "support/fake_advertising.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::FakeAdvertising;
using Calls = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

struct AdFixture {
    explicit AdFixture(MemoryPreferencesStore::Values stored = {}) : preferences(stored) {
        provideAdvertising(world, service);
        provideAdvertisingSettings(world, settings);
        world.setPreferences(preferences);
        ad = &world.createObject("GameManager")->addComponent<AD>();
    }

    void start() {
        world.runFrame(kFrame);
        service.calls.clear();
    }

    // Tells a missing key from a stored 0, which getInt with its default of 0 would report alike.
    std::optional<int> stored() const {
        if (!preferences.hasKey("ShowAD")) {
            return std::nullopt;
        }
        return preferences.getInt("ShowAD", 0);
    }

    FakeAdvertising service;
    AdvertisingSettings settings{.gameId = "project-game", .placements = {}};
    MemoryPreferencesStore preferences;
    // Declared after the service, settings and preferences it is given, so it is destroyed before
    // them.
    World world;
    AD* ad = nullptr;
};

TEST(AdStart, RegistersAsListenerBeforeInitialisingWithTheGameIdAndTestFlag) {
    AdFixture f;
    // Set before the first frame, because that frame is when the component initialises the
    // service.
    f.ad->IsTest = true;
    f.world.runFrame(kFrame);
    EXPECT_EQ(f.service.calls, (Calls{"addListener", "initialise project-game test"}));
    ASSERT_EQ(f.service.listeners.size(), 1u);
    EXPECT_EQ(f.service.listeners[0], f.ad);
}

TEST(AdStart, TakesTheGameIdOfItsOwnWorld) {
    AdFixture f;
    // Both worlds share one fake service, but only this one runs a frame, so the calls come from
    // its component alone. It has no settings of its own, and the fixture's project-game must not
    // appear.
    World other;
    provideAdvertising(other, f.service);
    other.createObject("GameManager")->addComponent<AD>();
    other.runFrame(kFrame);
    EXPECT_EQ(f.service.calls, (Calls{"addListener", "initialise  live"}));
}

TEST(AdLifecycle, DestroyingTheObjectUnregistersTheListener) {
    AdFixture f;
    f.start();
    f.world.destroy(&f.ad->object());
    // Destruction is carried out by the next frame, not by the destroy call. The AD pointer is not
    // used after this.
    f.world.runFrame(kFrame);
    EXPECT_EQ(f.service.calls, (Calls{"removeListener"}));
    EXPECT_TRUE(f.service.listeners.empty());
}

struct InterstitialCase {
    const char* name;
    std::optional<int> stored;
    bool ready;
    std::optional<int> storedAfter;
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InterstitialCase. Failures then print the case's name instead of its bytes.
void PrintTo(const InterstitialCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowInterstitial : public ::testing::TestWithParam<InterstitialCase> {};

// A stored 0 or a missing key becomes 1 and shows nothing. A stored 1 becomes 0 and shows the ad
// if it is ready. Other values stay as they are and show nothing.
TEST_P(ShowInterstitial, AlternatesArmingAndFiring) {
    const InterstitialCase& c = GetParam();
    MemoryPreferencesStore::Values stored;
    // An empty optional leaves the key out altogether, as on a fresh install.
    if (c.stored) {
        stored["ShowAD"] = *c.stored;
    }
    AdFixture f(stored);
    f.start();
    if (c.ready) {
        f.service.ready.insert("Interstitial_Android");
    }
    CapturedLog log;

    f.ad->ShowInterstitialAd();

    EXPECT_EQ(f.stored(), c.storedAfter);
    // The field keeps the value read at the start of the request, not the one written back: with 1
    // stored it is 1 while the store already holds 0.
    EXPECT_EQ(f.ad->ad, c.stored.value_or(0));
    EXPECT_EQ(f.service.shows(), c.shown ? Calls{"show Interstitial_Android"} : Calls{});
    EXPECT_EQ(log.printed(), c.shown ? Calls{"info: AAA"} : Calls{});
    EXPECT_EQ(f.preferences.saveCount(), 0) << "the store is saved by others";
}

// The fourth case shows that a turn is spent even without a ready ad: 1 falls to 0, so the next
// request only arms again. Case names become part of the test names and must be unique, without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowInterstitial,
    ::testing::Values(InterstitialCase{"FreshInstallArms", std::nullopt, true, 1, false},
                      InterstitialCase{"ZeroArms", 0, true, 1, false},
                      InterstitialCase{"OneFiresWhenReady", 1, true, 0, true},
                      InterstitialCase{"OneUsesUpItsTurnWhenNotReady", 1, false, 0, false},
                      InterstitialCase{"TwoIsLeftAlone", 2, true, 2, false},
                      InterstitialCase{"NegativeIsLeftAlone", -1, true, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowInterstitialSequence, FreshInstallShowsOnTheSecondRequestOnly) {
    AdFixture f;
    f.start();
    f.service.ready.insert("Interstitial_Android");
    std::vector<bool> shown;
    for (int request = 0; request < 4; ++request) {
        std::size_t before = f.service.shows().size();
        f.ad->ShowInterstitialAd();
        // Comparing the count before and after ties each show to its own request. Requests one and
        // three move the store from 0 to 1, two and four from 1 back to 0.
        shown.push_back(f.service.shows().size() > before);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

TEST(ShowInterstitialSequence, AnArmedTurnCarriesOverToTheNextRunOnceSaved) {
    MemoryPreferencesStore::Values persisted;
    {
        AdFixture first;
        first.start();
        first.ad->ShowInterstitialAd();
        // ShowInterstitialAd does not save, so without this call the armed 1 would be missing from
        // the persisted values handed to the second fixture.
        first.preferences.save();
        persisted = first.preferences.persistedValues();
    }
    AdFixture second(persisted);
    second.start();
    second.service.ready.insert("Interstitial_Android");
    second.ad->ShowInterstitialAd();
    EXPECT_EQ(second.service.shows(), (Calls{"show Interstitial_Android"}));
}

TEST(AdNotifications, BannerReadyPlacesThenShowsTheBannerEveryTime) {
    AdFixture f;
    f.start();
    f.ad->OnPlacementReady("Banner_Android");
    // The repeat proves that there is no once-only guard: each notification positions the banner
    // again before showing it.
    f.ad->OnPlacementReady("Banner_Android");
    EXPECT_EQ(f.service.calls, (Calls{"position bottom centre", "showBanner Banner_Android",
                                      "position bottom centre", "showBanner Banner_Android"}));
}

TEST(AdNotifications, OtherPlacementsAndTheRestChangeNothing) {
    AdFixture f;
    f.start();
    f.ad->OnPlacementReady("Interstitial_Android");
    // Differs from the banner's id only in case, so the match has to be case-sensitive.
    f.ad->OnPlacementReady("banner_android");
    f.ad->OnAdError("no fill");
    f.ad->OnAdStarted("Interstitial_Android");
    f.ad->OnAdFinished("Interstitial_Android", ShowResult::Finished);
    EXPECT_TRUE(f.service.calls.empty());
}

TEST(AdNotifications, HideBannerHidesWithoutDestroying) {
    AdFixture f;
    f.start();
    f.ad->HideBanner();
    EXPECT_EQ(f.service.calls, (Calls{"hideBanner keep"}));
}

}  // namespace
}  // namespace beatpad
