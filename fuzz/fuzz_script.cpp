// libFuzzer target for scripts: whatever bytes a script holds, it is refused
// with the line that is wrong, or it drives the shipped app from its first
// scene (clicks, keys, frames) for at most ten seconds of frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "fuzz_app.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMostFrames = 600;

struct Project {
    beatpad::ProjectSettings settings;
    beatpad::AdvertisingSettings advertising;
};

const Project& project() {
    static const Project shipped = [] {
        beatpad::AdvertisingSection advertising;
        beatpad::ProjectSection* sections[] = {&advertising};
        beatpad::ProjectSettings settings =
            beatpad::loadProjectSettings(beatpad::fuzz::shippedAssets(), sections);
        return Project{std::move(settings), std::move(advertising.settings)};
    }();
    return shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace beatpad;
    static ScopedLogSink quiet([](LogLevel, std::string_view) {});
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    auto parsed = parseScript(in);
    if (!std::holds_alternative<Script>(parsed)) {
        return 0;
    }
    // A shot makes its folder under the output folder; the fuzzer's shots are
    // left out, so that no run writes to the disk.
    Script script = std::get<Script>(std::move(parsed));
    std::erase_if(script,
                  [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Shot; });
    fuzz::HeadlessApp app(project().settings, fuzz::shippedAssets(), project().advertising);
    World& world = app.world();
    if (!world.scenes().loadNow(0)) {
        std::abort();  // the shipped first scene always loads
    }
    ScriptHost host{world, app.scripted(),
                    [&] {
                        if (world.time().frameCount < kMostFrames) {
                            app.runFrame(kHeadlessFrameSeconds);
                        } else if (!world.hasQuit()) {
                            world.quit();
                        }
                    },
                    [](const fs::path&) { return false; }, fs::path()};
    runScript(script, host);
    return 0;
}
