#include "platform/sdl/clip_header.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace beatpad {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint64_t littleEndian(Bytes bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= std::uint64_t{bytes[at + i]} << (8 * i);
    }
    return value;
}

std::uint64_t bigEndian(Bytes bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = value << 8 | bytes[at + i];
    }
    return value;
}

bool startsWith(Bytes bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() &&
           std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

ClipHeader refused(std::string problem) {
    return {0.0, std::move(problem)};
}

ClipHeader lasting(double seconds) {
    if (!(seconds <= kMaximumClipSeconds)) {
        return {seconds, clipTooLong(seconds)};
    }
    return {seconds, {}};
}

// Every sample takes 4 bits at the least (ADPCM), so the data bounds the
// frames whatever the format tag says.
ClipHeader wavHeader(Bytes bytes) {
    std::optional<std::uint64_t> frequency;
    std::uint64_t channels = 0;
    std::uint64_t bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (startsWith(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
            channels = littleEndian(bytes, body + 2, 2);
            frequency = littleEndian(bytes, body + 4, 4);
            bits = littleEndian(bytes, body + 14, 2);
        } else if (startsWith(bytes, at, "data")) {
            if (!frequency || *frequency == 0 || channels == 0) {
                return refused("a WAV file without a usable format before its sound");
            }
            const std::uint64_t data = std::min<std::uint64_t>(size, bytes.size() - body);
            const std::uint64_t frames = data * 8 / (channels * std::max<std::uint64_t>(bits, 4));
            return lasting(static_cast<double>(frames) / static_cast<double>(*frequency));
        }
        at = body +
             static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
    }
    return refused("a WAV file without sound data");
}

constexpr unsigned char kFlacComments = 4;
constexpr std::size_t kMostCommentBytes = std::size_t{64} << 10;

// The mixer copies every comment of a FLAC file as a C string: an empty one
// (which the decoder hands over as none) crashes it, and many megabytes of
// them would run past the decode's allocation cap, where a copy refused
// crashes it too.
std::optional<std::string> flacCommentsProblem(Bytes body) {
    if (body.size() > kMostCommentBytes) {
        return "a FLAC file whose comments take more than " +
               std::to_string(kMostCommentBytes >> 10) + " KiB";
    }
    if (body.size() < 8) {
        return std::nullopt;
    }
    std::size_t at = 4 + static_cast<std::size_t>(littleEndian(body, 0, 4));
    if (at + 4 > body.size()) {
        return std::nullopt;
    }
    const std::uint64_t count = littleEndian(body, at, 4);
    at += 4;
    for (std::uint64_t i = 0; i < count && at + 4 <= body.size(); ++i) {
        const std::uint64_t length = littleEndian(body, at, 4);
        if (length == 0) {
            return "a FLAC file with an empty comment";
        }
        at += 4 + static_cast<std::size_t>(std::min<std::uint64_t>(length, body.size()));
    }
    return std::nullopt;
}

ClipHeader flacHeader(Bytes bytes) {
    // "fLaC", the block header, then the stream information.
    if (bytes.size() < 8 + 18 || (bytes[4] & 0x7F) != 0) {
        return refused("a FLAC file without its stream information");
    }
    // The stream information comes once, first: the mixer makes a converter
    // for every one it meets and loses all but the last.
    for (std::size_t at = 4; at + 4 <= bytes.size();) {
        const unsigned char header = bytes[at];
        const auto length = static_cast<std::size_t>(bigEndian(bytes, at + 1, 3));
        if (at > 4 && (header & 0x7F) == 0) {
            return refused("a FLAC file with its stream information given twice");
        }
        if ((header & 0x7F) == kFlacComments) {
            const Bytes body = bytes.subspan(at + 4, std::min(length, bytes.size() - at - 4));
            if (std::optional<std::string> problem = flacCommentsProblem(body)) {
                return refused(std::move(*problem));
            }
        }
        if (header & 0x80) {
            break;
        }
        at += 4 + length;
    }
    const std::uint64_t packed = bigEndian(bytes, 8 + 10, 8);
    const std::uint64_t frequency = packed >> 44;
    const std::uint64_t samples = packed & 0xFFFFFFFFFull;
    if (frequency == 0 || samples == 0) {
        return refused("a FLAC file that does not say how long its sound is");
    }
    return lasting(static_cast<double>(samples) / static_cast<double>(frequency));
}

// Ogg pages carry the position (in samples) reached by their end; the last
// page's is the stream's length.
ClipHeader oggHeader(Bytes bytes) {
    constexpr std::size_t kFirstPacket = 28;  // after a page header with one segment
    std::uint64_t frequency = 0;
    if (startsWith(bytes, kFirstPacket, "\x01vorbis") && bytes.size() >= kFirstPacket + 16) {
        frequency = littleEndian(bytes, kFirstPacket + 12, 4);
    } else if (startsWith(bytes, kFirstPacket, "OpusHead")) {
        frequency = 48000;  // Opus positions count at 48 kHz whatever the input was
    } else {
        return refused("an Ogg file of neither Vorbis nor Opus sound");
    }
    std::size_t last = bytes.size();
    while (last > 0) {
        --last;
        if (startsWith(bytes, last, "OggS") && last + 14 <= bytes.size()) {
            break;
        }
    }
    const std::uint64_t position = littleEndian(bytes, last + 6, 8);
    if (frequency == 0 || position == ~std::uint64_t{0}) {
        return refused("an Ogg file that does not say how long its sound is");
    }
    return lasting(static_cast<double>(position) / static_cast<double>(frequency));
}

}  // namespace

std::string clipTooLong(double seconds) {
    return "the sound lasts " + std::to_string(static_cast<long long>(seconds)) +
           " s; a clip lasts at most " + std::to_string(static_cast<int>(kMaximumClipSeconds)) +
           " s";
}

ClipHeader readClipHeader(Bytes bytes) {
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
        return wavHeader(bytes);
    }
    if (startsWith(bytes, 0, "fLaC")) {
        return flacHeader(bytes);
    }
    if (startsWith(bytes, 0, "OggS")) {
        return oggHeader(bytes);
    }
    return refused("not a WAV, Ogg or FLAC file");
}

}  // namespace beatpad
