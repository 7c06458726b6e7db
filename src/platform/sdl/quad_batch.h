#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

namespace beatpad {

// Collects textured quads as triangles in view pixels and draws each run of
// consecutive quads that share a texture with one SDL_RenderGeometry call.
// The buffers keep their capacity from frame to frame.
class QuadBatch {
  public:
    // pixelFromLocal maps the quad's local plane (z = 0) to homogeneous view
    // pixels; the corners are the local rectangle [low, high]. A quad with a
    // corner at or behind the eye is left out.
    void add(SDL_Texture* texture, const glm::mat4& pixelFromLocal, glm::vec2 low, glm::vec2 high,
             SDL_Color colour);
    // Draws what was added; returns the number of geometry calls made.
    int draw(SDL_Renderer* renderer) const;
    void clear();
    bool empty() const { return runs_.empty(); }
    // The same quads with the same textures and colours, in the same order,
    // with no corner further than the tolerance (in pixels) from its place in
    // the other batch.
    bool sameAs(const QuadBatch& other, float tolerance) const;
    // The pixels that drawing this batch instead of the other changes: the
    // bounds of every quad that differs in place, colour or texture, where it
    // is in either batch. Empty when none differs; the whole view when the
    // batches do not hold the same number of quads.
    SDL_Rect changedArea(const QuadBatch& other, glm::ivec2 view) const;

  private:
    // The texture of each quad, in order.
    std::vector<SDL_Texture*> quadTextures() const;

    struct Run {
        SDL_Texture* texture;
        int firstVertex;
        int firstIndex;
        int vertexCount;
        int indexCount;
    };

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
};

}  // namespace beatpad
