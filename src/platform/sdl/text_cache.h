#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/text_label.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace beatpad {

// Text rendered once in white and kept as a texture for as long as some label
// keeps drawing it; the label's colour tints it when drawn.
class TextCache {
  public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels
        int height = 0;  // pixels
    };

    TextCache(SDL_Renderer* renderer, std::filesystem::path fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when the font is missing or the text is empty.
    const Text* get(const std::string& text, int pixelSize, TextAlignment alignment);
    // Lets go of text that was not asked for since the last call.
    void endFrame();

  private:
    struct Key {
        std::string text;
        int pixelSize;
        TextAlignment alignment;
        friend bool operator<(const Key& a, const Key& b);
    };
    struct Entry {
        Text text;
        std::uint64_t lastUsed;
    };

    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::filesystem::path fontPath_;
    bool fontMissing_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace beatpad
