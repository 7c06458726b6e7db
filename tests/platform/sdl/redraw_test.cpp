// Which frames are drawn again, and how much of them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless_view.h"
#include "platform/sprite.h"
#include "platform/transform.h"

namespace beatpad {
namespace {

using testing::HeadlessView;
using testing::kGreen;
using testing::kRed;

constexpr float kUnit = HeadlessView::kPixelsPerUnit;

// Reads the whole view back as tightly packed RGB, 540 * 3 = 1620 bytes a row, so that two frames
// can be compared byte for byte.
std::vector<std::uint8_t> viewPixels(HeadlessView& view) {
    std::vector<std::uint8_t> rgb(540 * 960 * 3);
    EXPECT_EQ(SDL_RenderReadPixels(view.video.renderer(), nullptr, SDL_PIXELFORMAT_RGB24,
                                   rgb.data(), 540 * 3),
              0);
    return rgb;
}

// Prepares the frame and draws it when the rule says so; whether it did.
bool frame(HeadlessView& view) {
    const bool drawn = view.renderer.prepare(view.world);
    if (drawn) {
        view.renderer.drawPrepared(true);
    }
    return drawn;
}

// The distance that counts is from the frame on show, not from the previous step. The steps put
// the quad 0.2, 0.4 and 0.6 px away, and each is held back because the quad moved since the last
// call. The next call finds it at rest and draws it.
TEST(Redraw, ADriftUnderAPixelWaitsUntilItStopsAndIsThenDrawnOnce) {
    HeadlessView view;
    SpriteRenderer& quad = view.addQuad("Block", kRed);
    ASSERT_TRUE(frame(view)) << "the first frame";
    EXPECT_FALSE(frame(view)) << "nothing moved";
    for (int step = 1; step <= 3; ++step) {
        quad.transform().setPosition({0.2f * static_cast<float>(step) / kUnit, 0.0f, 0.0f});
        EXPECT_FALSE(frame(view)) << "still moving, " << 0.2f * static_cast<float>(step)
                                  << " px from the frame on show";
    }
    EXPECT_TRUE(frame(view)) << "stopped 0.6 px away: the settled place is drawn";
    EXPECT_FALSE(frame(view)) << "and only once";
    // The frame on show has the quad at 0.6 px, so 1.7 px is 1.1 px away, more than the whole
    // pixel that ends the waiting.
    quad.transform().setPosition({1.7f / kUnit, 0.0f, 0.0f});
    EXPECT_TRUE(frame(view)) << "a whole pixel away is drawn at once";
}

TEST(Redraw, ASpriteThatOnlyChangesItsPictureIsDrawnAgain) {
    HeadlessView view;
    auto picture = [&](Uint8 red) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, red, 0, 0, 255));
        Sprite sprite;
        sprite.texture = view.textures.add(*pixels);
        sprite.width = 64;
        sprite.height = 64;
        SDL_FreeSurface(pixels);
        return SpriteRef::make(std::move(sprite));
    };
    // Both pictures exist before the first frame, so the sprite is the one thing that differs
    // between the two frames.
    SpriteRef dark = picture(60);
    SpriteRef bright = picture(250);
    SpriteRenderer& quad = view.addQuad("Picture", Colour{1.0f, 1.0f, 1.0f, 1.0f});
    quad.sprite = dark;
    ASSERT_TRUE(frame(view));
    quad.sprite = bright;
    ASSERT_TRUE(frame(view)) << "same place and tint, another texture";
    // The bright picture has red 250 and the dark one 60, so a stale texture can't pass.
    EXPECT_GT(view.pixel(HeadlessView::kCentre).r, 240);
}

TEST(Redraw, DrawingOnlyWhatChangedGivesTheSameFrameAsDrawingItAll) {
    HeadlessView view;
    view.addQuad("Back", kGreen).transform().setLocalScale({4.0f, 6.0f, 1.0f});
    SpriteRenderer& veil = view.addQuad("Veil", Colour{1.0f, 1.0f, 1.0f, 0.5f});
    // The translucent veil lies over the mover, so the changed area has to be rebuilt from the
    // back up. Blending the veil onto pixels that already contain it would give another colour
    // than a full draw.
    veil.sortingOrder = 2;
    SpriteRenderer& mover = view.addQuad("Mover", kRed, {-1.0f, 0.5f, 0.0f});
    mover.sortingOrder = 1;
    ASSERT_TRUE(frame(view));
    mover.transform().setPosition({-0.4f, 0.3f, 0.0f});
    mover.transform().setLocalRotation(glm::quat(glm::vec3(0.0f, 0.0f, 0.4f)));
    ASSERT_TRUE(frame(view));
    const SDL_Rect drawn = view.renderer.lastDrawnArea();
    EXPECT_LT(drawn.w * drawn.h, 540 * 960 / 4) << "only around the old and new place";
    // The old quad spans x from -1.5 to -0.5 and the turned one from about -1.06 to 0.26, together
    // some 1.76 units. Either place alone is under 1.5 units wide, so this fails if one of them is
    // missing from the area.
    EXPECT_GT(drawn.w, static_cast<int>(kUnit * 1.5f)) << "the old place and the new";
    // Has to be read before the full draw below replaces the frame.
    const std::vector<std::uint8_t> partial = viewPixels(view);

    view.renderer.draw(view.world);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the contents of both buffers on
    // failure.
    EXPECT_TRUE(viewPixels(view) == partial);
    const SDL_Rect whole = view.renderer.lastDrawnArea();
    EXPECT_EQ(whole.w * whole.h, 540 * 960);
}

}  // namespace
}  // namespace beatpad
