#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transitions/orders/order_catalogue.h"

namespace CLI {
class App;
}

namespace beatpad {

// The flags of the orders' options on a command line: one for every flag
// that an order of the catalogue takes, each helped by the options behind it.
class OrderOptionFlags {
  public:
    // Adds the flags to the app, which keeps references into this object.
    explicit OrderOptionFlags(CLI::App& app);
    OrderOptionFlags(const OrderOptionFlags&) = delete;
    OrderOptionFlags& operator=(const OrderOptionFlags&) = delete;

    bool anyGiven() const;
    // The kind's defaults with the given options in their place; UsageError
    // for an option the order does not take or a value it cannot read. A
    // value is one of the option's names or any 32-bit integer, which reaches
    // the order as it is stored.
    OrderOptionValues read(const OrderKind& kind) const;

    // "[--corner V]", "[--side V]", ...: V for a value name or number, N for
    // a count.
    static std::vector<std::string> usage();

  private:
    struct Flag {
        std::string_view flag;
        bool count = false;
        std::optional<std::string> text;
        std::optional<std::int32_t> number;

        bool given() const { return text.has_value() || number.has_value(); }
    };

    std::vector<Flag> flags_;
};

// UsageError for a name that is none of the catalogue's.
const OrderKind& findOrderKind(std::string_view name);

}  // namespace beatpad
