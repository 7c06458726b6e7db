#include "contact_sheet.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/sdl/rgb_picture.h"
#include "platform/sdl/sdl_renderer.h"

namespace beatpad {
namespace {

constexpr int kColumns = 3;
constexpr int kPadding = 8;
constexpr int kCaptionHeight = 20;
constexpr int kFontPoints = 13;

constexpr glm::u8vec3 kBackground{32, 32, 36};
constexpr glm::u8vec3 kCaptionColour{235, 235, 235};

// Each output pixel is the mean of a 2 x 2 square of the frame.
std::vector<std::uint8_t> halve(const std::vector<std::uint8_t>& rgb, glm::ivec2 size) {
    const int width = size.x / 2;
    const int height = size.y / 2;
    std::vector<std::uint8_t> half(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum +=
                            rgb[(static_cast<std::size_t>(2 * y + dy) * size.x + 2 * x + dx) * 3 +
                                channel];
                    }
                }
                half[(static_cast<std::size_t>(y) * width + x) * 3 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

void saveContactSheet(const std::vector<ContactSheetEntry>& entries,
                      const std::filesystem::path& path) {
    if (entries.empty()) {
        throw std::runtime_error("a contact sheet needs at least one picture");
    }
    const glm::ivec2 size = entries.front().size;
    const int cellWidth = size.x / 2;
    const int cellHeight = size.y / 2;
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const int sheetWidth = kColumns * (cellWidth + kPadding) + kPadding;
    const int sheetHeight = rows * (cellHeight + kCaptionHeight + kPadding) + kPadding;

    try {
        RgbCanvas sheet({sheetWidth, sheetHeight}, kBackground);
        const CanvasFont font(RendererSettings{}.fontPath, kFontPoints);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int left = kPadding + static_cast<int>(i % kColumns) * (cellWidth + kPadding);
            const int top = kPadding + static_cast<int>(i / kColumns) *
                                           (cellHeight + kCaptionHeight + kPadding);
            sheet.drawText(font, entries[i].caption, kCaptionColour, {left, top}, kCaptionHeight);
            sheet.drawPicture(halve(entries[i].frame, size), {cellWidth, cellHeight},
                              {left, top + kCaptionHeight});
        }
        sheet.savePng(path);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot make the contact sheet " + path.string() + ": " +
                                 error.what());
    }
}

}  // namespace beatpad
