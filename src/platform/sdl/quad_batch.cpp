#include "platform/sdl/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace beatpad {
namespace {

// Nearer than this to the eye plane a corner cannot be divided safely.
constexpr float kMinimumDepth = 1e-6f;
// How far, in pixels, every quad reaches past its edges. Neighbours that
// share an edge (the blocks of a transition grid) work it out from their own
// matrices, a rounding error apart, and the rasteriser would leave a row of
// pixels whose centres fall in that hair-thin gap to neither. This is far
// more than such an error and far less than anyone can see.
constexpr float kEdgeOverlap = 1.0f / 64.0f;

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b, float tolerance) {
    return std::abs(a.position.x - b.position.x) <= tolerance &&
           std::abs(a.position.y - b.position.y) <= tolerance && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

glm::vec2 away(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = from - to;
    float length = glm::length(d);
    return length > 0.0f ? d / length : glm::vec2(0.0f);
}

}  // namespace

void QuadBatch::add(SDL_Texture* texture, const glm::mat4& pixelFromLocal, glm::vec2 low,
                    glm::vec2 high, SDL_Color colour) {
    // The corners of a local rectangle are one point plus the two edge vectors.
    glm::vec4 origin = pixelFromLocal * glm::vec4(low, 0.0f, 1.0f);
    glm::vec4 across = pixelFromLocal[0] * (high.x - low.x);
    glm::vec4 upward = pixelFromLocal[1] * (high.y - low.y);
    const glm::vec4 corners[4] = {origin, origin + across, origin + across + upward,
                                  origin + upward};
    // Texture rows run downwards, local y upwards.
    static constexpr SDL_FPoint kTexCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const glm::vec4& c : corners) {
        if (c.w < kMinimumDepth) {
            return;
        }
    }

    if (runs_.empty() || runs_.back().texture != texture) {
        runs_.push_back(
            {texture, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size()), 0, 0});
    }
    Run& run = runs_.back();
    int base = run.vertexCount;
    glm::vec2 flat[4];
    for (int i = 0; i < 4; ++i) {
        flat[i] = glm::vec2(corners[i]) / corners[i].w;
    }
    for (int i = 0; i < 4; ++i) {
        glm::vec2 previous = flat[(i + 3) % 4];
        glm::vec2 next = flat[(i + 1) % 4];
        glm::vec2 out = flat[i] + kEdgeOverlap * (away(flat[i], previous) + away(flat[i], next));
        vertices_.push_back({{out.x, out.y}, colour, kTexCoords[i]});
    }
    for (int offset : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(base + offset);
    }
    run.vertexCount += 4;
    run.indexCount += 6;
}

int QuadBatch::draw(SDL_Renderer* renderer) const {
    int calls = 0;
    for (const Run& run : runs_) {
        SDL_RenderGeometry(renderer, run.texture, vertices_.data() + run.firstVertex,
                           run.vertexCount, indices_.data() + run.firstIndex, run.indexCount);
        ++calls;
    }
    return calls;
}

void QuadBatch::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

bool QuadBatch::sameAs(const QuadBatch& other, float tolerance) const {
    auto sameRun = [](const Run& a, const Run& b) {
        return a.texture == b.texture && a.firstVertex == b.firstVertex &&
               a.firstIndex == b.firstIndex && a.vertexCount == b.vertexCount &&
               a.indexCount == b.indexCount;
    };
    auto sameCorner = [tolerance](const SDL_Vertex& a, const SDL_Vertex& b) {
        return sameVertex(a, b, tolerance);
    };
    // Every index of a batch follows from its runs, so the vertices and runs
    // say it all.
    return runs_.size() == other.runs_.size() && vertices_.size() == other.vertices_.size() &&
           std::equal(runs_.begin(), runs_.end(), other.runs_.begin(), sameRun) &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), sameCorner);
}

std::vector<SDL_Texture*> QuadBatch::quadTextures() const {
    std::vector<SDL_Texture*> textures;
    textures.reserve(vertices_.size() / 4);
    for (const Run& run : runs_) {
        textures.insert(textures.end(), static_cast<std::size_t>(run.vertexCount / 4), run.texture);
    }
    return textures;
}

SDL_Rect QuadBatch::changedArea(const QuadBatch& other, glm::ivec2 view) const {
    const SDL_Rect whole{0, 0, view.x, view.y};
    if (vertices_.size() != other.vertices_.size()) {
        return whole;
    }
    const std::vector<SDL_Texture*> textures = quadTextures();
    const std::vector<SDL_Texture*> otherTextures = other.quadTextures();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    auto include = [&](const SDL_Vertex* quad) {
        for (int i = 0; i < 4; ++i) {
            low = glm::min(low, glm::vec2(quad[i].position.x, quad[i].position.y));
            high = glm::max(high, glm::vec2(quad[i].position.x, quad[i].position.y));
        }
    };
    for (std::size_t q = 0; q < textures.size(); ++q) {
        const SDL_Vertex* mine = &vertices_[4 * q];
        const SDL_Vertex* theirs = &other.vertices_[4 * q];
        bool same = textures[q] == otherTextures[q];
        for (int i = 0; same && i < 4; ++i) {
            same = sameVertex(mine[i], theirs[i], 0.0f);
        }
        if (!same) {
            include(mine);
            include(theirs);
        }
    }
    if (low.x > high.x) {
        return {0, 0, 0, 0};
    }
    // A pixel past the corners on each side: smoothing reaches the pixels
    // that a corner only touches.
    const glm::vec2 limit(view);
    const glm::ivec2 from(glm::clamp(glm::floor(low) - 1.0f, glm::vec2(0.0f), limit));
    const glm::ivec2 to(glm::clamp(glm::ceil(high) + 1.0f, glm::vec2(0.0f), limit));
    if (to.x <= from.x || to.y <= from.y) {
        return {0, 0, 0, 0};
    }
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace beatpad
