#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

    // False when the font could not be read or opened (which was logged).
    bool fontReady() const { return !fontMissing_; }
    // Null when the font is missing or the text is empty.
    const Text* get(const std::string& text, int pixelSize, TextAlignment alignment);
    // Lets go of text that was not asked for since the last call.
    void endFrame();

  private:
    struct KeyView {
        std::string_view text;
        int pixelSize;
        TextAlignment alignment;
    };
    struct Key {
        std::string text;
        int pixelSize;
        TextAlignment alignment;
        KeyView view() const { return {text, pixelSize, alignment}; }
    };
    // Looks up by a view, so finding cached text copies no string.
    struct KeyOrder {
        using is_transparent = void;
        static bool less(const KeyView& a, const KeyView& b);
        bool operator()(const Key& a, const Key& b) const { return less(a.view(), b.view()); }
        bool operator()(const Key& a, const KeyView& b) const { return less(a.view(), b); }
        bool operator()(const KeyView& a, const Key& b) const { return less(a, b.view()); }
    };
    struct Entry {
        Text text;
        std::uint64_t lastUsed;
    };

    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::filesystem::path fontPath_;
    // The font file's bytes, which every size's font reads from.
    std::string fontBytes_;
    bool fontMissing_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::map<Key, Entry, KeyOrder> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace beatpad
