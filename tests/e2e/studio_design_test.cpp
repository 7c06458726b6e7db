// A menu scene exported by the studio (studio/menu.json, a design the browser
// test sets through the page's controls), dropped into a copy of the shipped
// assets as the README says: the app covers its menu with the studio's
// transition, pixel for pixel as beatpad-transitions draws that file, which
// the browser test holds against the studio's stage.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app_run.h"

namespace beatpad::testing {
namespace {

const fs::path kStudioMenu = BEATPAD_STUDIO_MENU;

// The fields of the first Transitioner among the scene's top objects.
nlohmann::json transitionerFields(const nlohmann::json& scene) {
    for (const nlohmann::json& object : scene.at("objects")) {
        for (const nlohmann::json& component :
             object.value("components", nlohmann::json::array())) {
            if (component.at("type") == "Transitioner") {
                return component.at("fields");
            }
        }
    }
    ADD_FAILURE() << "no Transitioner";
    return {};
}

std::size_t differingPixels(const PngImage& a, const PngImage& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    if (a.pixels.size() != b.pixels.size()) {
        return a.pixels.size() + b.pixels.size();
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        differing += a.pixels[i] == b.pixels[i] ? 0 : 1;
    }
    return differing;
}

class StudioDesign : public AppTest {
  protected:
    // The shipped assets with the studio's menu in place and one fixed step a
    // frame, so that a frame of the app is a step of the tool's playback.
    void SetUp() override {
        AppTest::SetUp();
        assets = folder / "assets";
        fs::copy(kShippedAssets, assets, fs::copy_options::recursive);
        fs::copy_file(kStudioMenu, assets / "scenes/menu.json",
                      fs::copy_options::overwrite_existing);
        nlohmann::json project = nlohmann::json::parse(readFile(assets / "project.json"));
        project["fixedStep"] = 1.0 / 60.0;
        std::ofstream(assets / "project.json") << project.dump(1);
    }

    PngImage toolFrame(const fs::path& scene, double at, const std::string& name) const {
        const fs::path png = folder / name;
        const std::string command = std::string(BEATPAD_TRANSITIONS_TOOL) + " preview --scene '" +
                                    scene.string() + "' --assets '" + assets.string() + "' --at " +
                                    std::to_string(at) + " --seed 7 --size 540x960 --out '" +
                                    png.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::optional<PngImage> image = PngImage::read(png);
        if (!image) {
            ADD_FAILURE() << "no frame " << png;
            return {};
        }
        return *image;
    }
};

TEST_F(StudioDesign, TheAppCoversItsMenuWithTheTransitionTheToolDrawsFromTheExportedFile) {
    const nlohmann::json fields = transitionerFields(nlohmann::json::parse(readFile(kStudioMenu)));
    const double length = fields.at("_transitionTime").get<double>() +
                          fields.at("_transitionBlockAnimationTime").get<double>();
    // The tool's frame at 0.5 comes after this many steps from the request;
    // the key's frame makes the request, each frame after it one step.
    const int steps = 1 + static_cast<int>(std::lround(0.5 * length * 60.0));

    // The tool draws no adverts: the network fills no banner in this run.
    AppRun run = runApp("wait " + std::to_string(length + 0.5) + "\nkey g\nframes " +
                            std::to_string(steps - 1) + "\nshot mid.png\n",
                        {"--ad-fill", "100"});
    // The studio's width of 12 blocks makes a grid of 13 x 25 on the app's view.
    ASSERT_EQ(fields.at("_widthOfTransitionInBlocks"), 12);
    ASSERT_EQ(run.count("grid-built 13x25 Out"), 1u) << joined(run.finished.lines);

    const PngImage app = shot("mid.png");
    EXPECT_EQ(differingPixels(app, toolFrame(kStudioMenu, 0.5, "studio.png")), 0u);
    // The design is not the shipped one, nor a frame later of itself.
    const fs::path shippedMenu = kShippedAssets / "scenes/menu.json";
    EXPECT_GT(differingPixels(app, toolFrame(shippedMenu, 0.5, "shipped.png")), 10000u);
    EXPECT_GT(differingPixels(app, toolFrame(kStudioMenu, 0.6, "later.png")), 1000u);
}

}  // namespace
}  // namespace beatpad::testing
