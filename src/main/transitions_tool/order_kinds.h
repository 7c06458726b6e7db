#pragma once

#include <cstdint>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include "command_line.h"

namespace CLI {
class App;
}

namespace beatpad {

class SceneObject;
class TransitionOrderBase;

// The order options as given: value names or numbers, not yet read.
struct OrderOptionArguments {
    std::optional<std::string> corner;
    std::optional<std::string> side;
    std::optional<std::string> direction;
    std::optional<std::int32_t> blocksPerGroup;
};

// --corner, --side, --direction and --blocks-per-group.
void addOrderOptionFlags(CLI::App& app, OrderOptionArguments& arguments);

// One reveal order as the tool names it on its command lines.
struct OrderKind {
    std::string_view name;
    // Adds the order to the object with the given options; UsageError for an
    // option the order does not take or a value it cannot read.
    TransitionOrderBase& (*add)(SceneObject& object, const OrderOptionArguments& arguments);
    // "NAME=VALUE ..." of the options as an order of this kind holds them;
    // empty for a kind without options.
    std::string (*describe)(const TransitionOrderBase& order);
};

std::span<const OrderKind> orderKinds();
// UsageError for a name that is none of them.
const OrderKind& findOrderKind(std::string_view name);

}  // namespace beatpad
