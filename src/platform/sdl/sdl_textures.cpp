/*
 * Owns the textures made for one renderer and hands them out by index, with a white pixel for an
 * index outside the list. The renderer has to outlive the object, as the destructor still destroys
 * textures that belong to it.
 */
#include "platform/sdl/sdl_textures.h"

#include <SDL.h>

namespace beatpad {

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (pixel != nullptr) {
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(pixel);
    }
}

SdlTextures::~SdlTextures() {
    for (SDL_Texture* t : textures_) {
        SDL_DestroyTexture(t);
    }
    if (white_ != nullptr) {
        SDL_DestroyTexture(white_);
    }
}

int SdlTextures::add(SDL_Surface& pixels) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, &pixels);
    if (texture == nullptr) {
        return -1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back(texture);
    // Nothing leaves the list before the destructor, so an index stays valid; the first texture
    // gets 0. The surface remains the caller's.
    return static_cast<int>(textures_.size()) - 1;
}

SDL_Texture* SdlTextures::get(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= textures_.size()) {
        return white_;
    }
    return textures_[static_cast<std::size_t>(id)];
}

}  // namespace beatpad
