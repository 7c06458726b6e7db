/*
 * Builds the order flags from the catalogue itself, so parsing, help and usage text follow
 * whatever options the orders declare. The constructor registers each distinct flag with the
 * parser, which stores what it reads in flags_; after parsing, read() checks those against one
 * kind and merges them into its defaults. distinctFlags() feeds both the registration and usage(),
 * so they list the same flags in the same order.
 */
#include "order_option_flags.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include "command_line.h"

namespace beatpad {
namespace {

// Every flag of the catalogue once, in the order the catalogue first names it.
std::vector<const OrderOption*> distinctFlags() {
    // The pointers refer to the catalogue's own options. Where several orders share a flag, the
    // first one's option stands for it and decides whether it takes a count or a name.
    std::vector<const OrderOption*> flags;
    for (const OrderKind& kind : orderCatalogue()) {
        for (const OrderOption& option : kind.options) {
            if (std::none_of(flags.begin(), flags.end(), [&](const OrderOption* known) {
                    return known->flag == option.flag;
                })) {
                flags.push_back(&option);
            }
        }
    }
    return flags;
}

// "option of corner-wipe, lines, spiral": the orders that take the flag.
std::string flagHelp(std::string_view flag) {
    std::string orders;
    for (const OrderKind& kind : orderCatalogue()) {
        for (const OrderOption& option : kind.options) {
            if (option.flag == flag) {
                orders += (orders.empty() ? "" : ", ") + std::string(kind.name);
            }
        }
    }
    return "option of " + orders;
}

// A name wins over a number. Otherwise the whole text must be a 32-bit integer: "-3" is read, but
// "3x" and an empty text throw.
std::int32_t readValue(const OrderOption& option, std::string_view flag, const std::string& text) {
    if (const auto value = option.valueNamed(text)) {
        return *value;
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || stop != end) {
        throw UsageError(std::string(flag) + ": '" + text +
                         "' is neither a value name nor a 32-bit integer");
    }
    return number;
}

}  // namespace

OrderOptionFlags::OrderOptionFlags(CLI::App& app) {
    for (const OrderOption* option : distinctFlags()) {
        flags_.push_back({option->flag, option->values == OrderOption::Values::Count, {}, {}});
    }
    // A second loop, because the parser keeps references to number and text: growing flags_ after
    // registering would move the elements and leave those references dangling. For the same reason
    // this object must stay in place until parsing is done.
    for (Flag& flag : flags_) {
        const std::string name(flag.flag);
        if (flag.count) {
            app.add_option(name, flag.number, flagHelp(flag.flag) + ": a number");
        } else {
            app.add_option(name, flag.text, flagHelp(flag.flag) + ": value name or number");
        }
    }
}

bool OrderOptionFlags::anyGiven() const {
    return std::any_of(flags_.begin(), flags_.end(), [](const Flag& flag) { return flag.given(); });
}

OrderOptionValues OrderOptionFlags::read(const OrderKind& kind) const {
    const auto optionIndex = [&](std::string_view flag) {
        for (std::size_t i = 0; i < kind.options.size(); ++i) {
            if (kind.options[i].flag == flag) {
                return i;
            }
        }
        return kind.options.size();
    };
    // Every given flag is checked before any is read, so the lookup in the second loop cannot
    // miss.
    for (const Flag& flag : flags_) {
        if (flag.given() && optionIndex(flag.flag) == kind.options.size()) {
            throw UsageError(std::string(kind.name) + " takes no " + std::string(flag.flag));
        }
    }
    OrderOptionValues values = kind.defaults();
    for (const Flag& flag : flags_) {
        if (flag.given()) {
            const std::size_t i = optionIndex(flag.flag);
            // Registration bound just one of the two fields, so an empty number means the text was
            // filled. The test is for presence, so a given 0 is still used.
            values[i] =
                flag.number ? *flag.number : readValue(kind.options[i], flag.flag, *flag.text);
        }
    }
    return values;
}

// Gives items such as "[--corner V]" for named values and "[--blocks-per-group N]" for counts.
std::vector<std::string> OrderOptionFlags::usage() {
    std::vector<std::string> items;
    for (const OrderOption* option : distinctFlags()) {
        items.push_back("[" + std::string(option->flag) +
                        (option->values == OrderOption::Values::Count ? " N]" : " V]"));
    }
    return items;
}

const OrderKind& findOrderKind(std::string_view name) {
    if (const OrderKind* kind = findOrder(name)) {
        return *kind;
    }
    throw UsageError("unknown order '" + std::string(name) + "'");
}

}  // namespace beatpad
