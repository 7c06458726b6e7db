#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace beatpad {
namespace {

namespace fs = std::filesystem;

// The code points of UTF-8 text (which the scene reader has checked).
std::vector<std::uint32_t> codePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        std::uint32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

void collectTexts(const nlohmann::json& value, std::vector<std::string>& texts) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (key == "text" && item.is_string()) {
                texts.push_back(item.get<std::string>());
            } else {
                collectTexts(item, texts);
            }
        }
    } else if (value.is_array()) {
        for (const auto& item : value) {
            collectTexts(item, texts);
        }
    }
}

// The shipped font is cut to the glyphs the app shows (tools/subset_font.py):
// printable ASCII, which the code's own texts use, and whatever the texts of
// the scenes and of the parts they instance hold. A text that gains another character needs the
// tool rerun.
TEST(ShippedFont, HasEveryGlyphTheScenesAndTheCodeShow) {
    const fs::path assets = BEATPAD_ASSETS_DIR;
    std::vector<std::string> texts;
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) {
        ascii += c;
    }
    texts.push_back(ascii);
    for (const auto& entry : fs::recursive_directory_iterator(assets / "scenes")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        collectTexts(nlohmann::json::parse(file), texts);
    }
    ASSERT_GT(texts.size(), 1u) << "no scene texts found under " << assets;

    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont((assets / "fonts" / "DejaVuSans.ttf").c_str(), 16);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const std::string& text : texts) {
        for (std::uint32_t point : codePoints(text)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, point))
                << "U+" << std::hex << point << " of \"" << text << "\"";
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace beatpad
