/*
 * Turns strings into white textures and reuses them from frame to frame. get() looks an entry up
 * by text, size and alignment; on a miss it takes the font of that size, opened on demand from the
 * bytes the constructor read, renders the text and stores the result. Each hit stamps the entry
 * with the current frame number, and endFrame() destroys the entries without that stamp before
 * moving the number on. It therefore belongs after a frame's last get(). The cache owns its
 * textures and fonts.
 */
#include "platform/sdl/text_cache.h"

#include <SDL.h>

#include <tuple>

#include "platform/file_operations.h"
#include "platform/log.h"

namespace beatpad {
namespace {

constexpr int kProbeSize = 32;

int ttfAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Centre:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

bool TextCache::KeyOrder::less(const KeyView& a, const KeyView& b) {
    // Compares the two cheap fields before the text: size 16 "b" sorts before size 32 "a".
    return std::tie(a.pixelSize, a.alignment, a.text) < std::tie(b.pixelSize, b.alignment, b.text);
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    // Read and opened once now, so a missing font is reported at start-up
    // rather than when the first label shows.
    FileRead file = readRegularFile(fontPath_, kAssetFileLimit);
    if (!file.read()) {
        fontMissing_ = true;
        log::error("cannot open the font " + fontPath_.string() + ": it " + file.problem());
        return;
    }
    fontBytes_ = std::move(file.text);
    // The result is not needed here: a failure is logged and recorded in fontMissing_, and a
    // success stays in fonts_ for later use.
    font(kProbeSize);
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.text.texture != nullptr) {
            SDL_DestroyTexture(entry.text.texture);
        }
    }
    // Closed here in the body, while fontBytes_, which the fonts read from, still exists.
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) {
        return found->second;
    }
    if (fontMissing_) {
        return nullptr;
    }
    // At SDL_ttf's 72 dots per inch a point is a pixel.
    TTF_Font* opened = TTF_OpenFontRW(
        SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size())), 1, pixelSize);
    if (opened == nullptr) {
        // Stops further attempts, so the error is logged once; sizes opened earlier are still
        // found above.
        fontMissing_ = true;
        log::error("cannot open the font " + fontPath_.string() + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(pixelSize, opened);
    return opened;
}

const TextCache::Text* TextCache::get(const std::string& text, int pixelSize,
                                      TextAlignment alignment) {
    if (text.empty() || pixelSize < 1) {
        return nullptr;
    }
    KeyView probe{text, pixelSize, alignment};
    if (auto found = entries_.find(probe); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.text.texture != nullptr ? &found->second.text : nullptr;
    }
    TTF_Font* f = font(pixelSize);
    if (f == nullptr) {
        return nullptr;
    }
    // The alignment is state of the font, shared by the labels of this size, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, ttfAlignment(alignment));
    Entry entry{{}, frame_};
    if (SDL_Surface* pixels =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0)) {
        entry.text = {SDL_CreateTextureFromSurface(renderer_, pixels), pixels->w, pixels->h};
        SDL_FreeSurface(pixels);
    }
    if (entry.text.texture == nullptr) {
        // Kept as a failure, so a label that cannot be drawn is not retried
        // (and reported) every frame.
        log::error("cannot draw the text \"" + text + "\": " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
    }
    // Map nodes do not move, so the returned pointer survives later insertions and lasts until
    // endFrame() drops the entry or the cache is destroyed.
    auto placed = entries_.emplace(Key{text, pixelSize, alignment}, entry).first;
    return placed->second.text.texture != nullptr ? &placed->second.text : nullptr;
}

void TextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Text last asked for in frame 7 survives the call that ends frame 7 and goes in the one
        // that ends frame 8.
        if (it->second.lastUsed != frame_) {
            if (it->second.text.texture != nullptr) {
                SDL_DestroyTexture(it->second.text.texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace beatpad
