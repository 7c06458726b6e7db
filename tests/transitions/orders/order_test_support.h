#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/captured_log.h"
#include "transitions/grid_cells.h"
#include "transitions/orders/cell_group_list.h"

namespace beatpad::testing {

// Hands out the given numbers in turn and records the bounds of every
// request; a request beyond the numbers fails the test.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<int> numbers) : numbers_(std::move(numbers)) {}

    RandomDraw draw() {
        return [this](int min, int max) {
            requests.emplace_back(min, max);
            if (requests.size() > numbers_.size()) {
                ADD_FAILURE() << "draw " << requests.size() << " was not scripted";
                return min;
            }
            return numbers_[requests.size() - 1];
        };
    }

    std::vector<std::pair<int, int>> requests;

  private:
    std::vector<int> numbers_;
};

// For orders and options that draw nothing.
inline int unexpectedDraw(int min, int max) {
    ADD_FAILURE() << "unexpected draw in [" << min << ", " << max << ")";
    return min;
}

// The groups an order lists for a columns x rows grid, and its options as
// it resolved them.
template <class Options>
struct ListedOrder {
    ListedOrder(OrderGroups<Options> order, std::int32_t columns, std::int32_t rows,
                Options given = {}, const RandomDraw& draw = unexpectedDraw)
        : options(given), size{columns, rows} {
        order(size, options, draw, list);
        groups = list.groups();
    }

    std::string picture() const { return groupPicture(list, size); }
    std::string text() const { return groupList(list); }

    Options options;
    GridSize size;
    CellGroupList list;
    std::vector<CellGroup> groups;
};

}  // namespace beatpad::testing
