/*
 * Writes a WAV file whose length is unknown until the end. The constructor writes a header for
 * zero bytes of sound, write() appends samples and counts the bytes in dataBytes_, and finish()
 * goes back to the start and writes the header again with the final count. The first failure is
 * kept in failure_, which turns later write() calls into no-ops, yet finish() still rewrites the
 * header and closes the file. The destructor calls finish() too, but its answer is lost there.
 */
#include "platform/sdl/wav_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/file_operations.h"

namespace beatpad {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;

void putLittleEndian(unsigned char* out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first: 44100 is 0xAC44 and is stored as 44 AC 00 00.
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int frequency, int channels)
    : frequency_(frequency), channels_(channels) {
    OutputFile opened = openOutputFile(file);
    file_ = opened.file;
    if (file_ == nullptr) {
        failure_ = std::move(opened.problem);
        return;
    }
    // Has to come before the first write to the stream; without a buffer, fwrite's count shows at
    // once what was accepted.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    writeHeader();
}

WavWriter::~WavWriter() {
    finish();
}

void WavWriter::fail(const char* what) {
    // Later failures are often consequences of the first, so they do not replace it. errno must
    // still be that of the failed call.
    if (failure_.empty()) {
        failure_ = std::string(what) + ": " + std::strerror(errno);
    }
}

bool WavWriter::writeHeader() {
    auto channels = static_cast<std::uint32_t>(channels_);
    auto frequency = static_cast<std::uint32_t>(frequency_);
    std::array<unsigned char, kHeaderBytes> h{};
    auto tag = [&](int at, const char* text) {
        for (int i = 0; i < 4; ++i) {
            h[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(text[i]);
        }
    };
    tag(0, "RIFF");
    // This size leaves out the tag and the size field themselves: 1000 bytes of sound give 44 - 8
    // + 1000 = 1036.
    putLittleEndian(&h[4], kHeaderBytes - 8 + dataBytes_, 4);
    tag(8, "WAVE");
    tag(12, "fmt ");
    putLittleEndian(&h[16], 16, 4);
    putLittleEndian(&h[20], 1, 2);  // PCM
    putLittleEndian(&h[22], channels, 2);
    putLittleEndian(&h[24], frequency, 4);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    putLittleEndian(&h[28], frequency * channels * 2, 4);
    putLittleEndian(&h[32], channels * 2, 2);
    putLittleEndian(&h[34], 16, 2);
    tag(36, "data");
    putLittleEndian(&h[40], dataBytes_, 4);
    if (std::fwrite(h.data(), 1, h.size(), file_) != h.size()) {
        fail("cannot write the header");
        return false;
    }
    return true;
}

void WavWriter::write(const std::int16_t* samples, std::size_t count) {
    if (file_ == nullptr || !failure_.empty()) {
        return;
    }
    unsigned char buffer[1024];
    while (count > 0) {
        std::size_t n = std::min<std::size_t>(count, sizeof buffer / 2);
        // Written as a subtraction so that the test itself cannot wrap; it also keeps the header's
        // 32-bit sizes from overflowing.
        if (dataBytes_ > std::numeric_limits<std::uint32_t>::max() - kHeaderBytes - 2 * n) {
            // No system call failed here, so errno is set for fail() to describe.
            errno = EFBIG;
            fail("a WAV file holds at most 4 GiB");
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            putLittleEndian(&buffer[2 * i], static_cast<std::uint16_t>(samples[i]), 2);
        }
        std::size_t written = std::fwrite(buffer, 1, 2 * n, file_);
        // Whole sample frames only, so the data chunk stays well formed.
        auto frameBytes = static_cast<std::size_t>(2 * std::max(1, channels_));
        dataBytes_ += static_cast<std::uint32_t>(written);
        if (written != 2 * n) {
            fail("cannot write the sound");
            // In stereo a frame is 4 bytes: a count of 1535 drops by 1535 % 4 = 3 to 1532.
            dataBytes_ -= static_cast<std::uint32_t>(dataBytes_ % frameBytes);
            return;
        }
        samples += n;
        count -= n;
    }
}

bool WavWriter::finish() {
    if (file_ != nullptr) {
        finished_ = true;
        if (std::fseek(file_, 0, SEEK_SET) != 0) {
            fail("cannot go back to the header");
        } else {
            writeHeader();
        }
        if (std::fclose(file_) != 0) {
            fail("cannot close the file");
        }
        file_ = nullptr;
    }
    // finished_ stays false when the file never opened, so that case returns false as well.
    return finished_ && failure_.empty();
}

}  // namespace beatpad
