// beatpad-transitions order: sets one reveal order up on a W x H grid through
// the real Setup and prints its group queue, as a picture or as lists.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "order_kinds.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "transitions/orders/order_probe.h"

namespace beatpad {
namespace {

constexpr std::string_view kUsage =
    "usage: beatpad-transitions order NAME --width W --height H [--corner V] [--side V]\n"
    "           [--direction V] [--blocks-per-group N] [--seed N] [--list]\n"
    "  NAME: all-at-once, checkerboard, corner-wipe, diamond, lines, random, side-wipe,\n"
    "        spiral, teeth\n"
    "  V: a value name (TopLeft, Top, Vertical, Outward, CounterClockwise, Random, ...)\n"
    "     or an integer, stored as it is\n";

void printLogToStandardError(LogLevel level, std::string_view text) {
    std::cerr << logLevelName(level) << ": " << text << '\n';
}

}  // namespace

int runOrderCommand(int argc, char** argv) {
    CLI::App app("Prints the group queue of a reveal order", "beatpad-transitions order");
    std::string name;
    std::int32_t width = 0;
    std::int32_t height = 0;
    OrderOptionArguments options;
    std::optional<std::uint64_t> seed;
    bool list = false;
    app.add_option("NAME", name, "the order")->required();
    app.add_option("--width", width, "columns (at least 1)")->required();
    app.add_option("--height", height, "rows (at least 1)")->required();
    addOrderOptionFlags(app, options);
    app.add_option("--seed", seed, "seed of the shared random source");
    app.add_flag("--list", list, "one line per group instead of the picture");

    return parseAndRun(app, argc, argv, kUsage, [&] {
        if (width < 1 || height < 1) {
            throw UsageError("--width and --height must be at least 1");
        }
        const OrderKind& kind = findOrderKind(name);
        if (seed) {
            RandomSource::shared().seed(*seed);
        }
        ScopedLogSink sink(printLogToStandardError);
        OrderProbe probe;
        TransitionOrderBase& order = kind.add(probe.addGrid(), options);
        const std::vector<CellGroup> groups = probe.setup(order, width, height);
        if (const std::string resolved = kind.describe(order); !resolved.empty()) {
            std::cerr << "resolved: " << resolved << '\n';
        }
        std::cout << (list ? groupList(groups) : groupPicture(groups, width, height));
        return 0;
    });
}

}  // namespace beatpad
