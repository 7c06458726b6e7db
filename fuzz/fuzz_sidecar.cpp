// libFuzzer target for a sprite's settings file (NAME.png.json): whatever
// bytes it holds, reading it gives settings a sprite can be drawn with, the
// defaults after one warning naming the file when it cannot be used, and logs
// no error.
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_work.h"
#include "platform/log.h"
#include "platform/sdl/sprite_import.h"

namespace {

namespace fs = std::filesystem;

using beatpad::fuzz::fail;
using beatpad::fuzz::workFolder;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path png = workFolder() / "a.png";
    beatpad::fuzz::writeInput(workFolder() / "a.png.json", data, size);
    int warnings = 0;
    beatpad::ScopedLogSink sink([&](beatpad::LogLevel level, std::string_view text) {
        if (level == beatpad::LogLevel::Error) {
            fail("an error was logged");
        }
        if (level == beatpad::LogLevel::Warning) {
            ++warnings;
            if (text.find("a.png.json: ") == std::string_view::npos) {
                fail("a warning that does not name the file");
            }
        }
    });
    const beatpad::SpriteImport defaults{37.0f, {0.25f, 0.75f}};
    const beatpad::SpriteImport read = beatpad::readSpriteImport(png, defaults);
    if (warnings > 1) {
        fail("more than one warning");
    }
    if (warnings == 1 &&
        (read.pixelsPerUnit != defaults.pixelsPerUnit || read.pivot != defaults.pivot)) {
        fail("a refused file changed the settings");
    }
    if (!std::isfinite(read.pixelsPerUnit) || read.pixelsPerUnit <= 0.0f ||
        !std::isfinite(read.pivot.x) || !std::isfinite(read.pivot.y)) {
        fail("settings a sprite cannot be drawn with");
    }
    return 0;
}
