/*
 * Draws small scenes through HeadlessView and checks single pixels against the expected colours.
 * Most tests add quads to the view's world, draw, and sample points just inside and outside the
 * edges that the camera, transform or sprite should give. Pixel rows count downwards while world y
 * goes up, so a negative y offset from the centre means higher in the world. One unit is 96 pixels
 * under the orthographic camera.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "headless_view.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/transform.h"

namespace beatpad {
namespace {

using testing::HeadlessView;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::near;
using testing::sdl;

TEST(HeadlessRender, ShotShowsRedSpriteInTheMiddleOfBlue) {
    HeadlessView view;
    view.addQuad("Block", kRed);
    view.renderer.draw(view.world);
    testing::TemporaryDirectory dir;
    std::filesystem::path file = dir.path() / "shot.png";
    ASSERT_TRUE(view.video.saveShot(file));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha on every platform,
    // whatever format the PNG was loaded in, and the lambda below relies on that.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
    auto at = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], 255};
    };
    EXPECT_TRUE(near(at(270, 480), sdl(kRed)));
    EXPECT_TRUE(near(at(3, 3), sdl(kBlue)));
    // The mirror of (3, 3): 539 - 3 and 959 - 3.
    EXPECT_TRUE(near(at(536, 956), sdl(kBlue)));
}

TEST(HeadlessRender, NoMainCameraClearsToBlack) {
    HeadlessView view;
    view.addQuad("Block", kRed);
    // With its object inactive the camera no longer counts, so neither its blue background nor the
    // quad may appear.
    view.camera->object().setActive(false);
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), SDL_Color{0, 0, 0, 255}));
}

TEST(HeadlessRender, TranslucentTintBlendsWithWhatIsBehind) {
    HeadlessView view;
    view.addQuad("Veil", Colour{1.0f, 1.0f, 1.0f, 0.5f});
    // Half white over blue gives 0.5 * 255 = 127.5 for red and green, while blue stays at 255. The
    // tolerance of 3 takes up rounding.
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), SDL_Color{128, 128, 255, 255}, 3));
}

// Covers both ways of hiding a quad: through its object and through the renderer itself. Both
// quads sit at the centre, so either one left visible would cover the blue.
TEST(HeadlessRender, InvisibleObjectsAndDisabledRenderersAreNotDrawn) {
    HeadlessView view;
    SpriteRenderer& hidden = view.addQuad("Hidden", kRed);
    SpriteRenderer& disabled = view.addQuad("Disabled", kGreen);
    hidden.object().setActive(false);
    disabled.setEnabled(false);
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kBlue)));
}

// Where the right edge of a quad at the origin lands, in pixels from the
// centre of the view, for a camera at distance 10.
struct Projection {
    const char* name;
    bool orthographic;
    // Moves the quad away from the camera: 10 here makes the distance 20. That halves the size in
    // perspective and changes nothing in an orthographic view.
    float quadZ;
    glm::vec3 scale;
    // In perspective at distance 10, 2 * 10 * tan(30 deg) = 11.55 units fill 960 pixels, so half a
    // unit is 41.57 pixels. At distance 20 it is half that, 20.78.
    float halfWidthPixels;
    // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const Projection& c, std::ostream* os) { *os << c.name; }
};

class ProjectionTest : public ::testing::TestWithParam<Projection> {};

TEST_P(ProjectionTest, UnitQuadCoversTheExpectedPixels) {
    const Projection& p = GetParam();
    HeadlessView view;
    view.camera->orthographic = p.orthographic;
    SpriteRenderer& quad = view.addQuad("Block", kRed, {0.0f, 0.0f, p.quadZ});
    quad.transform().setLocalScale(p.scale);
    view.renderer.draw(view.world);
    glm::ivec2 c = HeadlessView::kCentre;
    // Three pixels of margin on either side of the edge absorb rounding: 41.57 is cut to 41, so 38
    // must be red and 44 blue.
    int inside = static_cast<int>(p.halfWidthPixels) - 3;
    int outside = static_cast<int>(p.halfWidthPixels) + 3;
    for (glm::ivec2 direction :
         {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
        EXPECT_TRUE(near(view.pixel(c + direction * inside), sdl(kRed)))
            << "inside towards " << direction.x << "," << direction.y;
        EXPECT_TRUE(near(view.pixel(c + direction * outside), sdl(kBlue)))
            << "outside towards " << direction.x << "," << direction.y;
    }
}

// Perspective: 60 degrees show 2 * d * tan(30 deg) world units over 960 pixels.
INSTANTIATE_TEST_SUITE_P(
    HeadlessRender, ProjectionTest,
    ::testing::Values(Projection{"Orthographic", true, 0.0f, glm::vec3(1.0f), 48.0f},
                      Projection{"OrthographicFarther", true, 10.0f, glm::vec3(1.0f), 48.0f},
                      Projection{"OrthographicScaled", true, 0.0f, glm::vec3(2.0f), 96.0f},
                      Projection{"Perspective", false, 0.0f, glm::vec3(1.0f), 41.57f},
                      Projection{"PerspectiveFarther", false, 10.0f, glm::vec3(1.0f), 20.78f}),
    [](const auto& info) { return info.param.name; });

TEST(HeadlessRender, QuadBehindThePerspectiveCameraIsLeftOut) {
    HeadlessView view;
    view.camera->orthographic = false;
    // The camera stands at z = -10 and looks towards positive z, so this quad is 10 units behind
    // it. Dividing by its negative depth without a check would put it, mirrored, right on the
    // centre.
    view.addQuad("Behind", kRed, {0.0f, 0.0f, -20.0f});
    EXPECT_TRUE(near(view.drawnPixel(HeadlessView::kCentre), sdl(kBlue)));
}

TEST(HeadlessRender, RotationAndParentTransformApply) {
    HeadlessView view;
    // A unit quad turned 45 degrees reaches 0.707 units (68 pixels) up, where
    // an upright one ends at 48.
    SceneObject& holder = *view.world.createObject("Holder");
    holder.transform().setPosition({1.0f, 0.0f, 0.0f});
    // The quad's place coincides with the holder's, so turning the holder spins the quad where it
    // is, 96 pixels right of the centre, and doesn't swing it round.
    view.addQuad("Diamond", kRed, {1.0f, 0.0f, 0.0f}, &holder.transform());
    holder.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    view.renderer.draw(view.world);
    glm::ivec2 c = HeadlessView::kCentre + glm::ivec2(96, 0);
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(0, -62)), sdl(kRed)));
    // This point lies in the upright quad, which reaches 48 both ways, but outside the diamond,
    // where |x| + |y| may be at most 68 and is 80 here.
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(40, -40)), sdl(kBlue)));
}

TEST(HeadlessRender, SpriteSizeAndPivotComeFromTheSprite) {
    HeadlessView view;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 255, 0, 255));
    Sprite sprite;
    sprite.texture = view.textures.add(*pixels);
    SDL_FreeSurface(pixels);
    sprite.width = 200;
    sprite.height = 100;
    sprite.pixelsPerUnit = 100.0f;
    // The bottom-left corner sits on the object's position, so the picture extends right and up
    // from the centre, 200 / 100 * 96 = 192 pixels wide and 96 high. The points below lie just
    // within or beyond those limits.
    sprite.pivot = {0.0f, 0.0f};
    // 2 x 1 world units from the pivot at the bottom-left corner.
    view.addQuad("Sprite", Colour{}).sprite = SpriteRef::make(std::move(sprite));
    view.renderer.draw(view.world);
    glm::ivec2 c = HeadlessView::kCentre;
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(185, -5)), sdl(kGreen)));
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(5, -90)), sdl(kGreen)));
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(200, -5)), sdl(kBlue)));
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(5, -100)), sdl(kBlue)));
    EXPECT_TRUE(near(view.pixel(c + glm::ivec2(-5, 5)), sdl(kBlue)));
}

TEST(HeadlessRender, CameraAspectFollowsTheView) {
    HeadlessView view;
    // A wrong size is set first, so the checks pass only if drawing itself puts the view's size
    // back into the world's screen.
    view.world.screen().resize(100, 100);
    view.renderer.draw(view.world);
    EXPECT_EQ(view.world.screen().width(), 540);
    EXPECT_EQ(view.world.screen().height(), 960);
    EXPECT_FLOAT_EQ(view.camera->aspect(), 540.0f / 960.0f);
}

}  // namespace
}  // namespace beatpad
