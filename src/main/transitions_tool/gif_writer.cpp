#include "gif_writer.h"

#include <gif_lib.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace beatpad {

GifWriter::GifWriter(const std::filesystem::path& path, int width, int height)
    : path_(path), width_(width), height_(height) {
    int error = 0;
    gif_ = EGifOpenFileName(path.string().c_str(), false, &error);
    if (gif_ == nullptr) {
        fail(error);
    }
    EGifSetGifVersion(gif_, true);
    // The application extension that makes viewers loop for ever.
    static const char kLoopApplication[] = "NETSCAPE2.0";
    const std::array<GifByteType, 3> loopForever{1, 0, 0};
    if (EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, kLoopApplication) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 3, loopForever.data()) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
        const int reason = gif_->Error;
        EGifCloseFile(std::exchange(gif_, nullptr), &error);
        fail(reason);
    }
}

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
    std::vector<GifByteType> red(pixels);
    std::vector<GifByteType> green(pixels);
    std::vector<GifByteType> blue(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        red[i] = rgb[3 * i];
        green[i] = rgb[3 * i + 1];
        blue[i] = rgb[3 * i + 2];
    }
    int colourCount = 256;
    std::array<GifColorType, 256> colours{};
    std::vector<GifByteType> indices(pixels);
    if (GifQuantizeBuffer(static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                          &colourCount, red.data(), green.data(), blue.data(), indices.data(),
                          colours.data()) == GIF_ERROR) {
        throw std::runtime_error("cannot cut a palette for a frame of " + path_.string());
    }

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension.data());

    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    const bool written =
        map != nullptr &&
        EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength),
                         extension.data()) != GIF_ERROR &&
        EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) != GIF_ERROR;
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
