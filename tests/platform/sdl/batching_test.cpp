/*
 * Checks how many geometry calls the renderer needs for a frame and that leaving out invisible
 * sprites does not alter the picture. Quads go into a headless view with rising sorting orders, a
 * draw turns them into calls, and the renderer's count for that last draw is compared with the
 * number of texture runs. The second test also compares whole frames, read back from the renderer.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "headless_view.h"

namespace beatpad {
namespace {

using testing::HeadlessView;
using testing::kGreen;
using testing::kRed;

// One list of quads and the calls it should cost. The textures are held in a std::string because
// one case builds its 500 characters at run time.
struct Batching {
    const char* name;
    std::string textures;  // one letter per quad in drawing order; '.' is untextured
    int geometryCalls;
    friend void PrintTo(const Batching& c, std::ostream* os) { *os << c.name; }
};

class BatchingTest : public ::testing::TestWithParam<Batching> {};

TEST_P(BatchingTest, OneGeometryCallPerRunOfATexture) {
    const Batching& b = GetParam();
    HeadlessView view;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // Both pictures come from the same pixels, so only the identity of the texture can split a
    // run.
    auto picture = [&] {
        Sprite sprite;
        sprite.texture = view.textures.add(*pixels);
        return SpriteRef::make(std::move(sprite));
    };
    SpriteRef pictureA = picture();
    SpriteRef pictureB = picture();
    SDL_FreeSurface(pixels);
    int order = 0;
    for (char t : b.textures) {
        SpriteRenderer& quad = view.addQuad("Quad", kRed);
        // The quads all lie at the origin, so the rising order is what makes them draw in the
        // order of the letters.
        quad.sortingOrder = order++;
        if (t != '.') {
            quad.sprite = t == 'A' ? pictureA : pictureB;
        }
    }
    view.renderer.draw(view.world);
    EXPECT_EQ(view.renderer.lastGeometryCalls(), b.geometryCalls);
}

// A quad without a texture counts as a change too: A.A goes from texture to none and back, which
// makes three runs. AABB needs two calls and ABAB four, though both use the same quads.
INSTANTIATE_TEST_SUITE_P(HeadlessRender, BatchingTest,
                         ::testing::Values(Batching{"Nothing", "", 0},
                                           Batching{"ManyUntextured", std::string(500, '.'), 1},
                                           Batching{"OneTexture", "AAAA", 1},
                                           Batching{"TwoRuns", "AABB", 2},
                                           Batching{"Alternating", "ABAB", 4},
                                           Batching{"PlainBetween", "A.A", 3}),
                         [](const auto& info) { return info.param.name; });

// Draws the world and copies out the frame, one 32-bit value per pixel. The null rectangle means
// the entire target, and the row length is given in bytes, four per pixel.
std::vector<Uint32> wholeView(HeadlessView& view) {
    view.renderer.draw(view.world);
    const glm::ivec2 size = view.video.viewSize();
    std::vector<Uint32> pixels(static_cast<std::size_t>(size.x) * size.y);
    SDL_RenderReadPixels(view.video.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         size.x * 4);
    return pixels;
}

// Sprites of another texture between two of one, each fully transparent or
// scaled to nothing across or up: they leave the picture as it was and do
// not split the run, so they cost the frame nothing.
TEST(HeadlessRender, SpritesThatShowNothingAreLeftOutOfTheList) {
    HeadlessView view;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // White, so that the sprite's own colour reaches the screen unchanged.
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
    auto picture = [&] {
        Sprite sprite;
        sprite.texture = view.textures.add(*pixels);
        return SpriteRef::make(std::move(sprite));
    };
    const SpriteRef pictureA = picture();
    const SpriteRef pictureB = picture();
    SDL_FreeSurface(pixels);
    // Returns a pointer so that a caller can go on to change the new quad's scale.
    auto quad = [&](const SpriteRef& sprite, Colour colour, glm::vec3 position, int order) {
        SpriteRenderer& r = view.addQuad("Quad", colour, position);
        r.sprite = sprite;
        r.sortingOrder = order;
        return &r;
    };
    quad(pictureA, kRed, {-1.0f, 0.0f, 0.0f}, 0);
    // Order 4 leaves 1 to 3 free, so the later sprites fall between the two quads of pictureA and
    // would split their run if they were listed.
    quad(pictureA, kRed, {1.0f, 0.0f, 0.0f}, 4);
    const std::vector<Uint32> without = wholeView(view);

    quad(pictureB, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1);
    quad(pictureB, kGreen, {-1.0f, 0.0f, 0.0f}, 2)->transform().setLocalScale({0.0f, 1.0f, 1.0f});
    // Lies beneath the red quad of order 4, so if it were drawn at full size only the call count
    // would show it.
    quad(pictureB, kGreen, {1.0f, 0.0f, 0.0f}, 3)->transform().setLocalScale({1.0f, 0.0f, 1.0f});
    EXPECT_TRUE(wholeView(view) == without) << "the picture changed";
    EXPECT_EQ(view.renderer.lastGeometryCalls(), 1);

    // Placed away from the red quads so that it can be seen. At order 1 it splits their run into
    // A, B, A, hence three calls.
    quad(pictureB, kGreen, {0.0f, 2.0f, 0.0f}, 1)->transform().setLocalScale({0.5f, 0.5f, 0.0f});
    EXPECT_FALSE(wholeView(view) == without) << "a sprite flat only along z still shows";
    EXPECT_EQ(view.renderer.lastGeometryCalls(), 3);
}

}  // namespace
}  // namespace beatpad
