// beatpad-transitions grid: the geometry that grid set-up computes for a
// camera and a width in blocks, taken from a grid built by the real set-up.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue_usage.h"
#include "command_line.h"
#include "commands.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/transition_block.h"
#include "transitions/transition_definition.h"
#include "transitions/transition_setup.h"

namespace beatpad {
namespace {

// Lengths near enough to 1 either way that the grid's size in floats stays
// finite and its row count exact.
constexpr float kMinLength = 0.001f;
// Also the upper limit of the near clip plane.
constexpr float kMaxLength = 100000.0f;

// The width range comes from the same setting that check() tests against, so the help and the
// check agree.
std::string usage() {
    return "usage: beatpad-transitions grid --ortho-size S --aspect A --width N\n"
           "           [--perspective --fov DEG --near D]\n"
           "  S: orthographic size from 0.001 to 100000 (also sizes the blocks of a\n"
           "     perspective camera)\n"
           "  A: aspect ratio, width / height, from 0.1 to 10\n"
           "  N: width in blocks, from " +
           widthInBlocksSetting().rangeText() +
           "\n"
           "  DEG: vertical field of view in degrees, above 0 and below 180\n"
           "  D: near clip plane, above 0 and at most 100000\n";
}

// fieldOfView and nearClipPlane are read only when perspective is set; orthographicSize is used
// for both kinds of camera.
struct CameraArguments {
    float orthographicSize = 0.0f;
    float aspect = 0.0f;
    std::int32_t width = 0;
    bool perspective = false;
    float fieldOfView = 0.0f;
    float nearClipPlane = 0.0f;
};

// Throws UsageError for the first rule that is broken. The range tests on floats are written as a
// negated "inside the range", because a NaN fails every comparison and so is rejected too.
void check(const CameraArguments& a, bool fovGiven, bool nearGiven) {
    if (!(a.orthographicSize >= kMinLength && a.orthographicSize <= kMaxLength)) {
        throw UsageError("--ortho-size must lie from 0.001 to 100000");
    }
    if (!(a.aspect >= 0.1f && a.aspect <= 10.0f)) {
        throw UsageError("--aspect must lie from 0.1 to 10");
    }
    if (const IntegerSetting width = widthInBlocksSetting(); !width.contains(a.width)) {
        throw UsageError("--width must lie from " + width.rangeText());
    }
    // All three must be given or none: --perspective with --fov alone is refused, and so is --near
    // without --perspective.
    if (a.perspective != fovGiven || a.perspective != nearGiven) {
        throw UsageError("--perspective goes with both --fov and --near");
    }
    if (a.perspective && !(a.fieldOfView > 0.0f && a.fieldOfView < 180.0f)) {
        throw UsageError("--fov must lie above 0 and below 180");
    }
    if (a.perspective && !(a.nearClipPlane > 0.0f && a.nearClipPlane <= kMaxLength)) {
        throw UsageError("--near must lie above 0 and at most 100000");
    }
}

// Nine significant digits are enough to tell any two floats apart and to read the same one back:
// 0.1f prints as 0.100000001.
std::string formatFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Keeps log lines out of standard output, which carries just the grid's figures.
void printLogToStandardError(LogLevel level, std::string_view text) {
    std::cerr << logLevelName(level) << ": " << text << '\n';
}

// Builds a small world with a camera, a block template and an order template, runs
// setUpTransition() on it and prints what the resulting grid holds. Returns the exit status, 1
// when no grid came back. The arguments must have passed check().
int printGrid(const CameraArguments& a) {
    // Made before the world, so it is in place during the set-up and is destroyed after the world.
    ScopedLogSink sink(printLogToStandardError);
    World world;
    Camera& camera = world.createObject("Main Camera")->addComponent<Camera>();
    camera.orthographic = !a.perspective;
    camera.orthographicSize = a.orthographicSize;
    camera.setAspect(a.aspect);
    if (a.perspective) {
        camera.fieldOfView = a.fieldOfView;
        camera.nearClipPlane = a.nearClipPlane;
    }
    ObjectRef blockTemplate = world.createObject("Block");
    blockTemplate->addComponent<TransitionBlock>();
    ObjectRef orderTemplate = world.createObject("Order");
    orderTemplate->addComponent<TransitionOrderAllAtOnce>();
    auto& setup = world.createObject("Transitioner")->addComponent<TransitionSetup>();

    ObjectRef grid = setUpTransition(
        setup,
        {.widthInBlocks = a.width, .blockTemplate = blockTemplate, .orderTemplate = orderTemplate},
        camera);
    if (!grid) {
        return 1;
    }
    // Looked up by the base class, which is enough for the counts and the block size. The pointer
    // is not tested, so a grid that is returned must carry an order component.
    const TransitionOrderBase& order = *grid->getComponent<TransitionOrderBase>();
    const glm::vec3 scale = grid->transform().localScale();
    // The width printed is derived, not stored: 20 columns of 0.5 give 10. It can differ from the
    // width the camera sees.
    std::cout << "columns " << order.columnCount() << '\n'
              << "rows " << order.rowCount() << '\n'
              << "block_size " << formatFloat(order.blockSize()) << '\n'
              << "grid_width "
              << formatFloat(order.blockSize() * static_cast<float>(order.columnCount())) << '\n'
              << "scale " << formatFloat(scale.x) << ' ' << formatFloat(scale.y) << ' '
              << formatFloat(scale.z) << '\n';
    return 0;
}

}  // namespace

int runGridCommand(int argc, char** argv) {
    CLI::App app("Prints the transition grid a camera and a width in blocks give",
                 "beatpad-transitions grid");
    CameraArguments arguments;
    app.add_option("--ortho-size", arguments.orthographicSize, "orthographic size")->required();
    app.add_option("--aspect", arguments.aspect, "aspect ratio, width / height")->required();
    app.add_option("--width", arguments.width, "width in blocks")->required();
    app.add_flag("--perspective", arguments.perspective, "a perspective camera");
    // The option handles are kept because the values alone cannot show whether a flag was given:
    // an explicit --fov 0 looks like the default.
    auto* fov = app.add_option("--fov", arguments.fieldOfView, "vertical field of view, degrees");
    auto* near = app.add_option("--near", arguments.nearClipPlane, "near clip plane");
    // The checks sit in the callback because count() means something only after parsing. It
    // captures locals by reference, which is sound as long as it runs within this call.
    return parseAndRun(app, argc, argv, usage(), [&] {
        check(arguments, fov->count() > 0, near->count() > 0);
        return printGrid(arguments);
    });
}

}  // namespace beatpad
