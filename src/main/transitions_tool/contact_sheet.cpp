/*
 * Lays captioned frames out as a grid on one SDL surface and writes the result as a PNG. The sheet
 * is sized once, from the first entry's size and the number of entries, and then each entry is
 * drawn in turn: its caption, then its frame shrunk by halve(). Surfaces and the font are held by
 * owning pointers, so the exceptions that report a failure release them on the way out.
 */
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_renderer.h"

namespace beatpad {
namespace {

constexpr int kColumns = 3;
constexpr int kPadding = 8;
constexpr int kCaptionHeight = 20;
constexpr int kFontPoints = 13;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL_ttf reports through SDL's own error text, so this serves font and caption failures as well.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Each output pixel is the mean of a 2 x 2 square of the frame.
std::vector<std::uint8_t> halve(const std::vector<std::uint8_t>& rgb, glm::ivec2 size) {
    // Integer division drops an odd last column or row: a frame 5 wide gives 2 pixels, from
    // columns 0 to 3, while size.x stays the stride of the source rows.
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
                // Adding 2 before dividing by 4 rounds to nearest: a sum of 42 becomes 11, and the
                // largest sum, 1020, still gives 255.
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
    // Rounds up so that a part-filled row counts: 7 entries give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const int sheetWidth = kColumns * (cellWidth + kPadding) + kPadding;
    const int sheetHeight = rows * (cellHeight + kCaptionHeight + kPadding) + kPadding;

    Surface sheet(
        SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, sheetHeight, 24, SDL_PIXELFORMAT_RGB24));
    if (!sheet) {
        fail("cannot make the contact sheet");
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 32, 32, 36));

    TTF_Font* font = TTF_OpenFont(RendererSettings{}.fontPath.string().c_str(), kFontPoints);
    if (font == nullptr) {
        fail("cannot open the caption font");
    }
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> fontOwner(font, TTF_CloseFont);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With 320 x 180 frames, entry 4 falls in column 1 of row 1: left is 8 + 168 = 176 and top
        // is 8 + 118 = 126.
        const int left = kPadding + static_cast<int>(i % kColumns) * (cellWidth + kPadding);
        const int top =
            kPadding + static_cast<int>(i / kColumns) * (cellHeight + kCaptionHeight + kPadding);

        Surface caption(TTF_RenderUTF8_Blended(font, entries[i].caption.c_str(),
                                               SDL_Color{235, 235, 235, 255}));
        if (!caption) {
            fail("cannot draw the caption " + entries[i].caption);
        }
        SDL_Rect captionPlace{left, top + (kCaptionHeight - caption->h) / 2, caption->w,
                              caption->h};
        SDL_BlitSurface(caption.get(), nullptr, sheet.get(), &captionPlace);

        std::vector<std::uint8_t> half = halve(entries[i].frame, size);
        // The surface borrows the pixels of half instead of copying them, so half is declared
        // first and outlives it.
        Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(half.data(), cellWidth, cellHeight, 24,
                                                           cellWidth * 3, SDL_PIXELFORMAT_RGB24));
        if (!picture) {
            fail("cannot wrap a frame");
        }
        SDL_Rect picturePlace{left, top + kCaptionHeight, cellWidth, cellHeight};
        SDL_BlitSurface(picture.get(), nullptr, sheet.get(), &picturePlace);
    }
    if (std::optional<std::string> problem = savePngFile(*sheet, path)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + *problem);
    }
}

}  // namespace beatpad
