/*
 * Checks that sounds, pictures, sprite settings and fonts which cannot be used are refused
 * promptly and with a clear reason. Helpers build WAV, FLAC and Ogg data byte by byte, so that a
 * header can claim one length while the data holds another. The first table hands such bytes
 * straight to readClipHeader. The later tests put files, folders or FIFOs under a temporary root,
 * load them through the asset store or the text cache, and compare the captured log with the
 * reason expected. The file must be in place before the load.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "headless_view.h"
#include "platform/sdl/clip_header.h"
#include "platform/sdl/sdl_asset_store.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/text_cache.h"
#include "support/captured_log.h"

namespace beatpad {
namespace {

namespace fs = std::filesystem;
using testing::CapturedLog;

// The string carries its own length, so NUL bytes inside it are written too. The stream closes
// before the function returns, so a load may follow directly.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Makes a valid 4 by 4 picture for tests whose fault lies elsewhere. A failed ASSERT leaves only
// this helper, not the test that called it.
void writePng(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

// Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
// here does. A loader that opened it blindly would hang the test, so ending at all is part of what
// is checked.
void makeFifo(const fs::path& file) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

// Lowest byte first, as RIFF and Ogg store numbers: 22050 is 0x5622, so four bytes give 22 56 00
// 00. The cast keeps the low eight bits of each shift. At most 8 bytes may be asked for, since a
// shift by 64 or more is undefined.
std::string littleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>(value >> (8 * i));
    }
    return text;
}

// Highest byte first, as FLAC stores its numbers: 34 in three bytes gives 00 00 22. The same limit
// of 8 bytes holds.
std::string bigEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int i = bytes - 1; i >= 0; --i) {
        text += static_cast<char>(value >> (8 * i));
    }
    return text;
}

// A WAV file of 16-bit PCM at the rate, with `dataBytes` bytes of silence.
std::string wav(std::uint32_t frequency, int channels, std::uint32_t dataBytes) {
    // In order: format 1 (PCM), channels, frames per second, bytes per second, bytes per frame,
    // bits per sample. At 22050 Hz mono that is 44100 bytes per second, so 22050 bytes of data
    // last 0.5 s.
    std::string fmt = littleEndian(1, 2) + littleEndian(static_cast<std::uint64_t>(channels), 2) +
                      littleEndian(frequency, 4) + littleEndian(frequency * 2u * channels, 4) +
                      littleEndian(2u * static_cast<std::uint64_t>(channels), 2) +
                      littleEndian(16, 2);
    // The fixed layout puts "data" at byte 36 of the file and its length at byte 40. Cases below
    // cut or patch the result at those offsets, so a change here has to be carried over to them.
    std::string body = "WAVEfmt " + littleEndian(16, 4) + fmt + "data" +
                       littleEndian(dataBytes, 4) + std::string(dataBytes, '\0');
    // The RIFF size counts what follows the first eight bytes, which is exactly the body.
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

// The start of a FLAC file: its stream information, with no audio frames.
std::string flac(std::uint64_t frequency, std::uint64_t samples) {
    // Four fields share 64 bits: the rate in the top 20, channels less one in 3, bits per sample
    // less one in 5, and the sample count in the low 36. So 1 means stereo and 15 means 16 bits.
    const std::uint64_t packed = frequency << 44 | (1ull << 41) | (15ull << 36) | samples;
    // The byte 0x80 marks the last metadata block, of type 0 (stream information). Its length of
    // 34 is the sum of the fields after it: 2 + 2 + 3 + 3 + 8 + 16. The marker sits at byte 4,
    // where cases below replace it with 0 to let another block follow.
    return std::string("fLaC") + '\x80' + bigEndian(34, 3) + bigEndian(4096, 2) +
           bigEndian(4096, 2) + bigEndian(0, 3) + bigEndian(0, 3) + bigEndian(packed, 8) +
           std::string(16, '\0');
}

// Computes a cyclic redundancy check bit by bit, highest bit first and starting from 0. Bits is
// the width of the check, and the polynomial is given without its top bit. FLAC uses a width of 8
// for a frame's header and 16 for the whole frame.
template <int Bits>
std::uint32_t frameCheck(const std::string& bytes, std::uint32_t polynomial) {
    std::uint32_t crc = 0;
    for (unsigned char byte : bytes) {
        // Lines the byte up with the top of the check: no shift for 8 bits, a shift of 8 for 16
        // bits.
        crc ^= std::uint32_t{byte} << (Bits - 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & (1u << (Bits - 1)) ? (crc << 1) ^ polynomial : crc << 1;
        }
        // Bits shifted out past the width pile up above it during the inner loop. They do not
        // affect the test of the top bit, so dropping them once per byte is enough.
        crc &= (1u << Bits) - 1;
    }
    return crc;
}

// A FLAC file of 16-bit mono silence at the rate whose stream information
// claims `claimed` samples and whose frames (each a constant of 65535
// samples, 12 bytes) hold `frames` * 65535: a few bytes that decode to as
// much sound as they like.
std::string flacOfSilence(std::uint64_t frequency, std::uint64_t claimed, int frames) {
    constexpr std::uint64_t kBlock = 65535;
    // Laid out as in flac() but with 0 for the channels, which means mono. The claimed count goes
    // in as given and is not tied to the number of frames, which is what lets the header lie.
    const std::uint64_t packed = frequency << 44 | (0ull << 41) | (15ull << 36) | claimed;
    std::string file = std::string("fLaC") + '\x80' + bigEndian(34, 3) + bigEndian(kBlock, 2) +
                       bigEndian(kBlock, 2) + bigEndian(0, 3) + bigEndian(0, 3) +
                       bigEndian(packed, 8) + std::string(16, '\0');
    // The frame number takes one byte only up to 127, so at most 128 frames can be written this
    // way.
    for (int number = 0; number < frames; ++number) {
        // Fixed block size, the size in 16 bits after the header, the rate of
        // the stream information, one channel of 16 bits; the frame number
        // in one byte of its UTF-8-like code.
        std::string frame =
            std::string("\xFF\xF8\x70\x08") + static_cast<char>(number) + bigEndian(kBlock - 1, 2);
        // The header check covers the bytes so far, so it has to be added before the subframe.
        frame += static_cast<char>(frameCheck<8>(frame, 0x07));
        frame += std::string(3, '\0');  // a constant subframe of 0
        // The second check covers the entire frame, the first check included. A decoder that
        // verifies frames rejects one where either is wrong.
        file += frame + bigEndian(frameCheck<16>(frame, 0x8005), 2);
    }
    return file;
}

// An Ogg page holding one packet.
std::string oggPage(std::uint64_t position, const std::string& packet) {
    // The byte 0x02 marks the first page of a stream, and the position tells how many samples are
    // complete by the end of the page. The twelve zero bytes fill serial number, sequence number
    // and checksum. One length byte describes the packet, so it must be shorter than 255 bytes.
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + littleEndian(position, 8) +
           std::string(12, '\0') + std::string(1, '\x01') +
           std::string(1, static_cast<char>(packet.size())) + packet;
}

// The first page gives the rate and the last one the position, and the length is one divided by
// the other: 48000 / 48000 is 1 s. The second packet needs no real audio for that.
std::string vorbisOgg(std::uint32_t frequency, std::uint64_t lastPosition) {
    std::string identification = "\x01vorbis" + littleEndian(0, 4) + std::string(1, '\x02') +
                                 littleEndian(frequency, 4) + std::string(13, '\0');
    return oggPage(0, identification) + oggPage(lastPosition, "audio");
}

// An empty problem means the header must be accepted, and only then is seconds compared; refused
// cases put 0.0 there.
struct ClipCase {
    const char* name;
    std::string bytes;
    double seconds;       // what the header says, when it may be decoded
    const char* problem;  // or what is wrong
    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class ClipHeaders : public ::testing::TestWithParam<ClipCase> {};

// The length is known before anything is decoded; a clip that claims hours is
// refused from its first bytes.
TEST_P(ClipHeaders, SayHowLongTheSoundIsBeforeDecoding) {
    const ClipCase& c = GetParam();
    // The span only views the parameter's bytes, which outlive the call. Its size is the real
    // number of bytes, so a length claimed in the header can be checked against it.
    ClipHeader header = readClipHeader(
        std::span(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()));
    EXPECT_EQ(header.problem, c.problem);
    if (*c.problem == '\0') {
        EXPECT_NEAR(header.seconds, c.seconds, 1e-6);
    }
}

// The limit itself is allowed: 960 bytes at 8 Hz mono are 16 bytes per second, so exactly 60 s. In
// the comment cases 0x84 starts a last block of type 4, and its length has to match what follows:
// four numbers of 4 bytes make 16, and three numbers plus the five bytes of "A=1.5" make 17. The
// doubled stream information skips the second "fLaC" with substr(4), so only the block is
// repeated.
INSTANTIATE_TEST_SUITE_P(
    Formats, ClipHeaders,
    ::testing::Values(
        ClipCase{"HalfASecondOfWav", wav(22050, 1, 22050), 0.5, ""},
        ClipCase{"WavOfAMinute", wav(8, 1, 960), 60.0, ""},
        ClipCase{"WavAtOneFramePerSecond", wav(1, 1, 200), 0.0,
                 "the sound lasts 100 s; a clip lasts at most 60 s"},
        // A header may claim 4 GiB of sound: only the bytes there count.
        ClipCase{"WavClaimingMoreDataThanItHolds",
                 wav(22050, 1, 100).replace(40, 4, littleEndian(0xFFFFFFFFu, 4)), 50.0 / 22050, ""},
        ClipCase{"WavWithoutFormat", "RIFF" + littleEndian(12, 4) + "WAVEdata" + littleEndian(0, 4),
                 0.0, "a WAV file without a usable format before its sound"},
        ClipCase{"WavWithoutSound", wav(22050, 1, 0).substr(0, 36), 0.0,
                 "a WAV file without sound data"},
        ClipCase{"FlacOfTwoSeconds", flac(44100, 88200), 2.0, ""},
        ClipCase{"FlacOfTenHours", flac(44100, 44100ull * 36000), 0.0,
                 "the sound lasts 36000 s; a clip lasts at most 60 s"},
        ClipCase{"FlacOfUnknownLength", flac(44100, 0), 0.0,
                 "a FLAC file that does not say how long its sound is"},
        ClipCase{
            "FlacWithItsStreamInformationTwice",
            flac(44100, 88200).replace(4, 1, std::string(1, '\0')) + flac(44100, 88200).substr(4),
            0.0, "a FLAC file with its stream information given twice"},
        // Comments: the vendor string, their count, each with its length.
        ClipCase{"FlacWithAnEmptyComment",
                 flac(44100, 88200).replace(4, 1, std::string(1, '\0')) + "\x84" +
                     bigEndian(16, 3) + littleEndian(0, 4) + littleEndian(2, 4) +
                     littleEndian(0, 4) + littleEndian(0, 4),
                 0.0, "a FLAC file with an empty comment"},
        ClipCase{"FlacWithAComment",
                 flac(44100, 88200).replace(4, 1, std::string(1, '\0')) + "\x84" +
                     bigEndian(17, 3) + littleEndian(0, 4) + littleEndian(1, 4) +
                     littleEndian(5, 4) + "A=1.5",
                 2.0, ""},
        ClipCase{"FlacWithAMegabyteOfComments",
                 flac(44100, 88200).replace(4, 1, std::string(1, '\0')) + "\x84" +
                     bigEndian(1 << 20, 3) + std::string(1 << 20, 'x'),
                 0.0, "a FLAC file whose comments take more than 64 KiB"},
        ClipCase{"FlacCutShort", flac(44100, 88200).substr(0, 20), 0.0,
                 "a FLAC file without its stream information"},
        ClipCase{"VorbisOfASecond", vorbisOgg(48000, 48000), 1.0, ""},
        ClipCase{"VorbisOfTenHours", vorbisOgg(48000, 48000ull * 36000), 0.0,
                 "the sound lasts 36000 s; a clip lasts at most 60 s"},
        ClipCase{"OggOfSomethingElse", oggPage(0, "\x80theora") + oggPage(1, "x"), 0.0,
                 "an Ogg file of neither Vorbis nor Opus sound"},
        ClipCase{"Mp3", "ID3\x04" + std::string(60, '\0'), 0.0, "not a WAV, Ogg or FLAC file"},
        ClipCase{"Empty", "", 0.0, "not a WAV, Ogg or FLAC file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test a store of its own over an empty temporary folder, with the log captured.
struct AssetFiles : ::testing::Test {
    testing::HeadlessView view;
    SdlAudioOutput audio;
    testing::TemporaryDirectory root;
    // Built from the folder, the textures and the audio output, so it must stay declared after
    // them: members are constructed in this order and destroyed in reverse.
    SdlAssetStore store{root.path(), view.textures, audio};
    CapturedLog log;
};

// The path is relative to the store's root, and its extension decides whether it is loaded as a
// sprite or as a clip. The function make receives the full path and may create nothing, as for the
// missing sprite.
struct HostileAsset {
    const char* name;
    const char* path;
    std::function<void(const fs::path& at)> make;
    const char* problem;  // what the error and the store's reason say
    friend void PrintTo(const HostileAsset& c, std::ostream* os) { *os << c.name; }
};

class AnAssetThatCannotBeUsed : public AssetFiles,
                                public ::testing::WithParamInterface<HostileAsset> {};

// Whatever is at an asset's path, the load ends at once with one error naming
// the file and why, and the store gives the same reason to whoever asks.
TEST_P(AnAssetThatCannotBeUsed, IsRefusedAtOnceNamingTheFile) {
    const HostileAsset& c = GetParam();
    const fs::path file = root.path() / c.path;
    c.make(file);
    const bool sprite = fs::path(c.path).extension() == ".png";
    // The two calls return different reference types, so each is turned into a bool before the
    // conditional joins them.
    const bool loaded =
        sprite ? static_cast<bool>(store.sprite(c.path)) : static_cast<bool>(store.clip(c.path));
    EXPECT_FALSE(loaded);
    std::vector<std::string> errors = log.texts(LogLevel::Error);
    // One failed load must log one error, even if several layers notice the fault.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(file.string() + ": "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
    // The store's reason has to begin with the problem, without the file name that comes first in
    // the log. It is asked for by the same relative path as the load.
    EXPECT_EQ(store.problemWith(c.path).find(c.problem), 0u) << store.problemWith(c.path);
}

// What the file holds counts, not its extension: GIF bytes in a.png and an MP3 tag in a.wav are
// refused. The FLAC with the lying header has 74 frames of 65535 samples, about 606 s at 8000 Hz,
// while its header claims 8000 samples, or 1 s. It passes the header check and has to be stopped
// while decoding. Messages ending in "more than " leave out the figure, which the test does not
// pin.
INSTANTIATE_TEST_SUITE_P(
    Files, AnAssetThatCannotBeUsed,
    ::testing::Values(
        HostileAsset{"SpriteThatIsAFifo", "a.png", makeFifo, "it is a FIFO, not a regular file"},
        HostileAsset{"SpriteThatIsAFolder", "a.png",
                     [](const fs::path& at) { fs::create_directory(at); },
                     "it is a folder, not a regular file"},
        HostileAsset{"MissingSprite", "a.png", [](const fs::path&) {},
                     "it cannot be read: No such file or directory"},
        HostileAsset{"SpriteThatIsNotAPicture", "a.png",
                     [](const fs::path& at) { writeBytes(at, "GIF89a and more"); },
                     "not a PNG file"},
        HostileAsset{"ClipThatIsAFifo", "a.wav", makeFifo, "it is a FIFO, not a regular file"},
        HostileAsset{"ClipThatIsAnMp3", "a.wav",
                     [](const fs::path& at) { writeBytes(at, "ID3\x04" + std::string(60, '\0')); },
                     "not a WAV, Ogg or FLAC file"},
        // Ten minutes of sound behind a header that says one second.
        HostileAsset{"ClipWhoseStreamHoldsMoreThanItsHeaderSays", "a.flac",
                     [](const fs::path& at) { writeBytes(at, flacOfSilence(8000, 8000, 74)); },
                     "it decodes to more than "},
        // A kilobyte whose ADPCM blocks had the WAV reader ask for 4 GiB at once.
        HostileAsset{"WavWhoseBlocksClaimGigabytes", "a.wav",
                     [](const fs::path& at) {
                         // BEATPAD_CLIP_CORPUS has to be defined by the build as the path of the
                         // sample folder. A missing sample makes copy_file throw, so the test
                         // fails instead of running on nothing.
                         fs::copy_file(
                             fs::path(BEATPAD_CLIP_CORPUS) / "adpcm-claiming-gigabytes.wav", at);
                     },
                     "it decodes to more than "},
        // The mixer read a NUL-less comment as a C string and crashed.
        HostileAsset{"FlacWithAnEmptyCommentTheFuzzerFound", "a.flac",
                     [](const fs::path& at) {
                         // The reason is the same one that readClipHeader gives for the hand-built
                         // case above, here reached through the store.
                         fs::copy_file(fs::path(BEATPAD_CLIP_CORPUS) / "flac-empty-comment.flac",
                                       at);
                     },
                     "a FLAC file with an empty comment"},
        HostileAsset{"ClipOfTenHoursOfFlac", "a.flac",
                     [](const fs::path& at) { writeBytes(at, flac(44100, 44100ull * 36000)); },
                     "the sound lasts 36000 s; a clip lasts at most 60 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no path, since the settings file is always a.png.json. The problem is the text that
// directly follows the file name and a colon in the warning.
struct HostileSidecar {
    const char* name;
    std::function<void(const fs::path& at)> make;
    const char* problem;
    friend void PrintTo(const HostileSidecar& c, std::ostream* os) { *os << c.name; }
};

class ASidecarThatCannotBeUsed : public AssetFiles,
                                 public ::testing::WithParamInterface<HostileSidecar> {};

// The sprite still draws, at the default settings, after a warning naming the
// settings file; nothing waits on it or reads all of it.
TEST_P(ASidecarThatCannotBeUsed, LeavesTheDefaultsWithAWarning) {
    // The picture itself is valid, so the settings file is the only thing that can cause a
    // message.
    writePng(root.path() / "a.png");
    const fs::path sidecar = root.path() / "a.png.json";
    GetParam().make(sidecar);
    SpriteRef sprite = store.sprite("a.png");
    ASSERT_NE(sprite, nullptr);
    // The default has to survive whole: settings files that set pixelsPerUnit to 1 or 2 before
    // their fault must not be applied in part.
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
    EXPECT_TRUE(log.texts(LogLevel::Error).empty());
    std::vector<std::string> warnings = log.texts(LogLevel::Warning);
    // Exactly one warning and no error, because the sprite remains usable.
    ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find(sidecar.string() + ": " + GetParam().problem), std::string::npos)
        << warnings[0];
}

// Columns count from 1. With 128 levels allowed, the 129th bracket is refused at column 129, and
// 60000 brackets stay below the size limit so that depth is what fails. The cut text is 20
// characters long, so the parser stops at column 21. The NUL case passes its length of 4, as the
// string would otherwise end at the NUL. A float ends near 3.4e38, so 1e300 and -1e39 do not fit,
// while 1e-300 would become 0, which is not positive.
INSTANTIATE_TEST_SUITE_P(
    Files, ASidecarThatCannotBeUsed,
    ::testing::Values(
        HostileSidecar{"AFifo", makeFifo, "is a FIFO, not a regular file"},
        HostileSidecar{"AFolder", [](const fs::path& at) { fs::create_directory(at); },
                       "is a folder, not a regular file"},
        HostileSidecar{"FortyMegabytesOfBrackets",
                       [](const fs::path& at) {
                           // Writes one bracket and then grows the file to 41943040 bytes, the
                           // added part reading as zeros. Those zeros would be a fault as well, so
                           // expecting the size message shows that the size is checked before the
                           // content.
                           writeBytes(at, "[");
                           fs::resize_file(at, 40u << 20);
                       },
                       "is larger than 65536 bytes"},
        HostileSidecar{"NestedTooDeeply",
                       [](const fs::path& at) { writeBytes(at, std::string(60000, '[')); },
                       "nested deeper than 128 levels at line 1, column 129"},
        HostileSidecar{"AKeyGivenTwice",
                       [](const fs::path& at) {
                           writeBytes(at, R"({"pixelsPerUnit": 1, "pixelsPerUnit": 2})");
                       },
                       "/pixelsPerUnit: the key \"pixelsPerUnit\" is given twice in one object"},
        HostileSidecar{"CutShort",
                       [](const fs::path& at) { writeBytes(at, R"({"pixelsPerUnit": 1,)"); },
                       "parse error at line 1, column 21: syntax error while parsing object key"},
        HostileSidecar{"ANulByte",
                       [](const fs::path& at) { writeBytes(at, std::string("{}\0[", 4)); },
                       "contains a NUL byte at line 1, column 3"},
        HostileSidecar{"PixelsPerUnitBeyondAFloat",
                       [](const fs::path& at) { writeBytes(at, R"({"pixelsPerUnit": 1e300})"); },
                       "/pixelsPerUnit: expected a positive number of float range"},
        HostileSidecar{"PixelsPerUnitBelowAFloat",
                       [](const fs::path& at) { writeBytes(at, R"({"pixelsPerUnit": 1e-300})"); },
                       "/pixelsPerUnit: expected a positive number of float range"},
        HostileSidecar{"APivotBeyondAFloat",
                       [](const fs::path& at) { writeBytes(at, R"({"pivot": [0, -1e39]})"); },
                       "/pivot: expected two numbers of float range"}),
    [](const auto& info) { return std::string(info.param.name); });

// The frames that a lying header hides decode when the header tells the truth:
// the refusal above is of their length, not of a broken file.
TEST_F(AssetFiles, AStreamAsLongAsItsHeaderSaysDecodes) {
    // Four frames hold 262140 samples, which is what the header claims: about 32.8 s at 8000 Hz,
    // within the limit of 60 s.
    writeBytes(root.path() / "a.flac", flacOfSilence(8000, 65535 * 4, 4));
    AudioClipRef clip = store.clip("a.flac");
    ASSERT_NE(clip, nullptr) << store.problemWith("a.flac");
    EXPECT_NEAR(clip->lengthSeconds, 65535.0 * 4 / 8000, 0.1);
}

// The text cache takes a file path and not the store, so its own opening of the font needs the
// same check against blocking.
TEST_F(AssetFiles, AFontThatIsAFifoIsReportedAtOnce) {
    const fs::path font = root.path() / "font.ttf";
    makeFifo(font);
    TextCache text(view.video.renderer(), font);
    EXPECT_FALSE(text.fontReady());
    // Asking for text without a font gives null and must not fail the program.
    EXPECT_EQ(text.get("Sound", 32, TextAlignment::Centre), nullptr);
    // Compared after get(), so the list also shows that the failed request added no second error
    // to the one from construction.
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"cannot open the font " + font.string() +
                                       ": it is a FIFO, not a regular file"});
}

}  // namespace
}  // namespace beatpad
