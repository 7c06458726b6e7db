#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace beatpad {

// The renderer's textures by the number a Sprite carries. Number -1 is a 1x1
// white texture, so untextured quads draw in their tint colour.
class SdlTextures {
  public:
    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // A blended texture of the surface's pixels; -1 (SDL's error set) when
    // the renderer refuses it.
    int add(SDL_Surface& pixels);
    SDL_Texture* get(int id) const;

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

}  // namespace beatpad
