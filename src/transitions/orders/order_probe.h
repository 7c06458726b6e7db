#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "platform/world.h"
#include "transitions/transition_order_base.h"

namespace beatpad {

class Camera;

// A cell as _blocks indexes it: row 0 at the bottom, column 0 on the left.
struct GridCell {
    std::int32_t row = 0;
    std::int32_t column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
using CellGroup = std::vector<GridCell>;

// A world of its own with a camera and a block template, in which orders are
// set up through the real Setup and their group queues read back as cells,
// for tools and tests. Nothing in a transition uses it.
class OrderProbe {
  public:
    OrderProbe();

    // A new grid object, for the caller to add one order to.
    SceneObject& addGrid() { return *world_.createObject("Grid"); }
    // A new grid object carrying the order, whose options the caller sets.
    template <class Order>
    Order& addOrder() {
        return addGrid().addComponent<Order>();
    }

    // Builds a columns x rows grid of unit blocks for the order; the groups
    // it queued, in start order, each in its list order.
    std::vector<CellGroup> setup(TransitionOrderBase& order, std::int32_t columns,
                                 std::int32_t rows, TransitionType type = TransitionType::Out);

  private:
    World world_;
    Camera* camera_ = nullptr;
    ObjectRef blockTemplate_;
};

// H lines, the top row first, each with W tokens separated by single spaces:
// the 1-based number of the first group holding the cell, or "." for none.
std::string groupPicture(const std::vector<CellGroup>& groups, std::int32_t columns,
                         std::int32_t rows);
// One line per group, "N: r,c r,c ...", repeats kept.
std::string groupList(const std::vector<CellGroup>& groups);

}  // namespace beatpad
