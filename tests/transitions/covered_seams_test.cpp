// Every pixel of a covered view is a block's, whatever the view's size and
// the number of blocks across: neighbouring blocks leave no seam between them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/keyframed_curve.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/transition_block.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

struct ViewSize {
    const char* name;
    int width;
    int height;
    // GoogleTest finds this overload by argument-dependent lookup and prints the view's name in a
    // failure instead of the bytes of the struct.
    friend void PrintTo(const ViewSize& s, std::ostream* os) { *os << s.name; }
};

// The number of pixels of the view that are not the block colour once the
// screen is covered with `width` blocks across.
std::size_t uncoveredPixels(SdlVideo& video, SdlRenderer& renderer, glm::ivec2 size, int width) {
    WorldSettings settings;
    settings.sortingLayers = {"Default", "Transition"};
    settings.screenWidth = size.x;
    settings.screenHeight = size.y;
    World world(settings);
    SceneObject& eye = *world.createObject("Main Camera");
    eye.transform().setPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = eye.addComponent<Camera>();
    camera.orthographicSize = 4.8f;
    camera.backgroundColour = {0.0f, 0.0f, 1.0f, 1.0f};

    SceneObject& templates = *world.createObject("Templates");
    templates.setActive(false);
    SceneObject& block = *world.createObject("Block", &templates.transform());
    block.addComponent<SpriteRenderer>();
    auto& animation = block.addComponent<TransitionBlock>();
    // Each curve has a single key, so scale and alpha are meant to stay at one, and offset and
    // rotation at zero, for the whole animation. A pixel of another colour then points to the
    // block layout, not to a block that is still growing, fading or turning.
    const KeyframedCurve one({{0.0f, 1.0f, 0.0f, 0.0f}});
    const KeyframedCurve zero({{0.0f, 0.0f, 0.0f, 0.0f}});
    animation._xScaleOverTime = one;
    animation._yScaleOverTime = one;
    animation._alphaOverTime = one;
    animation._xPositionOverTime = zero;
    animation._yPositionOverTime = zero;
    animation._rotationOverTime = zero;
    SceneObject& order = *world.createObject("Order", &templates.transform());
    order.addComponent<TransitionOrderAllAtOnce>();

    Transitioner& transitioner = world.createObject("Transitioner")->addComponent<Transitioner>();
    transitioner._transitionCamera = &camera;
    transitioner._transitionBlockPrefab = &block;
    transitioner._transitionOrderPrefab = &order;
    // Opaque yellow differs from the camera's blue background in all three channels, so a gap or a
    // blended edge changes the pixel that is read back.
    transitioner._transitionBlockColor = {1.0f, 1.0f, 0.0f, 1.0f};
    transitioner._widthOfTransitionInBlocks = width;
    transitioner._transitionTime = 0.1f;
    transitioner._transitionBlockAnimationTime = 0.1f;
    transitioner.TransitionOutWithoutChangingScene();
    // Thirty frames of 1/60 s make 0.5 s, well beyond the 0.1 s transition time and the 0.1 s
    // block animation time even when added together (0.2 s), so the picture is taken after the
    // covering has ended.
    for (int frame = 0; frame < 30; ++frame) {
        world.runFrame(1.0 / 60.0);
    }

    renderer.draw(world);
    // Rows are packed without padding, which the pitch of size.x * 3 below must match. The cast
    // comes first so that the product is computed as std::size_t; 1080 x 1920 takes 6,220,800
    // bytes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size.x) * size.y * 3);
    EXPECT_EQ(SDL_RenderReadPixels(video.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                                   size.x * 3),
              0)
        << SDL_GetError();
    std::size_t uncovered = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        // Only an exact 255, 255, 0 counts as covered. A half-blended edge such as 128, 128, 127
        // adds one just as a bare blue pixel does.
        uncovered += rgb[i] == 255 && rgb[i + 1] == 255 && rgb[i + 2] == 0 ? 0 : 1;
    }
    return uncovered;
}

class CoveredSeams : public ::testing::TestWithParam<ViewSize> {};

TEST_P(CoveredSeams, EveryPixelIsABlocksAtEveryWidthFromOneToSixty) {
    const ViewSize& view = GetParam();
    // Each of these objects builds on the ones before it. Locals are destroyed in reverse order,
    // so the renderer and textures go before the video, and the video before the system.
    SdlSystem system(true);
    SdlVideo video(VideoSettings{{view.width, view.height}, "seams", true});
    SdlTextures textures(video.renderer());
    SdlRenderer renderer(video, textures);
    // The window and renderer are shared by all sixty widths, while each call builds its own
    // World, so no blocks carry over from one width to the next.
    for (int width = 1; width <= 60; ++width) {
        EXPECT_EQ(uncoveredPixels(video, renderer, {view.width, view.height}, width), 0u)
            << width << " blocks across";
    }
}

// 541, 443 and 181 are prime, so no block count from 2 to 60 divides those widths evenly and block
// edges fall between whole pixels. The lambda supplies the test name suffix, which has to be
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Views, CoveredSeams,
    ::testing::Values(ViewSize{"Design", 540, 960}, ViewSize{"OddSizes", 541, 963},
                      ViewSize{"TallPhoneFitted", 443, 788}, ViewSize{"TallPhoneWhole", 443, 960},
                      ViewSize{"LandscapeFitted", 338, 600}, ViewSize{"LandscapeWhole", 1000, 600},
                      ViewSize{"Small", 181, 321}, ViewSize{"Large", 1080, 1920}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
