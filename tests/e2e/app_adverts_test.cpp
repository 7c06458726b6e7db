#include <gtest/gtest.h>

#include "app_run.h"

namespace beatpad::testing {
namespace {

// Pad presses on two pads in two rooms, with a visit to the Menu between;
// the choosers' own requests make the pad counter's requests the third and
// the fourth.
std::string padsInTwoRooms(int pressesInSecondRoom) {
    return "wait 1.2\n"
           "click Choose 1\n"  // request 1 arms
           "wait 1.5\n" +
           times(10, "click Pad Left") + times(5, "click Pad Up") +
           "click Menu Button\n"
           "wait 0.6\n"
           "click Choose 2\n"  // request 2 shows an advert
           "wait 4.5\n" +
           times(pressesInSecondRoom / 2, "click Pad Right") +
           times(pressesInSecondRoom - pressesInSecondRoom / 2, "click Pad Down");
}

// Pad presses (two clips each) printed before the nth time the line is.
int padPressesBefore(const AppRun& run, const std::string& line, int nth) {
    int clips = 0;
    for (const std::string& l : run.finished.lines) {
        if (l == line && --nth == 0) {
            break;
        }
        clips += l.find(" clip Pad ") != std::string::npos ? 1 : 0;
    }
    return clips / 2;
}

class Interstitials : public AppTest {};

TEST_F(Interstitials, TheThirtiethPressAcrossPadsAndRoomsRequestsOne) {
    AppRun run = runApp(padsInTwoRooms(15));
    EXPECT_EQ(run.eventNames("scene-loaded"),
              (Lines{"scene-loaded 0 Menu", "scene-loaded 1 Pads 1", "scene-loaded 0 Menu",
                     "scene-loaded 2 Pads 2"}));
    EXPECT_EQ(run.count("clip Pad"), 60u) << "every press plays its clip twice";
    EXPECT_EQ(run.logged("info: AAA"), 1u) << "only the second chooser's request showed one";
    EXPECT_EQ(run.eventNames("ad-shown"), Lines{"ad-shown Interstitial_Android"});
    EXPECT_EQ(storedPreferences()["ADS"], 0) << "the 30th press reset the counter";
    EXPECT_EQ(storedPreferences()["ShowAD"], 1) << "and its request armed the next";
}

TEST_F(Interstitials, EverySecondRequestShowsOneWhenReady) {
    AppRun run = runApp(padsInTwoRooms(45));
    ASSERT_EQ(run.logged("info: AAA"), 2u);
    EXPECT_EQ(run.count("ad-shown Interstitial_Android"), 2u);
    EXPECT_EQ(run.count("ad-finished Interstitial_Android"), 1u)
        << "the run ends during the second";
    // The 60th press requests its advert before it plays its own clips.
    EXPECT_EQ(padPressesBefore(run, "info: AAA", 2), 59);
    EXPECT_EQ(storedPreferences()["ShowAD"], 0);
}

TEST_F(Interstitials, AnAdvertThatIsNotReadyIsSkippedSilently) {
    AppRun run = runApp(
        "wait 1.2\nclick Choose 1\nwait 1.5\nclick Menu Button\nwait 0.6\nclick Choose 2\n"
        "wait 1.5\n",
        {"--ad-fill", "100"});
    EXPECT_EQ(run.eventNames("scene-loaded").back(), "scene-loaded 2 Pads 2");
    EXPECT_EQ(run.logged("info: AAA"), 0u);
    EXPECT_EQ(run.count("ad-"), 0u);
    EXPECT_EQ(storedPreferences()["ShowAD"], 0) << "the turn is used up";
}

TEST_F(Interstitials, TheBannerShowsOnceTheNetworkHasFilledIt) {
    AppRun run = runApp("wait 2\nshot banner.png\n", {"--ad-fill", "1.5"});
    ASSERT_EQ(run.eventNames("banner-shown"), Lines{"banner-shown Banner_Android"});
    EXPECT_NEAR(run.events("banner-shown")[0].frame, 90, 2);
    PngImage image = shot("banner.png");
    Rgb centre = image.at(270, 912);
    EXPECT_FALSE(centre == image.at(270, 700)) << "a bar at the bottom centre";
}

TEST_F(Interstitials, TheBannerFilledWhileNoSceneListensShowsInTheNextSceneThatDoes) {
    // The demo has no AD: the network fills while it shows.
    AppRun run = runApp("wait 0.55\nkey t\nwait 3\nkey t\nwait 1\n", {"--ad-fill", "2"});
    ASSERT_EQ(run.eventNames("scene-loaded"),
              (Lines{"scene-loaded 0 Menu", "scene-loaded 4 Transition Block Demo",
                     "scene-loaded 0 Menu"}));
    ASSERT_EQ(run.count("ad-ready Banner_Android"), 1u);
    EXPECT_LT(run.events("ad-ready Banner_Android")[0].frame,
              run.events("scene-loaded 0 Menu")[1].frame);
    EXPECT_EQ(run.eventNames("banner-shown"), Lines{"banner-shown Banner_Android"});
}

}  // namespace
}  // namespace beatpad::testing
