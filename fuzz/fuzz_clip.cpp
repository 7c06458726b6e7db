// libFuzzer target for clips: whatever bytes a clip file holds, the audio
// output (SDL's mixer on its dummy device) decodes it into a clip of at most
// the longest clip's length or refuses it with one error naming the file and
// why, within the decode's allocation cap, and the clip plays.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_work.h"
#include "platform/log.h"
#include "platform/sdl/clip_header.h"
#include "platform/sdl/sdl_audio_output.h"

namespace {

namespace fs = std::filesystem;

using beatpad::fuzz::fail;
using beatpad::fuzz::workFolder;

beatpad::SdlAudioOutput& audio() {
    static beatpad::SdlAudioOutput* output = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto* made = new beatpad::SdlAudioOutput();
        if (!made->available()) {
            fail("the dummy audio device did not open");
        }
        return made;
    }();
    return *output;
}

}  // namespace

// The mixer (2.6.2) loses the converter it made for a FLAC stream whose
// metadata turns out bad after the stream information, some 14 KB a file;
// the app loads each clip once. Blocks SDL itself allocates are not counted
// as leaks here: the clips this target keeps are reachable from the output.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    beatpad::SdlAudioOutput& output = audio();
    const fs::path path = workFolder() / "clip";
    beatpad::fuzz::writeInput(path, data, size);
    int errors = 0;
    beatpad::ScopedLogSink sink([&](beatpad::LogLevel level, std::string_view text) {
        if (level == beatpad::LogLevel::Error) {
            ++errors;
            if (text.find(path.string() + ": ") == std::string_view::npos) {
                fail("an error that does not name the file");
            }
        }
    });
    std::string why;
    beatpad::AudioClipRef clip = output.load(path, "clips/fuzz", &why);
    if (clip == nullptr) {
        if (errors != 1 || why.empty()) {
            fail("a refused clip without one error and a reason");
        }
        return 0;
    }
    if (errors != 0) {
        fail("a loaded clip with an error");
    }
    if (!(clip->lengthSeconds >= 0.0f) ||
        clip->lengthSeconds > static_cast<float>(beatpad::kMaximumClipSeconds) + 1.0f) {
        fail("a clip longer than a clip may be");
    }
    output.play(*clip, 1.0f);
    return 0;
}
