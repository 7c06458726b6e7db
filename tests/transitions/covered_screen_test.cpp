// The shipped program with a scene of its own: while the screen is covered a
// shot shows the block colour only, and after the uncovering the frame is the
// one from before the covering.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "support/png_image.h"
#include "support/temporary_directory.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::PngImage;
using testing::Rgb;

json sprite(const char* name, json position, json size, json colour) {
    return {{"name", name},
            {"position", std::move(position)},
            {"components",
             {{{"type", "SpriteRenderer"},
               {"fields", {{"plainSize", std::move(size)}, {"colour", std::move(colour)}}}}}}};
}

// How the blocks grow: their scale curve (reaching 1, the block's size, at
// the end), their alpha curve and how long a block takes.
struct Look {
    json scale;
    json alpha;
    float blockSeconds;
};

// The blocks grow and fade in evenly and fast.
const Look kQuickLook{{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, 0.25f};
// Opaque from the start, most of the way at once, then the last tenth over
// half the block's time: every step of the end grows a block by far less than
// a pixel, and nothing else changes.
const Look kSlowLook{{{0, 0}, {0.5, 0.9}, {1, 1}}, {{0, 1}, {1, 1}}, 3.0f};

// Blue background, red and green sprites reaching into every corner of a
// view of that aspect, a controller covering with plain yellow blocks of that
// look, and the debug keys G and H.
json coveredScene(bool orthographic, float aspect, const Look& look) {
    json camera = {{"orthographic", orthographic},
                   {"orthographicSize", 5},
                   {"fieldOfView", 60},
                   {"nearClipPlane", 0.3},
                   {"backgroundColour", {0, 0, 1, 1}}};
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"fields", camera}}}}});
    objects.push_back(sprite("Middle", {0, 0, 0}, {4, 4}, {1, 0, 0, 1}));
    for (int x : {-1, 1}) {
        for (int y : {-1, 1}) {
            objects.push_back(
                sprite("Corner", {5.0f * aspect * x, 5 * y, 0}, {2, 2}, {0, 1, 0, 1}));
        }
    }
    objects.push_back({{"name", "Transitioner"},
                       {"components",
                        {{{"type", "Transitioner"},
                          {"fields",
                           {{"_transitionTime", 0.25},
                            {"_transitionBlockAnimationTime", look.blockSeconds},
                            {"_transitionBlockPrefab", "Block"},
                            {"_transitionOrderPrefab", "Order"},
                            {"_transitionBlockColor", {1, 1, 0, 1}}}}}}}});
    objects.push_back({{"name", "Debug Keys"}, {"components", {{{"type", "YourGameLogic"}}}}});
    json templates = json::array();
    templates.push_back({{"name", "Block"},
                         {"components",
                          {{{"type", "SpriteRenderer"}},
                           {{"type", "TransitionBlock"},
                            {"fields",
                             {{"_xScaleOverTime", look.scale},
                              {"_yScaleOverTime", look.scale},
                              {"_alphaOverTime", look.alpha}}}}}}});
    templates.push_back(
        {{"name", "Order"}, {"components", {{{"type", "TransitionOrderAllAtOnce"}}}}});
    return {{"objects", objects}, {"templates", templates}};
}

struct Case {
    const char* name;
    int width;
    int height;
    bool orthographic;
    Look look = kQuickLook;
};

class CoveredScreen : public ::testing::TestWithParam<Case> {
  protected:
    const fs::path& folder() const { return folder_.path(); }

    // Runs the program on the scene; returns what it printed.
    std::string run() {
        const Case& c = GetParam();
        const fs::path& root = folder();
        fs::create_directories(root / "assets" / "scenes");
        fs::create_directories(root / "out");
        json project = {{"window", {{"width", c.width}, {"height", c.height}}},
                        {"fixedStep", 0.02},
                        {"sortingLayers", {"Default", "UI", "Transition"}},
                        {"buildList", {{{"name", "Covered"}, {"file", "scenes/covered.json"}}}}};
        std::ofstream(root / "assets" / "project.json") << project.dump(1);
        std::ofstream(root / "assets" / "scenes" / "covered.json")
            << coveredScene(c.orthographic, static_cast<float>(c.width) / c.height, c.look).dump(1);
        // Long enough for the first uncovering, the covering or the last
        // uncovering and half a second more.
        const std::string wait = "wait " + std::to_string(c.look.blockSeconds + 0.75f) + "\n";
        std::ofstream(root / "script.txt") << wait + "shot before.png\nkey g\n" + wait +
                                                  "shot covered.png\nkey h\n" + wait +
                                                  "shot after.png\n";
        const std::string command =
            std::string("'") + BEATPAD_PROGRAM + "' --headless --trace --seed 1 --assets '" +
            (root / "assets").string() + "' --prefs '" + (root / "prefs.json").string() +
            "' --out '" + (root / "out").string() + "' --script '" +
            (root / "script.txt").string() + "' > '" + (root / "printed.txt").string() + "' 2>&1";
        status = std::system(command.c_str());
        std::stringstream printed;
        printed << std::ifstream(root / "printed.txt").rdbuf();
        return printed.str();
    }

    int status = -1;

  private:
    testing::TemporaryDirectory folder_;
};

TEST_P(CoveredScreen, ShowsOnlyBlocksAndThenTheSceneAsBefore) {
    const std::string printed = run();
    ASSERT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("grid-built 9x"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" Out\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("grid-destroyed"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("error:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("warning:"), std::string::npos) << printed;

    const std::optional<PngImage> before = PngImage::read(folder() / "out" / "before.png");
    const std::optional<PngImage> covered = PngImage::read(folder() / "out" / "covered.png");
    const std::optional<PngImage> after = PngImage::read(folder() / "out" / "after.png");
    ASSERT_TRUE(before && covered && after) << printed;
    ASSERT_EQ(before->width, GetParam().width);
    ASSERT_EQ(before->height, GetParam().height);
    ASSERT_EQ(covered->pixels.size(), before->pixels.size());

    const Rgb block{255, 255, 0};
    std::size_t other = 0;
    for (const Rgb& pixel : covered->pixels) {
        other += pixel == block ? 0 : 1;
    }
    EXPECT_EQ(other, 0u) << "pixels of the scene while covered";
    EXPECT_TRUE(after->pixels == before->pixels) << "the uncovered frame differs from the first";
    EXPECT_FALSE(before->pixels == covered->pixels);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CoveredScreen,
                         ::testing::Values(Case{"portrait_orthographic", 540, 960, true},
                                           Case{"landscape_orthographic", 960, 540, true},
                                           Case{"portrait_perspective", 540, 960, false},
                                           Case{"landscape_perspective", 960, 540, false},
                                           Case{"slow_look_design", 540, 960, true, kSlowLook},
                                           Case{"slow_look_fitted", 443, 788, true, kSlowLook},
                                           Case{"slow_look_odd", 541, 963, false, kSlowLook},
                                           Case{"slow_look_small", 181, 321, true, kSlowLook}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
