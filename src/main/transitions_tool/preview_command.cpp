// beatpad-transitions preview: renders transitions through the real engine and
// renderer, headless, as animated GIFs or single frames, so an order or a
// designed transition can be seen before it ships; "preview all" adds a
// contact sheet of every order at mid-progress.

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_usage.h"
#include "command_line.h"
#include "commands.h"
#include "contact_sheet.h"
#include "gif_frame_sink.h"
#include "main/beatpad/asset_folder.h"
#include "order_option_flags.h"
#include "order_stage.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/sdl/sdl_back_end.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_textures.h"
#include "platform/sdl/sdl_video.h"
#include "png_frame_sink.h"
#include "scene_stage.h"
#include "transition_playback.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

// Builds the help text afresh on each call. The order flags, the names, and the range and default
// of the width come from the same sources that the command checks against, so a change there shows
// up here by itself; the other limits are written out by hand and have to be kept in step with the
// checks in runPreviewCommand().
std::string usage() {
    std::vector<std::string> single = OrderOptionFlags::usage();
    single.insert(single.end(), {"[--type In|Out]", "[--size WxH]", "[--width-in-blocks N]",
                                 "[--fps N | --at P]", "[--seed N]", "--out FILE"});
    return wrappedItems("usage: beatpad-transitions preview NAME", single, 11) +
           wrappedItems("       beatpad-transitions preview all",
                        {"[--type In|Out]", "[--size WxH]", "[--width-in-blocks N]", "[--fps N]",
                         "[--seed N]", "--out DIR"},
                        11) +
           wrappedItems("       beatpad-transitions preview --scene FILE",
                        {"[--object PATH]", "[--assets DIR]", "[--type In|Out]", "[--size WxH]",
                         "[--fps N | --at P]", "[--seed N]", "--out FILE"},
                        11) +
           orderNamesUsage() + "  V as for the order command; --width-in-blocks from " +
           widthInBlocksSetting().rangeText() + ", " +
           std::to_string(widthInBlocksSetting().defaultValue) +
           " unless given.\n"
           "  The view is W x H pixels (2 to 4096 each, 270x480 unless given); the\n"
           "  camera's aspect is W / H. NAME plays over four pads under an orthographic\n"
           "  camera of size 5; --scene plays the Transitioner of a scene file (the one\n"
           "  at the name PATH when several objects hold one), over that scene loaded\n"
           "  and drawn as the app does, with its camera, the fixed step and sorting\n"
           "  layers of DIR/project.json, and the asset paths under DIR (the app's\n"
           "  assets folder unless given). Loading a scene starts its uncover (In), as\n"
           "  in the app; for Out the uncover runs to its end undrawn, then the cover\n"
           "  is asked for.\n"
           "  Without --at: an animated GIF from the request to the last block landed,\n"
           "  one frame every 1/N s (default 20 per second), the last held 1 s.\n"
           "  --type: Out (the default) covers the view, In uncovers it.\n"
           "  --at P (0 to 1): one frame, as a PNG, at P of the transition's length\n"
           "  T + A (T its transition time, A its block animation time): the frame\n"
           "  drawn after 1 + round(P x (T + A) / S) fixed steps of S seconds (0.02;\n"
           "  a scene's is project.json's fixedStep), counted from the request (of\n"
           "  the cover, for a scene's Out), one step a frame. P = 0 is the step at\n"
           "  which the progress is 0; P = 1 the step at which the last blocks land.\n"
           "  Blocks move in fixed steps only: any frame of a playback after as many\n"
           "  steps has the same pixels. The same --seed gives the same frame.\n" +
           orderOptionsHelp();
}

// Splits at the first 'x' and demands that each number use up its whole side. For "270x480" the x
// is at 3, the width ends at 3 and the height at 7 - 3 - 1 = 3, so it passes; "270x480px" stops at
// 3 where 5 is needed and is refused.
glm::ivec2 parseSize(const std::string& text) {
    const auto x = text.find('x');
    try {
        std::size_t widthEnd = 0;
        std::size_t heightEnd = 0;
        const int width = std::stoi(text.substr(0, x), &widthEnd);
        const int height = std::stoi(text.substr(x + 1), &heightEnd);
        // Text without an x reaches this test too: npos + 1 wraps round to 0, so "270" is read
        // twice as 270, and only the npos check turns it away.
        if (x != std::string::npos && widthEnd == x && heightEnd == text.size() - x - 1 &&
            width >= 2 && height >= 2 && width <= 4096 && height <= 4096) {
            return {width, height};
        }
    } catch (const std::logic_error&) {
    }
    // A bad number ends here as well: std::stoi throws invalid_argument or out_of_range, both
    // logic errors, and the empty handler above lets them fall through to this one message.
    throw UsageError("--size: '" + text + "' is not WxH with both from 2 to 4096");
}

// The match is exact and case-sensitive, so "in" or "OUT" is refused.
TransitionType parseType(const std::string& text) {
    if (text == "In") {
        return TransitionType::In;
    }
    if (text == "Out") {
        return TransitionType::Out;
    }
    throw UsageError("--type: '" + text + "' is neither In nor Out");
}

void printLogToStandardError(LogLevel level, std::string_view text) {
    std::cerr << logLevelName(level) << ": " << text << '\n';
}

// A GIF of the whole playback, or the PNG of the one frame --at asks for.
std::string play(World& world, Transitioner& transitioner, const PlaybackSettings& playback,
                 SdlVideo& video, SdlRenderer& renderer, const std::filesystem::path& out) {
    const glm::ivec2 size = video.viewSize();
    // This asks whether a point was given, not what it is, so --at 0 still yields a PNG.
    if (playback.at) {
        PngFrameSink png(out, size);
        return playTransition(world, transitioner, playback, video, renderer, png);
    }
    GifFrameSink gif(out, size.x, size.y, playback.framesPerSecond);
    std::string resolved = playTransition(world, transitioner, playback, video, renderer, gif);
    // The GIF is finished only once the playback has returned; if that throws, this call is
    // skipped and the error goes on to the caller.
    gif.finish();
    return resolved;
}

// Goes to standard error, like the log lines, and prints nothing when the playback had nothing to
// report.
void printResolved(const std::string& resolved) {
    if (!resolved.empty()) {
        std::cerr << "resolved: " << resolved << '\n';
    }
}

// Streams each order's GIF and keeps only its mid-progress frame for the sheet.
class ContactSheetFrame : public FrameSink {
  public:
    // Both references have to outlive this object; previewAll() declares the sink and the entry
    // before it in the same round of its loop.
    ContactSheetFrame(GifFrameSink& gif, ContactSheetEntry& entry) : gif_(gif), entry_(entry) {}

    // Every frame goes on to the GIF, so memory holds one frame per order however long the
    // playback is. The pixels are copied because the span does not own them, and a second frame
    // marked as mid-progress would replace the first.
    void addFrame(std::span<const std::uint8_t> rgb, bool midProgress) override {
        gif_.addFrame(rgb, midProgress);
        if (midProgress) {
            entry_.frame.assign(rgb.begin(), rgb.end());
        }
    }

  private:
    GifFrameSink& gif_;
    ContactSheetEntry& entry_;
};

// Plays each order of the catalogue with its default options in a stage of its own, so no world
// carries over from one order to the next. The random source is not seeded again between orders. A
// failure in any order ends the whole run.
void previewAll(TransitionType type, std::int32_t widthInBlocks, const PlaybackSettings& playback,
                SdlVideo& video, SdlRenderer& renderer, const std::filesystem::path& out) {
    // A folder that is already there is no error, so a run can be repeated into the same place.
    std::filesystem::create_directories(out);
    const glm::ivec2 size = video.viewSize();
    std::vector<ContactSheetEntry> sheet;
    for (const OrderKind& kind : orderCatalogue()) {
        OrderStage stage(kind, kind.defaults(), type, widthInBlocks, size);
        // The reference is good for this round only: the next emplace_back may move the entries.
        // The frame starts empty and is filled during the playback.
        ContactSheetEntry& entry =
            sheet.emplace_back(ContactSheetEntry{std::string(kind.name), size, {}});
        GifFrameSink gif(out / (std::string(kind.name) + ".gif"), size.x, size.y,
                         playback.framesPerSecond);
        ContactSheetFrame frames(gif, entry);
        playTransition(stage.world(), stage.transitioner(), playback, video, renderer, frames);
        gif.finish();
    }
    // The sheet needs a frame from every order, so it is written after the loop; if an order
    // throws, the GIFs finished before it stay without a sheet.
    saveContactSheet(sheet, out / "contact-sheet.png");
}

}  // namespace

// Declares the options, then checks all of them before SDL is opened or anything is drawn, so a
// usage error leaves no output behind. After that one of three paths runs: a scene file, a single
// order, or the whole catalogue. The app and the lambda both refer to the locals here, which live
// until parseAndRun() returns.
int runPreviewCommand(int argc, char** argv) {
    CLI::App app("Renders a transition as an animated GIF or one frame",
                 "beatpad-transitions preview");
    std::optional<std::string> name;
    std::string type = "Out";
    std::string size = "270x480";
    // Stays optional rather than starting at its default, because --scene has to refuse a width
    // that was given, even one equal to the default. The frame rate is optional for the same
    // reason, against --at.
    std::optional<std::int32_t> widthInBlocks;
    std::optional<int> framesPerSecond;
    std::optional<double> at;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> scene;
    std::optional<std::string> object;
    std::optional<std::filesystem::path> assets;
    std::filesystem::path out;
    app.add_option("NAME", name, "the order, or all");
    const OrderOptionFlags options(app);
    app.add_option("--scene", scene, "a scene file whose Transitioner plays");
    app.add_option("--object", object, "the name path of the object whose Transitioner plays");
    app.add_option("--assets", assets, "the assets folder of the scene");
    app.add_option("--type", type, "In uncovers the screen, Out covers it");
    app.add_option("--size", size, "view size in pixels, WxH");
    const IntegerSetting width = widthInBlocksSetting();
    app.add_option("--width-in-blocks", widthInBlocks,
                   "blocks across the view (" + width.rangeText() + ")");
    app.add_option("--fps", framesPerSecond, "frames per second (1 to 100)");
    app.add_option("--at", at, "one frame at this point of the transition (0 to 1), as a PNG");
    addSeedOption(app, seed);
    app.add_option("--out", out, "the GIF or PNG file, or the folder for all")->required();

    return parseAndRun(app, argc, argv, usage(), [&] {
        const TransitionType transitionType = parseType(type);
        const glm::ivec2 viewSize = parseSize(size);
        if (widthInBlocks && !width.contains(*widthInBlocks)) {
            throw UsageError("--width-in-blocks must be from " + width.rangeText());
        }
        if (framesPerSecond && (*framesPerSecond < 1 || *framesPerSecond > 100)) {
            throw UsageError("--fps must be from 1 to 100");
        }
        // Written as a negated range so that NaN is refused too: it fails both comparisons,
        // whereas a test for below 0 or above 1 would let it through.
        if (at && !(*at >= 0.0 && *at <= 1.0)) {
            throw UsageError("--at must be from 0 to 1");
        }
        if (at && framesPerSecond) {
            throw UsageError("--at draws one frame: it takes no --fps");
        }
        PlaybackSettings playback;
        // The default of 20 is put in only after the test above, which needs to know whether --fps
        // was really given.
        playback.framesPerSecond = framesPerSecond.value_or(20);
        playback.at = at;

        if (scene && name) {
            throw UsageError("--scene plays the scene's Transitioner: it takes no NAME");
        }
        if (!scene && !name) {
            throw UsageError("NAME or --scene is required");
        }
        if (scene && (options.anyGiven() || widthInBlocks)) {
            throw UsageError("--scene takes its order and width from the scene file");
        }
        if (!scene && (object || assets)) {
            throw UsageError("--object and --assets go with --scene");
        }
        // An empty name compares unequal to any text, so this is false when --scene is used.
        const bool all = name == "all";
        if (all && options.anyGiven()) {
            throw UsageError("preview all takes no order options");
        }
        if (all && at) {
            throw UsageError("preview all takes no --at");
        }
        // Null means either a scene or the whole catalogue; the scene branch below returns first,
        // so the two are not confused. An unknown name or a bad option value throws here, while
        // nothing has been opened yet.
        const OrderKind* single = name && !all ? &findOrderKind(*name) : nullptr;
        const OrderOptionValues singleOptions =
            single != nullptr ? options.read(*single) : OrderOptionValues{};

        // Seeding comes before any stage is built, so that whatever is drawn from the shared
        // source during construction is repeatable as well. Without --seed the source is left as
        // it is.
        if (seed) {
            RandomSource::shared().seed(*seed);
        }
        // Installed before SDL and the stages and, as a local, removed after them, so messages
        // from their setup and teardown reach standard error too.
        ScopedLogSink sink(printLogToStandardError);
        std::optional<std::filesystem::path> assetFolder;
        if (scene) {
            // Only a scene needs the assets folder. If none is found the command ends with 1
            // before SDL starts.
            assetFolder = findAssetFolder(assets, sdlProgramFolder());
            if (!assetFolder) {
                return 1;
            }
        }
        // The order of these three matters: the textures use the video's renderer, and as locals
        // they are torn down in reverse, textures first and SDL last.
        SdlSystem sdl(true);
        SdlVideo video(VideoSettings{viewSize, "beatpad-transitions", true});
        SdlTextures textures(video.renderer());

        if (scene) {
            // The stage is made before the renderer, which takes its font and window height from
            // the scene's project. It is also destroyed before the textures, which its asset store
            // was given by reference.
            SceneStage stage({*scene, object, *assetFolder, transitionType, viewSize}, textures);
            SdlRenderer renderer(video, textures, stage.rendererSettings());
            printResolved(
                play(stage.world(), stage.transitioner(), playback, video, renderer, out));
            return 0;
        }
        SdlRenderer renderer(video, textures);
        if (single != nullptr) {
            OrderStage stage(*single, singleOptions, transitionType,
                             widthInBlocks.value_or(width.defaultValue), viewSize);
            printResolved(
                play(stage.world(), stage.transitioner(), playback, video, renderer, out));
            return 0;
        }
        // Reached only for "all", since a scene and a single order have both returned by now.
        previewAll(transitionType, widthInBlocks.value_or(width.defaultValue), playback, video,
                   renderer, out);
        return 0;
    });
}

}  // namespace beatpad
