/*
 * Encodes RGB frames as an animated GIF through giflib. The constructor opens the file and writes
 * the header and the loop extension, each addFrame() then appends a control block, a palette and
 * the pixel rows, and close() ends the stream. The giflib handle is the shared state: it is set
 * once the file is open and null after close(), so frames must be added before that. Failures
 * reported by giflib end in fail(), which turns its code into an exception.
 */
#include "gif_writer.h"

#include <gif_lib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/file_operations.h"

namespace beatpad {
namespace {

// Fills the palette with the frame's own colours when it has at most 256 of
// them; giflib's median cut would round every channel to five bits.
bool exactPalette(std::span<const std::uint8_t> rgb, std::array<GifColorType, 256>& colours,
                  std::vector<GifByteType>& indices) {
    // Maps a packed colour to its palette place, numbered in order of first appearance.
    std::unordered_map<std::uint32_t, GifByteType> index;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::uint32_t key = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
        // The size is read before the insertion, so a new colour takes the next free number, from
        // 0.
        auto [entry, added] = index.try_emplace(key, static_cast<GifByteType>(index.size()));
        if (added) {
            // A 257th colour would have its number wrap to 0 in a byte, so this returns before it
            // can overwrite the first palette entry. The half-filled outputs are then replaced by
            // the quantizer.
            if (index.size() > colours.size()) {
                return false;
            }
            colours[entry->second] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
        }
        indices[i] = entry->second;
    }
    return true;
}

}  // namespace

GifWriter::GifWriter(const std::filesystem::path& path, int width, int height)
    : path_(path), width_(width), height_(height) {
    int error = 0;
    // Opened here rather than by giflib, which would make the file private
    // and wait on a FIFO.
    OutputFile output = openOutputFile(path);
    if (output.file == nullptr) {
        throw std::runtime_error("cannot write " + path.string() + ": it " + output.problem);
    }
    // giflib closes the descriptor it is given, and fclose closes the stream's own, so each gets a
    // separate one.
    const int file = ::dup(::fileno(output.file));
    std::fclose(output.file);
    if (file < 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    gif_ = EGifOpenFileHandle(file, &error);
    if (gif_ == nullptr) {
        ::close(file);
        fail(error);
    }
    EGifSetGifVersion(gif_, true);
    // The application extension that makes viewers loop for ever.
    static const char kLoopApplication[] = "NETSCAPE2.0";
    const std::array<GifByteType, 3> loopForever{1, 0, 0};
    // The null colour map means no global palette; each frame brings its own.
    if (EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, kLoopApplication) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 3, loopForever.data()) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
        // Closing frees the structure, so the error code is read first. The handle must be closed
        // here because a constructor that throws does not get its destructor run.
        const int reason = gif_->Error;
        EGifCloseFile(std::exchange(gif_, nullptr), &error);
        fail(reason);
    }
}

// Drops any error, since a destructor must not throw; only close() tells the caller that
// completing the file failed.
GifWriter::~GifWriter() {
    if (gif_ != nullptr) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

void GifWriter::addFrame(std::span<const std::uint8_t> rgb, int delayCentiseconds) {
    const auto pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (rgb.size() != pixels * 3) {
        throw std::invalid_argument("GIF frame of the wrong size");
    }
    int colourCount = 256;
    std::array<GifColorType, 256> colours{};
    std::vector<GifByteType> indices(pixels);
    if (!exactPalette(rgb, colours, indices)) {
        std::vector<GifByteType> red(pixels);
        std::vector<GifByteType> green(pixels);
        std::vector<GifByteType> blue(pixels);
        for (std::size_t i = 0; i < pixels; ++i) {
            red[i] = rgb[3 * i];
            green[i] = rgb[3 * i + 1];
            blue[i] = rgb[3 * i + 2];
        }
        if (GifQuantizeBuffer(static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                              &colourCount, red.data(), green.data(), blue.data(), indices.data(),
                              colours.data()) == GIF_ERROR) {
            throw std::runtime_error("cannot cut a palette for a frame of " + path_.string());
        }
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension.data());

    // giflib wants a power of two here, so all 256 entries go in, the unused ones left black.
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    const bool written =
        map != nullptr &&
        EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength),
                         extension.data()) != GIF_ERROR &&
        EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) != GIF_ERROR;
    // Freed before the check, because fail() throws and would leak the map.
    GifFreeMapObject(map);
    if (!written) {
        fail(gif_->Error);
    }
    for (int y = 0; y < height_; ++y) {
        if (EGifPutLine(gif_, indices.data() + static_cast<std::size_t>(y) * width_, width_) ==
            GIF_ERROR) {
            fail(gif_->Error);
        }
    }
}

void GifWriter::close() {
    int error = 0;
    // Clearing the member first keeps the destructor from closing the handle again when fail()
    // throws, and makes a second close() do nothing.
    GifFileType* gif = std::exchange(gif_, nullptr);
    if (gif != nullptr && EGifCloseFile(gif, &error) == GIF_ERROR) {
        fail(error);
    }
}

void GifWriter::fail(int error) const {
    const char* reason = GifErrorString(error);
    throw std::runtime_error("cannot write " + path_.string() + ": " +
                             (reason != nullptr ? reason : "unknown GIF error"));
}

}  // namespace beatpad
