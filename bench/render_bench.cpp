// Drawing a full transition grid (61 x 109 = 6,649 rotated, tinted,
// translucent blocks) through the engine's renderer against one raw
// SDL_RenderGeometry call on the same vertices, on the headless software
// renderer at 540x960. Both run in the same loop, so the ratio is measured in
// one run under the same conditions. Then the same grid with every block
// scaled to nothing, as it waits to grow in.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "counting_allocator.h"
#include "platform/camera.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace beatpad {
namespace {

constexpr int kColumns = 61;
constexpr int kRows = 109;

struct GridScene {
    SdlSystem system{true};
    SdlVideo video{VideoSettings{.headless = true}};
    SdlTextures textures{video.renderer()};
    SdlRenderer renderer{video, textures};
    World world;
    Camera* camera = nullptr;
    SpriteRef block;
    std::vector<SpriteRenderer*> blocks;

    GridScene() {
        SceneObject& eye = *world.createObject("Main Camera");
        eye.transform().setPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.addComponent<Camera>();

        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
        Sprite sprite;
        sprite.texture = textures.add(*pixels);
        sprite.width = 100;
        sprite.height = 100;
        SDL_FreeSurface(pixels);
        block = SpriteRef::make(std::move(sprite));

        // The grid hangs under the camera just beyond its near plane, like a
        // transition's; its cells are a little larger than the view's share.
        SceneObject& grid = *world.createObject("Grid", &eye.transform());
        grid.transform().setLocalPosition({0.0f, 0.0f, 0.5f});
        float cell = 2.0f * camera->orthographicSize / kRows;
        std::uint32_t seed = 1;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                SceneObject& o = *world.createObject("Block", &grid.transform());
                o.transform().setLocalPosition(
                    {(column - kColumns / 2) * cell, (row - kRows / 2) * cell, 0.0f});
                o.transform().setLocalEulerAngles({0.0f, 0.0f, 360.0f * next()});
                o.transform().setLocalScale(glm::vec3(cell * 1.3f));
                auto& r = o.addComponent<SpriteRenderer>();
                r.sprite = block;
                r.colour = {next(), next(), next(), 0.3f + 0.6f * next()};
                blocks.push_back(&r);
            }
        }
    }

    // The vertices the engine draws, built once the plain way.
    void buildRaw(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
        glm::ivec2 view = video.viewSize();
        glm::mat4 pixelFromDevice(1.0f);
        pixelFromDevice[0][0] = view.x * 0.5f;
        pixelFromDevice[1][1] = view.y * -0.5f;
        pixelFromDevice[3][0] = view.x * 0.5f;
        pixelFromDevice[3][1] = view.y * 0.5f;
        glm::mat4 pixelFromWorld = pixelFromDevice * camera->viewProjection();
        const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (SpriteRenderer* r : blocks) {
            glm::mat4 m = pixelFromWorld * r->transform().localToWorld();
            int base = static_cast<int>(vertices.size());
            auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
            SDL_Color c{channel(r->colour.r), channel(r->colour.g), channel(r->colour.b),
                        channel(r->colour.a)};
            for (int i = 0; i < 4; ++i) {
                glm::vec4 p = m * glm::vec4(corners[i], 0.0f, 1.0f);
                vertices.push_back({{p.x / p.w, p.y / p.w}, c, uv[i]});
            }
            for (int offset : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(base + offset);
            }
        }
    }
};

void clearAndDrawRaw(SDL_Renderer* renderer, SDL_Texture* texture,
                     const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderFlush(renderer);
}

std::vector<Uint32> readView(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    return pixels;
}

void GridEngineVersusRawGeometry(benchmark::State& state) {
    GridScene scene;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    scene.buildRaw(vertices, indices);
    SDL_Renderer* renderer = scene.video.renderer();
    SDL_Texture* texture = scene.textures.get(scene.block->texture);
    // Both paths once, which also warms them to their steady buffers: they
    // should draw the same picture.
    scene.renderer.draw(scene.world);
    std::vector<Uint32> engineView = readView(renderer);
    clearAndDrawRaw(renderer, texture, vertices, indices);
    std::vector<Uint32> rawView = readView(renderer);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < engineView.size(); ++i) {
        differing += engineView[i] != rawView[i] ? 1 : 0;
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration engine{};
    Clock::duration raw{};
    bench::HeapCounts before = bench::heapCounts();
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        scene.renderer.draw(scene.world);
        SDL_RenderFlush(renderer);
        Clock::time_point middle = Clock::now();
        clearAndDrawRaw(renderer, texture, vertices, indices);
        raw += Clock::now() - middle;
        engine += middle - start;
    }
    bench::HeapCounts after = bench::heapCounts();

    auto frames = static_cast<double>(state.iterations());
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / frames;
    };
    state.counters["sprites"] = static_cast<double>(scene.blocks.size());
    state.counters["engine_ms"] = ms(engine);
    state.counters["raw_ms"] = ms(raw);
    state.counters["ratio"] = ms(engine) / ms(raw);
    state.counters["pixels_differing"] = static_cast<double>(differing);
    state.counters["geometry_calls"] = scene.renderer.lastGeometryCalls();
    state.counters["allocations_per_frame"] =
        static_cast<double>(after.allocations - before.allocations) / frames;
}
BENCHMARK(GridEngineVersusRawGeometry)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same grid while its blocks wait to grow in, every one scaled to
// nothing: a frame should cost what clearing the view costs.
void GridScaledToNothing(benchmark::State& state) {
    GridScene scene;
    for (SpriteRenderer* r : scene.blocks) {
        r->transform().setLocalScale(glm::vec3(0.0f));
    }
    SDL_Renderer* renderer = scene.video.renderer();
    scene.renderer.draw(scene.world);
    for (auto _ : state) {
        scene.renderer.draw(scene.world);
        SDL_RenderFlush(renderer);
    }
    state.counters["geometry_calls"] = scene.renderer.lastGeometryCalls();
}

BENCHMARK(GridScaledToNothing)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace beatpad

BENCHMARK_MAIN();
