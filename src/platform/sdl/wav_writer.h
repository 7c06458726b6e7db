#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace beatpad {

// Streams signed 16-bit PCM into a WAV file; the header's sizes are filled in
// when the writer closes.
class WavWriter {
  public:
    // Check isOpen(): the file may not be writable.
    WavWriter(const std::filesystem::path& file, int frequency, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    void write(const std::int16_t* samples, std::size_t count);

  private:
    void writeHeader();

    std::FILE* file_;
    int frequency_;
    int channels_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace beatpad
