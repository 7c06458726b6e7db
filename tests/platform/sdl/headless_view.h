/*
 * Provides the shared set-up for rendering without a visible window: a view with renderer, world
 * and camera, and helpers to add coloured quads, read pixels back and compare them with some
 * tolerance. A test adds objects, draws, and then reads from the same SDL renderer, so a pixel
 * shows the state of the last draw.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

#include "platform/camera.h"
#include "platform/colour.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "support/temporary_directory.h"

namespace beatpad::testing {

inline const Colour kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline const Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// A headless 540x960 view, a world with the sorting layers Default and Top,
// and a main camera at z = -10 looking at the origin over a blue background.
// An orthographic size of 5 makes one world unit 96 pixels.
struct HeadlessView {
    // The order of the members is the order of building: SDL first, then the video, then the
    // textures that use its renderer, then the renderer that uses both. They are destroyed in
    // reverse, so the textures go before the SDL renderer they belong to.
    SdlSystem system{true};
    SdlVideo video{VideoSettings{.headless = true}};
    SdlTextures textures{video.renderer()};
    SdlRenderer renderer{video, textures};
    World world{layered()};
    // Points at a component of an object in the world above and is not owned here.
    Camera* camera;

    static constexpr glm::ivec2 kCentre{270, 480};
    // The size is half the visible height, so 960 pixels show 2 * 5 = 10 units: 960 / 10 = 96.
    static constexpr float kPixelsPerUnit = 96.0f;

    // Static because it is called while the members are still being built.
    static WorldSettings layered() {
        WorldSettings settings;
        settings.sortingLayers = {"Default", "Top"};
        return settings;
    }

    HeadlessView() {
        SceneObject& eye = *world.createObject("Main Camera");
        eye.transform().setPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.addComponent<Camera>();
        camera->backgroundColour = kBlue;
    }

    SpriteRenderer& addQuad(const std::string& name, Colour colour, glm::vec3 position = {},
                            Transform* parent = nullptr) {
        SceneObject& o = *world.createObject(name, parent);
        o.transform().setPosition(position);
        auto& quad = o.addComponent<SpriteRenderer>();
        quad.colour = colour;
        return quad;
    }

    // Reads what is already in the target without drawing. The RGBA32 format puts the bytes in the
    // order r, g, b, a on every platform, which is the layout of SDL_Color, so the pixel can be
    // read straight into it.
    SDL_Color pixel(glm::ivec2 at) {
        SDL_Color c{};
        SDL_Rect one{at.x, at.y, 1, 1};
        SDL_RenderReadPixels(video.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &c, 4);
        return c;
    }
    // Draws first, so changes made to the world since the last draw are in the pixel.
    SDL_Color drawnPixel(glm::ivec2 at) {
        renderer.draw(world);
        return pixel(at);
    }
};

inline std::string describe(SDL_Color c) {
    std::string text = "(";
    text += std::to_string(c.r);
    text += ", ";
    text += std::to_string(c.g);
    text += ", ";
    text += std::to_string(c.b);
    text += ')';
    return text;
}

// Compares red, green and blue and ignores alpha. The 8-bit channels are widened to int before
// subtracting, so 0 - 255 gives -255 and does not wrap.
inline ::testing::AssertionResult near(SDL_Color actual, SDL_Color expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel " << describe(actual) << ", expected " << describe(expected);
}

// Expects channels from 0 to 1. The cast cuts off the fraction, so 0.5 becomes 127 and not 128, a
// difference that the tolerance of near() absorbs. Alpha is set to opaque whatever the colour
// says.
inline SDL_Color sdl(Colour c) {
    return {static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
            static_cast<Uint8>(c.b * 255), 255};
}

}  // namespace beatpad::testing
