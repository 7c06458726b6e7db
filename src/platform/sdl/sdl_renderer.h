#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "platform/hierarchy_order.h"
#include "platform/sdl/quad_batch.h"
#include "platform/sdl/text_cache.h"

namespace beatpad {

class Camera;
class Renderable;
class SdlTextures;
class SdlVideo;
class SpriteRenderer;
class TextLabel;
class Transform;
class World;

struct RendererSettings {
    std::filesystem::path fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Font sizes are in points on a view this tall.
    int referenceHeight = 960;
};

// Draws a frame of the world: clears with the main camera's background colour,
// then every sprite renderer and text label in one list sorted by sorting
// layer, sorting order and hierarchy order, through the main camera.
class SdlRenderer {
  public:
    SdlRenderer(SdlVideo& video, SdlTextures& textures, RendererSettings settings = {});

    // Lays out the frame and draws it into the view.
    void draw(World& world);
    // Builds the frame's draw list from the world, by the video's current
    // layout; true when it should be drawn: it differs from what was drawn
    // last by a pixel or a colour or a texture, or it has stopped changing
    // and differs at all.
    bool prepare(World& world);
    // Draws the list that prepare() built into the current render target;
    // with onlyWhatChanged, only the area where it differs from what was
    // drawn last, the target holding that frame still.
    void drawPrepared(bool onlyWhatChanged = false);
    // The main camera's background colour (black without a camera).
    SDL_Color clearColour() const { return clear_; }
    // SDL_RenderGeometry calls of the last frame.
    int lastGeometryCalls() const { return lastGeometryCalls_; }
    // The part of the view the last frame drew again.
    SDL_Rect lastDrawnArea() const { return lastDrawnArea_; }

    // False when the labels' font could not be opened.
    bool fontReady() const { return text_.fontReady(); }

  private:
    struct Entry {
        std::uint64_t key;
        std::uint32_t sequence;  // keeps an object's renderables in their order
        Renderable* renderable;
    };
    struct ParentCache {
        const Transform* parent = nullptr;
        glm::mat4 pixelFromParent{1.0f};
    };

    void collect(World& world);
    glm::mat4 pixelFromLocal(const Transform& transform, const glm::mat4& pixelFromWorld);
    void addSprite(const SpriteRenderer& sprite, const glm::mat4& pixelFromWorld);
    void addText(const TextLabel& label, const Camera& camera, const glm::mat4& pixelFromWorld);

    SdlVideo& video_;
    SdlTextures& textures_;
    RendererSettings settings_;
    TextCache text_;
    HierarchyOrder hierarchy_;
    QuadBatch batch_;
    QuadBatch drawn_;
    QuadBatch previous_;
    SDL_Color clear_{0, 0, 0, 255};
    SDL_Color drawnClear_{0, 0, 0, 255};
    bool hasDrawn_ = false;
    std::vector<Entry> entries_;
    ParentCache parentCache_;
    int lastGeometryCalls_ = 0;
    SDL_Rect lastDrawnArea_{0, 0, 0, 0};
};

}  // namespace beatpad
