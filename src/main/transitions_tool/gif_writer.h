#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

struct GifFileType;

namespace beatpad {

// Writes a looping animated GIF frame by frame. Each frame takes a palette
// of its own: its exact colours when it has at most 256, else a median cut.
// Throws std::runtime_error naming the file when it cannot be written; what
// is at the path must be a regular file or nothing.
class GifWriter {
  public:
    GifWriter(const std::filesystem::path& path, int width, int height);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // rgb: width x height pixels of three bytes, top row first.
    void addFrame(std::span<const std::uint8_t> rgb, int delayCentiseconds);
    void close();

  private:
    [[noreturn]] void fail(int error) const;

    std::filesystem::path path_;
    int width_;
    int height_;
    GifFileType* gif_ = nullptr;
    std::FILE* file_ = nullptr;
};

}  // namespace beatpad
