#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace beatpad {

// Streams signed 16-bit PCM into a WAV file; the header's sizes are filled in
// when the writer finishes. Every write goes straight to the file, so a
// failure (a full disk) is seen when it happens; from then on nothing more is
// written and the header, once finished, counts what the file really holds.
class WavWriter {
  public:
    // Check isOpen(): the file may not be writable, or not a regular file
    // (then failure() says why).
    WavWriter(const std::filesystem::path& file, int frequency, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    void write(const std::int16_t* samples, std::size_t count);
    // Writes the final header and closes the file; true when every sample and
    // the header reached it. Later calls return the same answer.
    bool finish();
    // Why the recording is incomplete; empty while nothing has failed.
    const std::string& failure() const { return failure_; }

  private:
    bool writeHeader();
    void fail(const char* what);

    std::FILE* file_ = nullptr;
    int frequency_;
    int channels_;
    std::uint32_t dataBytes_ = 0;
    std::string failure_;
    bool finished_ = false;
};

}  // namespace beatpad
