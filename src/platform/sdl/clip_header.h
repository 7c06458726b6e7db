#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace beatpad {

// The longest sound a clip may hold. A pad's sound lasts a second or two; a
// few compressed bytes can claim hours (a FLAC file of silence), which the
// mixer would decode whole into memory when the clip loads.
inline constexpr double kMaximumClipSeconds = 60.0;

// What the first bytes of a clip say about it, read before it is decoded.
struct ClipHeader {
    // How long the sound lasts, at most, by what the file says of itself.
    double seconds = 0.0;
    // Why it may not be decoded; empty when it may.
    std::string problem;
};

// Reads a WAV, Ogg (Vorbis or Opus) or FLAC file's header: its length is the
// longest its sound data can decode to (WAV), the last page's position (Ogg)
// or the count the stream information gives (FLAC). A file of another kind,
// one that does not say its length, and one longer than kMaximumClipSeconds
// have a problem.
ClipHeader readClipHeader(std::span<const unsigned char> bytes);

// "the sound lasts 36000 s; a clip lasts at most 60 s".
std::string clipTooLong(double seconds);

}  // namespace beatpad
