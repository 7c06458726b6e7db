// beatpad-transitions order: lists the groups of one reveal order on a W x H
// grid, from the order's own geometry, as a picture or as lists.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue_usage.h"
#include "command_line.h"
#include "commands.h"
#include "order_option_flags.h"
#include "platform/log.h"
#include "platform/random_source.h"
#include "transitions/orders/cell_group_list.h"
#include "transitions/transition_order_base.h"

namespace beatpad {
namespace {

// A million cells: a picture of some megabytes, listed in well under a second
// by every order, and far more than any grid a screen shows.
constexpr std::int64_t kMaxCells = 1 << 20;

std::string usage() {
    std::vector<std::string> items{"--width W", "--height H"};
    for (std::string& flag : OrderOptionFlags::usage()) {
        items.push_back(std::move(flag));
    }
    items.insert(items.end(), {"[--seed N]", "[--list]"});
    return wrappedItems("usage: beatpad-transitions order NAME", items, 11) + orderNamesUsage() +
           "  V: a value name (TopLeft, Top, Vertical, Outward, CounterClockwise, Random, ...)\n"
           "     or an integer, stored as it is\n"
           "  W, H: at least 1, with W x H at most " +
           std::to_string(kMaxCells) + " cells\n" + orderOptionsHelp();
}

void printLogToStandardError(LogLevel level, std::string_view text) {
    std::cerr << logLevelName(level) << ": " << text << '\n';
}

}  // namespace

int runOrderCommand(int argc, char** argv) {
    CLI::App app("Prints the group queue of a reveal order", "beatpad-transitions order");
    std::string name;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::optional<std::uint64_t> seed;
    bool list = false;
    app.add_option("NAME", name, "the order")->required();
    app.add_option("--width", width, "columns (at least 1)")->required();
    app.add_option("--height", height, "rows (at least 1)")->required();
    const OrderOptionFlags options(app);
    addSeedOption(app, seed);
    app.add_flag("--list", list, "one line per group instead of the picture");

    return parseAndRun(app, argc, argv, usage(), [&] {
        if (width < 1 || height < 1) {
            throw UsageError("--width and --height must be at least 1");
        }
        if (std::int64_t{width} * height > kMaxCells) {
            throw UsageError("--width x --height must be at most " + std::to_string(kMaxCells) +
                             " cells");
        }
        const OrderKind& kind = findOrderKind(name);
        OrderOptionValues values = options.read(kind);
        if (seed) {
            RandomSource::shared().seed(*seed);
        }
        ScopedLogSink sink(printLogToStandardError);
        const GridSize size{width, height};
        CellGroupList groups;
        kind.listGroups(
            size, values, [](int min, int max) { return RandomSource::shared().range(min, max); },
            groups);
        // As the order's component says when it is set up with nothing to start.
        if (groups.groupCount() == 0) {
            log::warning(std::string(TransitionOrderBase::EmptyQueueWarning));
        }
        if (const std::string resolved = describeOptions(kind, values); !resolved.empty()) {
            std::cerr << "resolved: " << resolved << '\n';
        }
        std::cout << (list ? groupList(groups) : groupPicture(groups, size));
        return 0;
    });
}

}  // namespace beatpad
