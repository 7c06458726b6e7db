// beatpad-transitions order: sets one reveal order up on a W x H grid through
// the real Setup and prints its group queue, as a picture or as lists.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/random_source.h"
#include "transitions/orders/option_enum_names.h"
#include "transitions/orders/order_probe.h"
#include "transitions/orders/transition_order_checker_board.h"
#include "transitions/orders/transition_order_corner_wipe.h"
#include "transitions/orders/transition_order_diamond.h"
#include "transitions/orders/transition_order_lines.h"
#include "transitions/orders/transition_order_random.h"
#include "transitions/orders/transition_order_side_wipe.h"
#include "transitions/orders/transition_order_spiral.h"
#include "transitions/orders/transition_order_teeth.h"
#include "transitions/transition_order_all_at_once.h"

namespace beatpad {
namespace {

constexpr std::string_view kUsage =
    "usage: beatpad-transitions order NAME --width W --height H [--corner V] [--side V]\n"
    "           [--direction V] [--blocks-per-group N] [--seed N] [--list]\n"
    "  NAME: all-at-once, checkerboard, corner-wipe, diamond, lines, random, side-wipe,\n"
    "        spiral, teeth\n"
    "  V: a value name (TopLeft, Top, Vertical, Outward, CounterClockwise, Random, ...)\n"
    "     or an integer, stored as it is\n";

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct OptionArguments {
    std::optional<std::string> corner;
    std::optional<std::string> side;
    std::optional<std::string> direction;
    std::optional<std::int32_t> blocksPerGroup;
};

// A value's name, or any 32-bit integer, which reaches the order as stored.
template <class E>
E parseOption(std::string_view flag, const std::string& text) {
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || stop != end) {
        throw UsageError(std::string(flag) + ": '" + text +
                         "' is neither a value name nor an integer");
    }
    return static_cast<E>(number);
}

template <class E>
std::string optionText(E value) {
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

template <class E>
void setOption(E& field, std::string_view flag, const std::optional<std::string>& text) {
    if (text) {
        field = parseOption<E>(flag, *text);
    }
}

struct BuiltOrder {
    TransitionOrderBase& order;
    // The options as the order holds them, for after Setup; empty when it
    // has none.
    std::function<std::string()> resolved;
};

enum Takes : unsigned { kCorner = 1, kSide = 2, kDirection = 4, kBlocksPerGroup = 8 };

struct OrderKind {
    std::string_view name;
    unsigned takes;
    BuiltOrder (*add)(OrderProbe&, const OptionArguments&);
};

const OrderKind kOrders[] = {
    {"all-at-once", 0,
     [](OrderProbe& probe, const OptionArguments&) {
         return BuiltOrder{probe.addOrder<TransitionOrderAllAtOnce>(), {}};
     }},
    {"checkerboard", 0,
     [](OrderProbe& probe, const OptionArguments&) {
         return BuiltOrder{probe.addOrder<TransitionOrderCheckerBoard>(), {}};
     }},
    {"corner-wipe", kCorner,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderCornerWipe>();
         setOption(o._transitionStartCorner, "--corner", a.corner);
         return BuiltOrder{
             o, [&o] { return "_transitionStartCorner=" + optionText(o._transitionStartCorner); }};
     }},
    {"diamond", kDirection,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderDiamond>();
         setOption(o._direction, "--direction", a.direction);
         return BuiltOrder{o, [&o] { return "_direction=" + optionText(o._direction); }};
     }},
    {"lines", kCorner | kDirection,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderLines>();
         setOption(o._startCorner, "--corner", a.corner);
         setOption(o._direction, "--direction", a.direction);
         return BuiltOrder{o, [&o] {
                               return "_startCorner=" + optionText(o._startCorner) +
                                      " _direction=" + optionText(o._direction);
                           }};
     }},
    {"random", kBlocksPerGroup,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderRandom>();
         o._blocksPerGroup = a.blocksPerGroup.value_or(o._blocksPerGroup);
         return BuiltOrder{o,
                           [&o] { return "_blocksPerGroup=" + std::to_string(o._blocksPerGroup); }};
     }},
    {"side-wipe", kSide,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderSideWipe>();
         setOption(o._startSide, "--side", a.side);
         return BuiltOrder{o, [&o] { return "_startSide=" + optionText(o._startSide); }};
     }},
    {"spiral", kCorner | kDirection,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderSpiral>();
         setOption(o._spiralDirection, "--direction", a.direction);
         setOption(o._transitionStartCorner, "--corner", a.corner);
         return BuiltOrder{
             o, [&o] {
                 return "_spiralDirection=" + optionText(o._spiralDirection) +
                        " _transitionStartCorner=" + optionText(o._transitionStartCorner);
             }};
     }},
    {"teeth", kDirection,
     [](OrderProbe& probe, const OptionArguments& a) {
         auto& o = probe.addOrder<TransitionOrderTeeth>();
         setOption(o._direction, "--direction", a.direction);
         return BuiltOrder{o, [&o] { return "_direction=" + optionText(o._direction); }};
     }},
};

const OrderKind& findOrder(const std::string& name) {
    for (const OrderKind& kind : kOrders) {
        if (kind.name == name) {
            return kind;
        }
    }
    throw UsageError("unknown order '" + name + "'");
}

void rejectOptionsNotTaken(const OrderKind& kind, const OptionArguments& a) {
    const std::pair<bool, Takes> given[] = {{a.corner.has_value(), kCorner},
                                            {a.side.has_value(), kSide},
                                            {a.direction.has_value(), kDirection},
                                            {a.blocksPerGroup.has_value(), kBlocksPerGroup}};
    const char* flags[] = {"--corner", "--side", "--direction", "--blocks-per-group"};
    for (std::size_t i = 0; i < std::size(given); ++i) {
        if (given[i].first && (kind.takes & given[i].second) == 0) {
            throw UsageError(std::string(kind.name) + " takes no " + flags[i]);
        }
    }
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
    OptionArguments options;
    std::optional<std::uint64_t> seed;
    bool list = false;
    app.add_option("NAME", name, "the order")->required();
    app.add_option("--width", width, "columns (at least 1)")->required();
    app.add_option("--height", height, "rows (at least 1)")->required();
    app.add_option("--corner", options.corner, "StartCorner option");
    app.add_option("--side", options.side, "StartSide option");
    app.add_option("--direction", options.direction, "the order's direction option");
    app.add_option("--blocks-per-group", options.blocksPerGroup, "blocks per group (random)");
    app.add_option("--seed", seed, "seed of the shared random source");
    app.add_flag("--list", list, "one line per group instead of the picture");

    try {
        app.parse(argc, argv);
        if (width < 1 || height < 1) {
            throw UsageError("--width and --height must be at least 1");
        }
        const OrderKind& kind = findOrder(name);
        rejectOptionsNotTaken(kind, options);

        if (seed) {
            RandomSource::shared().seed(*seed);
        }
        ScopedLogSink sink(printLogToStandardError);
        OrderProbe probe;
        BuiltOrder built = kind.add(probe, options);
        const std::vector<CellGroup> groups = probe.setup(built.order, width, height);
        if (built.resolved) {
            std::cerr << "resolved: " << built.resolved() << '\n';
        }
        std::cout << (list ? groupList(groups) : groupPicture(groups, width, height));
        return 0;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help() << kUsage;
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "error: " << error.what() << '\n' << kUsage;
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "error: " << error.what() << '\n' << kUsage;
        return 2;
    }
}

}  // namespace beatpad
