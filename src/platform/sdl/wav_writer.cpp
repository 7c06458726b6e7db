#include "platform/sdl/wav_writer.h"

#include <algorithm>
#include <array>

namespace beatpad {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;

void putLittleEndian(unsigned char* out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int frequency, int channels)
    : file_(std::fopen(file.string().c_str(), "wb")), frequency_(frequency), channels_(channels) {
    if (file_ != nullptr) {
        writeHeader();
    }
}

WavWriter::~WavWriter() {
    if (file_ != nullptr) {
        std::fseek(file_, 0, SEEK_SET);
        writeHeader();
        std::fclose(file_);
    }
}

void WavWriter::writeHeader() {
    auto channels = static_cast<std::uint32_t>(channels_);
    auto frequency = static_cast<std::uint32_t>(frequency_);
    std::array<unsigned char, kHeaderBytes> h{};
    auto tag = [&](int at, const char* text) {
        for (int i = 0; i < 4; ++i) {
            h[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(text[i]);
        }
    };
    tag(0, "RIFF");
    putLittleEndian(&h[4], kHeaderBytes - 8 + dataBytes_, 4);
    tag(8, "WAVE");
    tag(12, "fmt ");
    putLittleEndian(&h[16], 16, 4);
    putLittleEndian(&h[20], 1, 2);  // PCM
    putLittleEndian(&h[22], channels, 2);
    putLittleEndian(&h[24], frequency, 4);
    putLittleEndian(&h[28], frequency * channels * 2, 4);
    putLittleEndian(&h[32], channels * 2, 2);
    putLittleEndian(&h[34], 16, 2);
    tag(36, "data");
    putLittleEndian(&h[40], dataBytes_, 4);
    std::fwrite(h.data(), 1, h.size(), file_);
}

void WavWriter::write(const std::int16_t* samples, std::size_t count) {
    if (file_ == nullptr) {
        return;
    }
    unsigned char buffer[512];
    while (count > 0) {
        std::size_t n = std::min<std::size_t>(count, sizeof buffer / 2);
        for (std::size_t i = 0; i < n; ++i) {
            putLittleEndian(&buffer[2 * i], static_cast<std::uint16_t>(samples[i]), 2);
        }
        std::fwrite(buffer, 2, n, file_);
        dataBytes_ += static_cast<std::uint32_t>(2 * n);
        samples += n;
        count -= n;
    }
}

}  // namespace beatpad
