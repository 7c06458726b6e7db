#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "transitions/orders/order_catalogue.h"

namespace CLI {
class App;
}

namespace beatpad {

// The order options as given: value names or numbers, not yet read.
struct OrderOptionArguments {
    std::optional<std::string> corner;
    std::optional<std::string> side;
    std::optional<std::string> direction;
    std::optional<std::int32_t> blocksPerGroup;
};

// --corner, --side, --direction and --blocks-per-group.
void addOrderOptionFlags(CLI::App& app, OrderOptionArguments& arguments);

// UsageError for a name that is none of the catalogue's.
const OrderKind& findOrderKind(std::string_view name);

// The kind's defaults with the given options in their place; UsageError for
// an option the order does not take or a value it cannot read. A value is
// one of the option's names or any 32-bit integer, which reaches the order as
// it is stored.
OrderOptionValues readOrderOptions(const OrderKind& kind, const OrderOptionArguments& arguments);

}  // namespace beatpad
