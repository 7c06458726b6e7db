// libFuzzer target for project.json: whatever bytes the file holds, the
// settings are refused with the pointer of the bad value, or the shipped
// scenes run under them (the first scene of their build list, with every
// component type) for a second and a half of frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_app.h"
#include "platform/log.h"
#include "platform/scene_data/scene_data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace beatpad;
    static ScopedLogSink quiet([](LogLevel, std::string_view) {});
    ProjectSettings settings;
    AdvertisingSection advertising;
    ProjectSection* sections[] = {&advertising};
    try {
        settings = parseProjectSettings(std::string_view(reinterpret_cast<const char*>(data), size),
                                        fuzz::shippedAssets(), sections);
    } catch (const SceneDataError&) {
        return 0;
    }
    fuzz::HeadlessApp app(settings, fuzz::shippedAssets(), advertising.settings);
    World& world = app.world();
    if (!settings.buildList.empty() && world.scenes().loadNow(0)) {
        app.runLongFrames();
    }
    return 0;
}
