#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "headless_view.h"

namespace beatpad {
namespace {

using testing::HeadlessView;
using testing::kRed;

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
        quad.sortingOrder = order++;
        if (t != '.') {
            quad.sprite = t == 'A' ? pictureA : pictureB;
        }
    }
    view.renderer.draw(view.world);
    EXPECT_EQ(view.renderer.lastGeometryCalls(), b.geometryCalls);
}

INSTANTIATE_TEST_SUITE_P(HeadlessRender, BatchingTest,
                         ::testing::Values(Batching{"Nothing", "", 0},
                                           Batching{"ManyUntextured", std::string(500, '.'), 1},
                                           Batching{"OneTexture", "AAAA", 1},
                                           Batching{"TwoRuns", "AABB", 2},
                                           Batching{"Alternating", "ABAB", 4},
                                           Batching{"PlainBetween", "A.A", 3}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace beatpad
