// beatpad-transitions preview: renders transitions through the real engine and
// renderer, headless, as animated GIFs, so an order can be seen before it is
// chosen; "preview all" adds a contact sheet of every order at mid-progress.

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "contact_sheet.h"
#include "gif_writer.h"
#include "order_kinds.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "transition_recording.h"

namespace beatpad {
namespace {

constexpr std::string_view kUsage =
    "usage: beatpad-transitions preview NAME [--corner V] [--side V] [--direction V]\n"
    "           [--blocks-per-group N] [--type In|Out] [--size WxH] [--width-in-blocks N]\n"
    "           [--fps N] [--seed N] --out FILE.gif\n"
    "       beatpad-transitions preview all [--type In|Out] [--size WxH]\n"
    "           [--width-in-blocks N] [--fps N] [--seed N] --out DIR\n"
    "  NAME: all-at-once, checkerboard, corner-wipe, diamond, lines, random, side-wipe,\n"
    "        spiral, teeth; V as for the order command\n";

constexpr int kLastFrameHoldCentiseconds = 100;

glm::ivec2 parseSize(const std::string& text) {
    const auto x = text.find('x');
    try {
        std::size_t widthEnd = 0;
        std::size_t heightEnd = 0;
        const int width = std::stoi(text.substr(0, x), &widthEnd);
        const int height = std::stoi(text.substr(x + 1), &heightEnd);
        if (x != std::string::npos && widthEnd == x && heightEnd == text.size() - x - 1 &&
            width >= 2 && height >= 2 && width <= 4096 && height <= 4096) {
            return {width, height};
        }
    } catch (const std::logic_error&) {
    }
    throw UsageError("--size: '" + text + "' is not WxH with both from 2 to 4096");
}

TransitionType parseType(const std::string& text) {
    if (text == "In") {
        return TransitionType::In;
    }
    if (text == "Out") {
        return TransitionType::Out;
    }
    throw UsageError("--type: '" + text + "' is neither In nor Out");
}

void writeGif(const TransitionRecording& recording, int framesPerSecond,
              const std::filesystem::path& path) {
    GifWriter gif(path, recording.size.x, recording.size.y);
    const int delay = static_cast<int>(std::lround(100.0 / framesPerSecond));
    for (std::size_t i = 0; i < recording.frames.size(); ++i) {
        const bool last = i + 1 == recording.frames.size();
        gif.addFrame(recording.frames[i], last ? kLastFrameHoldCentiseconds : delay);
    }
    gif.close();
}

void printLogToStandardError(LogLevel level, std::string_view text) {
    std::cerr << logLevelName(level) << ": " << text << '\n';
}

bool anyOrderOption(const OrderOptionArguments& a) {
    return a.corner || a.side || a.direction || a.blocksPerGroup;
}

}  // namespace

int runPreviewCommand(int argc, char** argv) {
    CLI::App app("Renders a transition as an animated GIF", "beatpad-transitions preview");
    std::string name;
    OrderOptionArguments options;
    std::string type = "Out";
    std::string size = "270x480";
    std::int32_t widthInBlocks = 9;
    int framesPerSecond = 20;
    std::optional<std::uint64_t> seed;
    std::filesystem::path out;
    app.add_option("NAME", name, "the order, or all")->required();
    addOrderOptionFlags(app, options);
    app.add_option("--type", type, "In uncovers the screen, Out covers it");
    app.add_option("--size", size, "view size in pixels, WxH");
    app.add_option("--width-in-blocks", widthInBlocks, "blocks across the view (1 to 60)");
    app.add_option("--fps", framesPerSecond, "frames per second (1 to 100)");
    app.add_option("--seed", seed, "seed of the shared random source");
    app.add_option("--out", out, "the GIF file, or the folder for all")->required();

    return parseAndRun(app, argc, argv, kUsage, [&] {
        RecordingSettings settings;
        settings.type = parseType(type);
        const glm::ivec2 viewSize = parseSize(size);
        if (widthInBlocks < 1 || widthInBlocks > 60) {
            throw UsageError("--width-in-blocks must be from 1 to 60");
        }
        if (framesPerSecond < 1 || framesPerSecond > 100) {
            throw UsageError("--fps must be from 1 to 100");
        }
        settings.widthInBlocks = widthInBlocks;
        settings.framesPerSecond = framesPerSecond;
        const bool all = name == "all";
        if (all && anyOrderOption(options)) {
            throw UsageError("preview all takes no order options");
        }
        const OrderKind* single = all ? nullptr : &findOrderKind(name);
        const OrderOptionValues singleOptions =
            single != nullptr ? readOrderOptions(*single, options) : OrderOptionValues{};

        if (seed) {
            RandomSource::shared().seed(*seed);
        }
        ScopedLogSink sink(printLogToStandardError);
        SdlSystem sdl(true);
        SdlVideo video(VideoSettings{viewSize, "beatpad-transitions", true});
        SdlTextures textures(video.renderer());
        SdlRenderer renderer(video, textures);

        if (single != nullptr) {
            const TransitionRecording recording =
                recordTransition(*single, singleOptions, settings, video, renderer);
            if (!recording.resolvedOptions.empty()) {
                std::cerr << "resolved: " << recording.resolvedOptions << '\n';
            }
            writeGif(recording, framesPerSecond, out);
            return 0;
        }

        std::filesystem::create_directories(out);
        std::vector<TransitionRecording> recordings;
        std::vector<ContactSheetEntry> sheet;
        recordings.reserve(orderCatalogue().size());
        for (const OrderKind& kind : orderCatalogue()) {
            recordings.push_back(
                recordTransition(kind, kind.defaults(), settings, video, renderer));
            writeGif(recordings.back(), framesPerSecond, out / (std::string(kind.name) + ".gif"));
            sheet.push_back({std::string(kind.name), &recordings.back()});
        }
        saveContactSheet(sheet, out / "contact-sheet.png");
        return 0;
    });
}

}  // namespace beatpad
