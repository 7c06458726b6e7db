// libFuzzer target for scripts: whatever bytes a script holds, it is refused
// with the line that is wrong, or it drives the shipped app from its first
// scene (clicks, keys, frames) for at most ten seconds of frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "fuzz_app.h"
#include "main/beatpad/app_project.h"
#include "platform/log.h"

namespace {

constexpr std::uint64_t kMostFrames = 600;

struct Project {
    beatpad::ProjectSettings settings;
    beatpad::AdvertisingSettings advertising;
};

const Project& project() {
    static const Project shipped = [] {
        beatpad::AppProject loaded = beatpad::loadAppProject(beatpad::fuzz::shippedAssets());
        return Project{std::move(loaded.settings), std::move(loaded.advertising)};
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
    // A shot makes its folder under the output folder, and the null back end
    // takes none; the fuzzer's shots are left out.
    Script script = std::get<Script>(std::move(parsed));
    std::erase_if(script,
                  [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Shot; });
    fuzz::HeadlessApp app(project().settings, fuzz::shippedAssets(), project().advertising);
    if (!app.run().loadFirstScene()) {
        std::abort();  // the shipped first scene always loads
    }
    app.run().runScript(script, kMostFrames);
    return 0;
}
