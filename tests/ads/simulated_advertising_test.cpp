/*
 * Drives the simulated advertising network through a world and checks what it draws, what it
 * traces and what it tells its listeners. NetworkFixture holds the world, a clock that moves only
 * with run, and the recorded trace and listener calls; ShownFixture goes on to a shown
 * interstitial and BannerFixture to filled placements. State such as isShowingAdvert and the trace
 * is often checked straight after a call, while the listener's record is checked only after a
 * frame has run. Time passes in frames of a sixtieth of a second, against a fill of 1 second and
 * an advert of 3.
 */
#include "ads/simulated_advertising.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_components.h"
#include "ads/advert_overlay.h"
#include "platform/camera.h"
#include "platform/input_state.h"
#include "platform/scene_data/component_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"
#include "platform/ui/button.h"
#include "platform/ui/button_system.h"
#include "platform/ui/pointer_blocker.h"
#include "platform/ui/pointer_target.h"
#include "platform/world.h"

namespace beatpad {
namespace {

using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;
const std::string kBanner = "Banner_Android";
const std::string kInterstitial = "Interstitial_Android";

class RecordingListener : public AdvertisingListener {
  public:
    Lines heard;
    std::function<void()> onReady;

    void OnPlacementReady(const std::string& id) override {
        heard.push_back("ready " + id);
        if (onReady) {
            onReady();
        }
    }
    void OnAdError(const std::string& message) override { heard.push_back("error " + message); }
    void OnAdStarted(const std::string& id) override { heard.push_back("started " + id); }
    void OnAdFinished(const std::string& id, ShowResult result) override {
        heard.push_back("finished " + id +
                        (result == ShowResult::Finished ? " finished" : " failed"));
    }
};

// A 540x960 view through an orthographic camera 9.6 units high, the
// network's real time under the test's control, and every trace line kept.
struct NetworkFixture {
    explicit NetworkFixture(bool closesItself = false) {
        world.trace().setSink([this](std::string_view line) { trace.emplace_back(line); });
        world.scenes().setSource(&scenes);
        scenes.add("One", [](World&) {});
        scenes.add("Two", [](World&) {});
        addCamera();
        SimulatedAdvertisingSettings settings;
        settings.placements = {kBanner, kInterstitial};
        settings.fillSeconds = 1.0;
        settings.advertSeconds = 3.0;
        settings.closesItself = closesItself;
        network = std::make_unique<SimulatedAdvertising>(world, settings, [this] { return now; });
        provideAdvertising(world, *network);
        network->addListener(listener);
        registerAdComponents(registry);
    }

    void addCamera() {
        auto& camera = world.createObject("Main Camera")->addComponent<Camera>();
        // Size 4.8 is half the height, so 9.6 units fill 960 pixels and one unit is 100 pixels;
        // the pixel positions expected below rest on this.
        camera.orthographicSize = 4.8f;
        camera.transform().setPosition({0.0f, 0.0f, -10.0f});
    }

    void run(double seconds) {
        // The small margin keeps rounding in the sum from adding a frame: 0.95 seconds is 57
        // steps, and t may stand a hair under 0.95 after them. The clock moves first, so the frame
        // already sees the time at its end.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) {
            now += kFrame;
            world.runFrame(kFrame);
        }
    }
    void frame() { run(kFrame); }

    // Pointer down and up at the point in two frames, as a person clicks.
    void click(glm::vec2 at) {
        // Only the input and the button system are driven here. No world frame runs and now stands
        // still, so a test that needs later effects of the click runs a frame itself.
        world.input().beginFrame();
        world.input().movePointer(at);
        world.input().pressPointer(at);
        buttons.process(world);
        world.input().beginFrame();
        world.input().releasePointer(at);
        buttons.process(world);
    }

    // The key down in one frame and up in the next.
    void tapKey(KeyCode key) {
        world.input().beginFrame();
        world.input().pressKey(key);
        buttons.process(world);
        world.input().beginFrame();
        world.input().releaseKey(key);
        buttons.process(world);
    }

    Lines traced(std::string_view event) const {
        Lines found;
        for (const std::string& line : trace) {
            // Lines read "trace: FRAME EVENT ARGS", so the text after the second space is kept:
            // "trace: 12 ad-ready X" gives "ad-ready X". The event is matched as a prefix, so
            // "banner" finds both banner-shown and banner-hidden.
            auto space = line.find(' ', line.find(' ') + 1);
            std::string rest = line.substr(space + 1);
            if (rest.rfind(event, 0) == 0) {
                found.push_back(rest);
            }
        }
        return found;
    }

    World world{
        WorldSettings{.sortingLayers = {"Default", "UI", "Top"}, .buildList = {"One", "Two"}}};
    CodeSceneSource scenes;
    double now = 0.0;
    Lines trace;
    RecordingListener listener;
    ComponentRegistry registry;
    ButtonSystem buttons{registry};
    // Declared last and so destroyed first, while the world, the clock value and the listener it
    // refers to still exist.
    std::unique_ptr<SimulatedAdvertising> network;
};

TEST(SimulatedFill, PlacementsBecomeReadyAfterTheFillDelayDuringAFrame) {
    NetworkFixture f;
    f.network->initialise("game", false);
    EXPECT_FALSE(f.network->isReady(kBanner));
    // 57 frames reach 0.95 seconds, short of the 1 second fill; the 6 below reach 1.05 and pass
    // it. The gap on both sides keeps the test clear of rounding at exactly 1 second.
    f.run(0.95);
    EXPECT_FALSE(f.network->isReady(kInterstitial));
    EXPECT_TRUE(f.listener.heard.empty());
    f.run(0.1);
    EXPECT_TRUE(f.network->isReady(kBanner));
    EXPECT_TRUE(f.network->isReady(kInterstitial));
    EXPECT_EQ(f.listener.heard, (Lines{"ready " + kBanner, "ready " + kInterstitial}));
    EXPECT_EQ(f.traced("ad-ready"), (Lines{"ad-ready " + kBanner, "ad-ready " + kInterstitial}));
}

TEST(SimulatedFill, ASecondInitialiseChangesNothing) {
    NetworkFixture f;
    f.network->initialise("game", false);
    f.run(0.5);
    f.network->initialise("other", true);
    // The total is now 1.05 seconds. Had the second call started the fill afresh at 0.5, the
    // placements would not be due until 1.5.
    f.run(0.55);
    EXPECT_TRUE(f.network->isReady(kBanner)) << "the fill is not started again";
    f.network->initialise("game", false);
    f.run(2.0);
    EXPECT_TRUE(f.network->isReady(kBanner));
    EXPECT_EQ(f.traced("ad-ready").size(), 2u) << "nothing loads twice";
}

TEST(SimulatedFill, WithoutAGameIdNothingLoadsAndTheListenerHearsWhy) {
    NetworkFixture f;
    f.network->initialise("", false);
    f.run(2.0);
    EXPECT_FALSE(f.network->isInitialised());
    EXPECT_FALSE(f.network->isReady(kBanner));
    EXPECT_EQ(f.listener.heard, (Lines{"error initialise: no game identifier"}));
}

TEST(SimulatedFill, UnknownPlacementsAreNeverReady) {
    NetworkFixture f;
    f.network->initialise("game", false);
    f.run(2.0);
    EXPECT_FALSE(f.network->isReady("Rewarded_Android"));
}

TEST(SimulatedFill, AListenerRemovedWhileBeingToldHearsNoMore) {
    NetworkFixture f;
    RecordingListener second;
    f.network->addListener(second);
    // The fixture's listener was added first and is told first, so it removes second before
    // second's turn comes for the first placement. The hook runs again for the other placement, so
    // removing a listener that is already gone must do no harm.
    f.listener.onReady = [&] { f.network->removeListener(second); };
    f.network->initialise("game", false);
    f.run(1.1);
    EXPECT_EQ(f.listener.heard.size(), 2u);
    EXPECT_TRUE(second.heard.empty());
}

TEST(SimulatedFill, AListenerThatComesLaterHearsOfWhatIsReadyAlreadyAndOnlyItDoes) {
    NetworkFixture f;
    f.network->initialise("game", false);
    f.run(1.1);
    f.listener.heard.clear();
    RecordingListener late;
    f.network->addListener(late);
    f.network->addListener(late);
    f.run(kFrame);
    EXPECT_EQ(late.heard, (Lines{"ready " + kBanner, "ready " + kInterstitial}))
        << "once each, even when added twice";
    EXPECT_TRUE(f.listener.heard.empty()) << "the others heard it when it happened";
    f.network->show(kInterstitial);
    f.run(kFrame);
    RecordingListener after;
    f.network->addListener(after);
    f.run(kFrame);
    EXPECT_EQ(after.heard, (Lines{"ready " + kBanner})) << "what is shown is not ready";
}

struct ShownFixture : NetworkFixture {
    explicit ShownFixture(bool closesItself = false) : NetworkFixture(closesItself) {
        network->initialise("game", true);
        // The 1.1 seconds pass the fill, and clearing then drops the ready calls, so tests see
        // only what show causes. The advert begins at the end of this run, which makes the run
        // times in the tests count from its start.
        run(1.1);
        listener.heard.clear();
        network->show(kInterstitial);
    }
};

TEST(SimulatedInterstitial, ShowingCoversTheViewAndIsNotReadyAnyMore) {
    ShownFixture f;
    f.frame();
    EXPECT_TRUE(f.network->isShowingAdvert());
    EXPECT_FALSE(f.network->isReady(kInterstitial));
    EXPECT_EQ(f.listener.heard, (Lines{"started " + kInterstitial}));
    EXPECT_EQ(f.traced("ad-shown"), (Lines{"ad-shown " + kInterstitial}));
    SceneObject* advert = f.network->overlay().advert();
    ASSERT_NE(advert, nullptr);
    EXPECT_TRUE(advert->activeInHierarchy());
    // Two pixels in from the top left and bottom right corners, and the centre: a sprite that
    // missed an edge would leave the pointer another target or none there.
    for (glm::vec2 corner : {glm::vec2{2, 2}, glm::vec2{538, 958}, glm::vec2{270, 480}}) {
        EXPECT_EQ(pointerTarget(f.world, corner), advert->getComponent<SpriteRenderer>())
            << corner.x << "," << corner.y;
    }
}

TEST(SimulatedInterstitial, DrawsAboveAScreenTransitionsBlocks) {
    ShownFixture f;
    auto& block = f.world.createObject("Block")->addComponent<SpriteRenderer>();
    // The block is larger than the 5.4 by 9.6 unit view and sits on the last sorting layer the
    // world lists, so only an advert ranked above it can be the target at the centre.
    block.plainSize = {20.0f, 20.0f};
    block.setSortingLayerName("Top");
    block.sortingOrder = 32767;
    // Catching the pointer, it competes with the advert for topmost.
    block.object().addComponent<PointerBlocker>();
    f.frame();
    EXPECT_EQ(pointerTarget(f.world, {270, 480}),
              f.network->overlay().advert()->getComponent<SpriteRenderer>());
}

TEST(SimulatedInterstitial, IsLabelledAsATestAdvertInTestMode) {
    ShownFixture f;
    bool labelled = false;
    f.world.forEachObject([&](SceneObject& o) {
        if (auto* label = o.getComponent<TextLabel>();
            label != nullptr && o.activeInHierarchy() && label->text == "Test Advert") {
            labelled = true;
        }
    });
    EXPECT_TRUE(labelled);
}

TEST(SimulatedInterstitial, BlocksClicksOnTheSceneBeneath) {
    ShownFixture f;
    auto& sceneButton = f.world.createObject("Pad")->addComponent<SpriteRenderer>();
    sceneButton.plainSize = {3.0f, 3.0f};
    sceneButton.object().addComponent<Button>();
    f.frame();
    EXPECT_EQ(buttonUnderPointer(f.world, {270, 480}), nullptr);
    // With the frame above this makes 181 frames, one past the 3 second length, so the close
    // button is there to be clicked.
    f.run(3.0);
    f.click(
        *viewPointOf(f.world, *f.network->overlay().closeButton()->getComponent<SpriteRenderer>()));
    f.frame();
    EXPECT_EQ(buttonUnderPointer(f.world, {270, 480}), sceneButton.object().getComponent<Button>());
}

TEST(SimulatedInterstitial, TheCloseButtonAppearsAfterTheAdvertsLengthAndEndsIt) {
    ShownFixture f;
    f.run(2.9);
    EXPECT_FALSE(f.network->overlay().closeButton()->activeInHierarchy());
    f.network->closeAdvert();
    EXPECT_TRUE(f.network->isShowingAdvert()) << "nothing closes before the length has run";
    f.run(0.2);
    SceneObject* close = f.network->overlay().closeButton();
    ASSERT_TRUE(close->activeInHierarchy());
    auto at = viewPointOf(f.world, *close->getComponent<SpriteRenderer>());
    ASSERT_TRUE(at.has_value());
    EXPECT_GT(at->y, 700.0f) << "at the bottom of the view";

    f.click(*at);
    // The click ran no world frame, so the advert ends within the button's own handling; the frame
    // below comes before the listener's record is read.
    EXPECT_FALSE(f.network->isShowingAdvert());
    EXPECT_FALSE(f.network->overlay().advert()->activeInHierarchy());
    EXPECT_EQ(f.traced("ad-finished"), (Lines{"ad-finished " + kInterstitial}));
    f.frame();
    EXPECT_EQ(f.listener.heard,
              (Lines{"started " + kInterstitial, "finished " + kInterstitial + " finished"}));
}

TEST(SimulatedInterstitial, TheBackKeyEndsItOnceTheCloseButtonShows) {
    ShownFixture f;
    f.run(2.9);
    f.tapKey(KeyCode::Escape);
    EXPECT_TRUE(f.network->isShowingAdvert()) << "not before the close button shows";
    f.run(0.2);
    f.tapKey(KeyCode::Escape);
    EXPECT_FALSE(f.network->isShowingAdvert());
    EXPECT_EQ(f.traced("ad-finished"), (Lines{"ad-finished " + kInterstitial}));
}

TEST(SimulatedInterstitial, WithoutAWindowItClosesItselfAfterItsLength) {
    // closesItself is on: no click or key follows, and the advert has to end between 2.9 and 3.1
    // seconds.
    ShownFixture f(true);
    f.run(2.9);
    EXPECT_TRUE(f.network->isShowingAdvert());
    f.run(0.2);
    EXPECT_FALSE(f.network->isShowingAdvert());
    EXPECT_EQ(f.traced("ad-finished"), (Lines{"ad-finished " + kInterstitial}));
}

TEST(SimulatedInterstitial, TheNextOneIsReadyAFillDelayAfterTheLastClosed) {
    ShownFixture f(true);
    f.run(3.05);
    ASSERT_FALSE(f.network->isShowingAdvert());
    // The advert closed at about 3 seconds and the new fill counts from there, so it is due near
    // 4: 3.95 is still too early and 4.15 is past it.
    f.run(0.9);
    EXPECT_FALSE(f.network->isReady(kInterstitial));
    f.run(0.2);
    EXPECT_TRUE(f.network->isReady(kInterstitial));
    EXPECT_EQ(f.traced("ad-ready").back(), "ad-ready " + kInterstitial);
}

TEST(SimulatedInterstitial, ShowingWhatIsNotReadyFailsWithoutDrawing) {
    NetworkFixture f;
    f.network->initialise("game", false);
    // No frame has run since initialise, so the fill is still open. A refused show reports twice,
    // first the error and then a failed finish, so a caller that waits for the finish still gets
    // one.
    f.network->show(kInterstitial);
    f.frame();
    EXPECT_FALSE(f.network->isShowingAdvert());
    EXPECT_TRUE(f.traced("ad-shown").empty());
    EXPECT_EQ(f.listener.heard, (Lines{"error show: " + kInterstitial + " is not ready",
                                       "finished " + kInterstitial + " failed"}));
}

TEST(SimulatedInterstitial, StaysShownAcrossASceneLoad) {
    ShownFixture f;
    f.world.scenes().load(1);
    f.frame();
    // Scene Two builds no camera of its own, so the test adds one after the frame that follows the
    // load; the overlay has to work with this new camera.
    f.addCamera();
    f.frame();
    EXPECT_TRUE(f.network->overlay().advert()->activeInHierarchy());
    EXPECT_NE(pointerTarget(f.world, {270, 480}), nullptr);
}

struct BannerFixture : NetworkFixture {
    BannerFixture() {
        network->initialise("game", false);
        run(1.1);
        network->setBannerPosition(BannerPosition::BottomCenter);
    }
    SceneObject& banner() { return *network->overlay().banner(); }
    std::optional<glm::vec2> bannerCentre() {
        return viewPointOf(world, *banner().getComponent<SpriteRenderer>());
    }
};

TEST(SimulatedBanner, ShowsAsABarAtTheBottomCentre) {
    BannerFixture f;
    f.network->showBanner(kBanner);
    f.frame();
    EXPECT_TRUE(f.banner().activeInHierarchy());
    auto centre = f.bannerCentre();
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 270.0f, 0.5f);
    // Less than 100 pixels, or one unit, above the bottom edge at 960.
    EXPECT_GT(centre->y, 960.0f - 100.0f);
    EXPECT_EQ(f.traced("banner-shown"), (Lines{"banner-shown " + kBanner}));
}

TEST(SimulatedBanner, HiddenAndShownAgainWithoutReloading) {
    BannerFixture f;
    f.network->showBanner(kBanner);
    // False hides the banner but keeps its content, so it can be shown again without a fill; true,
    // used in a test below, discards it.
    f.network->hideBanner(false);
    EXPECT_FALSE(f.banner().activeInHierarchy());
    EXPECT_TRUE(f.network->isReady(kBanner));
    f.network->showBanner(kBanner);
    EXPECT_TRUE(f.banner().activeInHierarchy());
    EXPECT_EQ(f.traced("banner"),
              (Lines{"banner-shown " + kBanner, "banner-hidden", "banner-shown " + kBanner}));
}

TEST(SimulatedBanner, HidingWhatIsNotShownTracesNothing) {
    BannerFixture f;
    f.network->hideBanner(false);
    EXPECT_TRUE(f.traced("banner").empty());
}

TEST(SimulatedBanner, DestroyedItIsFetchedAgain) {
    BannerFixture f;
    f.network->showBanner(kBanner);
    f.network->hideBanner(true);
    EXPECT_FALSE(f.network->isReady(kBanner));
    // This call is refused because the content is gone; the 1.1 seconds then cover the new 1
    // second fill without another request.
    f.network->showBanner(kBanner);
    EXPECT_FALSE(f.banner().activeInHierarchy());
    f.run(1.1);
    EXPECT_TRUE(f.network->isReady(kBanner));
}

TEST(SimulatedBanner, NotReadyIsAnErrorAndShowsNothing) {
    NetworkFixture f;
    f.network->showBanner(kBanner);
    f.frame();
    EXPECT_FALSE(f.network->overlay().banner()->activeInHierarchy());
    EXPECT_EQ(f.listener.heard, (Lines{"error banner: " + kBanner + " is not ready"}));
}

TEST(SimulatedBanner, StaysAcrossSceneLoads) {
    BannerFixture f;
    f.network->showBanner(kBanner);
    f.world.scenes().load(1);
    f.frame();
    f.addCamera();
    f.frame();
    EXPECT_TRUE(f.banner().activeInHierarchy());
    EXPECT_TRUE(f.bannerCentre().has_value());
}

TEST(SimulatedOverlay, FollowsAMovedCamera) {
    BannerFixture f;
    f.network->showBanner(kBanner);
    // At 100 pixels a unit, a banner left behind would be 3000 pixels off in x, so the half pixel
    // tolerance holds only if the overlay moved with the camera.
    f.world.mainCamera()->transform().setPosition({30.0f, -12.0f, -10.0f});
    f.frame();
    auto centre = f.bannerCentre();
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 270.0f, 0.5f);
}

}  // namespace
}  // namespace beatpad
