/*
 * Turns the order options of a command line into the values an order kind takes.
 * addOrderOptionFlags() binds the flags to an OrderOptionArguments, parsing fills it, and
 * readOrderOptions() then checks it against one kind and lays it over that kind's defaults. What
 * the user got wrong is reported as UsageError.
 */
#include "order_kinds.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstddef>
#include <string>

#include "command_line.h"

namespace beatpad {
namespace {

// Pairs a flag with the argument it filled. Exactly one of text and number is non-null, and both
// point into the caller's arguments.
struct GivenOption {
    std::string_view flag;
    const std::optional<std::string>* text;
    const std::optional<std::int32_t>* number;

    bool given() const { return text != nullptr ? text->has_value() : number->has_value(); }
};

// Needs given() to be true, as it dereferences the optional unchecked. Names are tried before
// numbers.
std::int32_t readValue(const OrderOption& option, const GivenOption& given) {
    if (given.number != nullptr) {
        return **given.number;
    }
    const std::string& text = **given.text;
    if (const auto value = option.valueNamed(text)) {
        return *value;
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x" stops early and 99999999999 is out of range, so
    // both are refused, while "-3" is read.
    if (text.empty() || error != std::errc{} || stop != end) {
        throw UsageError(std::string(given.flag) + ": '" + text +
                         "' is neither a value name nor a 32-bit integer");
    }
    return number;
}

}  // namespace

void addOrderOptionFlags(CLI::App& app, OrderOptionArguments& arguments) {
    app.add_option("--corner", arguments.corner, "StartCorner option: name or number");
    app.add_option("--side", arguments.side, "StartSide option: name or number");
    app.add_option("--direction", arguments.direction,
                   "the order's LineDirection, DiamondDirection or SpiralDirection");
    app.add_option("--blocks-per-group", arguments.blocksPerGroup, "blocks per group (random)");
}

const OrderKind& findOrderKind(std::string_view name) {
    if (const OrderKind* kind = findOrder(name)) {
        return *kind;
    }
    throw UsageError("unknown order '" + std::string(name) + "'");
}

OrderOptionValues readOrderOptions(const OrderKind& kind, const OrderOptionArguments& arguments) {
    const GivenOption given[] = {{"--corner", &arguments.corner, nullptr},
                                 {"--side", &arguments.side, nullptr},
                                 {"--direction", &arguments.direction, nullptr},
                                 {"--blocks-per-group", nullptr, &arguments.blocksPerGroup}};
    const auto optionIndex = [&](std::string_view flag) {
        for (std::size_t i = 0; i < kind.options.size(); ++i) {
            if (kind.options[i].flag == flag) {
                return i;
            }
        }
        // The size of the list stands for "not found".
        return kind.options.size();
    };
    // Refuses flags the kind lacks before any value is read, which also guarantees that the index
    // below is in range.
    for (const GivenOption& option : given) {
        if (option.given() && optionIndex(option.flag) == kind.options.size()) {
            throw UsageError(std::string(kind.name) + " takes no " + std::string(option.flag));
        }
    }
    OrderOptionValues values = kind.defaults();
    for (const GivenOption& option : given) {
        if (option.given()) {
            const std::size_t i = optionIndex(option.flag);
            // Values run parallel to kind.options, so one index serves both.
            values[i] = readValue(kind.options[i], option);
        }
    }
    return values;
}

}  // namespace beatpad
