#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/captured_log.h"
#include "transitions/orders/order_probe.h"
#include "transitions/orders/random_draw.h"

namespace beatpad::testing {

// Stands in for the orders' draw: hands out the given numbers in turn and
// records the bounds of every request.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<int> numbers)
        : numbers_(std::move(numbers)), scope_([this](int min, int max) {
              requests.emplace_back(min, max);
              return numbers_.at(requests.size() - 1);
          }) {}

    std::vector<std::pair<int, int>> requests;

  private:
    std::vector<int> numbers_;
    ScopedRandomDraw scope_;
};

inline const std::string kEmptyQueueWarning =
    "You need to add transition blocks to the _transitionBlocksOrder list";

// Sets an order up on a columns x rows grid after configure has set its
// options, and keeps the order for a look at its fields afterwards.
template <class Order>
struct SetUpOrder {
    template <class Configure>
    SetUpOrder(std::int32_t w, std::int32_t h, Configure configure)
        : order(probe.addOrder<Order>()), columns(w), rows(h) {
        configure(order);
        groups = probe.setup(order, columns, rows);
    }
    SetUpOrder(std::int32_t w, std::int32_t h) : SetUpOrder(w, h, [](Order&) {}) {}

    std::string picture() const { return groupPicture(groups, columns, rows); }

    OrderProbe probe;
    Order& order;
    std::int32_t columns;
    std::int32_t rows;
    std::vector<CellGroup> groups;
};

}  // namespace beatpad::testing
