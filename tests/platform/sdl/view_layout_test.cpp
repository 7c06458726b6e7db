/*
 * Checks how a 540 x 960 portrait view is fitted into windows of other shapes, and how points
 * convert between the two. The view keeps its shape, fills the window in one direction and is
 * centred in the other. View coordinates are window pixels counted from the view's origin, not
 * design units.
 */
#include "platform/sdl/view_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace beatpad {
namespace {

constexpr glm::ivec2 kDesign{540, 960};

// For a 443 x 960 window the width limits: 443 * 960 / 540 = 787.6 becomes 788, and (960 - 788) /
// 2 = 86 is left above. A half pixel in the origin is dropped: (1000 - 711) / 2 = 144.5 gives 144.
struct Fit {
    const char* name;
    glm::ivec2 window;
    glm::ivec2 origin;
    glm::ivec2 size;
    friend void PrintTo(const Fit& c, std::ostream* os) { *os << c.name; }
};

class ViewLayoutFit : public ::testing::TestWithParam<Fit> {};

TEST_P(ViewLayoutFit, PlacesThePortraitView) {
    const Fit& f = GetParam();
    ViewLayout layout = ViewLayout::fit(f.window, kDesign);
    EXPECT_EQ(layout.origin, f.origin);
    EXPECT_EQ(layout.size, f.size);
}

INSTANTIATE_TEST_SUITE_P(
    ViewLayout, ViewLayoutFit,
    ::testing::Values(Fit{"Design", {540, 960}, {0, 0}, {540, 960}},
                      Fit{"DesignAspectAtAnySizeIsAllView", {270, 480}, {0, 0}, {270, 480}},
                      Fit{"TallPhoneHasBarsAboveAndBelow", {443, 960}, {0, 86}, {443, 788}},
                      Fit{"TallerPortraitHasBarsAboveAndBelow", {400, 1000}, {0, 144}, {400, 711}},
                      Fit{"SquareHasBarsLeftAndRight", {800, 800}, {175, 0}, {450, 800}},
                      Fit{"LandscapeHasBarsLeftAndRight", {1920, 1080}, {656, 0}, {608, 1080}},
                      Fit{"WideStrip", {1000, 96}, {473, 0}, {54, 96}},
                      Fit{"TallStrip", {96, 1000}, {0, 414}, {96, 171}}),
    [](const auto& info) { return info.param.name; });

TEST(ViewLayout, ViewPointsMapBackToTheWindowPointsTheyCameFrom) {
    ViewLayout layout = ViewLayout::fit({443, 960}, kDesign);
    EXPECT_EQ(layout.windowToView({10.0f, 86.0f}), glm::vec2(10.0f, 0.0f));
    EXPECT_EQ(layout.viewToWindow(layout.windowToView({221.5f, 500.0f})),
              glm::vec2(221.5f, 500.0f));
    EXPECT_FALSE(layout.contains(layout.windowToView({221.0f, 85.0f})));
    // The view covers rows 86 to 873, so 874 = 86 + 788 is already outside: the far edge doesn't
    // belong to the view.
    EXPECT_FALSE(layout.contains(layout.windowToView({221.0f, 874.0f})));
}

TEST(ViewLayout, WindowPointsMapIntoTheLetterboxedView) {
    ViewLayout layout = ViewLayout::fit({1920, 1080}, kDesign);
    EXPECT_EQ(layout.windowToView({656.0f, 0.0f}), glm::vec2(0.0f, 0.0f));
    // 960 - 656 = 304, half of the view's 608 columns. Scaled to design units it would be 270.
    EXPECT_EQ(layout.windowToView({960.0f, 540.0f}), glm::vec2(304.0f, 540.0f));
    // The last column and row inside, as 656 + 607 = 1263. The checks below take the columns just
    // beyond either side.
    EXPECT_TRUE(layout.contains(layout.windowToView({1263.0f, 1079.0f})));
    EXPECT_FALSE(layout.contains(layout.windowToView({655.0f, 540.0f})));
    EXPECT_FALSE(layout.contains(layout.windowToView({1264.0f, 540.0f})));
}

}  // namespace
}  // namespace beatpad
