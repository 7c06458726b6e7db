#include "transitions/orders/spiral_groups.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "transitions/orders/corner_sides.h"
#include "transitions/orders/option_randomizer.h"

namespace beatpad {
namespace {

class SpiralWalk {
  public:
    SpiralWalk(GridSize size, bool clockwise, StartCorner corner)
        : size_(size), clockwise_(clockwise), visited_(size.cellCount()) {
        // Numbers that are none of the corners start at the bottom right.
        const CornerSides sides =
            sidesOf(corner).value_or(CornerSides{.top = false, .right = true});
        x_ = sides.right ? size.columns - 1 : 0;
        y_ = sides.top ? size.rows - 1 : 0;
        // From the top left and the bottom right a clockwise walk runs along
        // the edge row, from the other two corners along the edge column.
        const bool alongRow = clockwise == (sides.top != sides.right);
        dx_ = alongRow ? (sides.right ? -1 : 1) : 0;
        dy_ = alongRow ? 0 : (sides.top ? -1 : 1);
        visit(x_, y_);
    }

    GridCell cell() const { return {y_, x_}; }

    // One step on, turning once if the way ahead is blocked; false at the end.
    bool advance() {
        if (tryMove()) {
            return true;
        }
        turn();
        return tryMove();
    }

  private:
    std::size_t index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.columns) +
               static_cast<std::size_t>(x);
    }
    void visit(std::int32_t x, std::int32_t y) { visited_[index(x, y)] = true; }

    void turn() {
        const std::int32_t x = dx_;
        const std::int32_t y = dy_;
        dx_ = clockwise_ ? y : -y;
        dy_ = clockwise_ ? -x : x;
    }

    // Moves one step unless that leaves the grid or enters a visited cell.
    bool tryMove() {
        const std::int32_t x = x_ + dx_;
        const std::int32_t y = y_ + dy_;
        if (!size_.contains(x, y) || visited_[index(x, y)]) {
            return false;
        }
        x_ = x;
        y_ = y;
        visit(x, y);
        return true;
    }

    GridSize size_;
    bool clockwise_;
    std::vector<bool> visited_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t dx_ = 0;
    std::int32_t dy_ = 0;
};

}  // namespace

void spiralGroups(GridSize size, SpiralOptions& options, const RandomDraw& draw,
                  CellGroupSink& sink) {
    OptionRandomizer::ResolveRandom(options._spiralDirection, draw);
    OptionRandomizer::ResolveRandom(options._transitionStartCorner, draw);
    if (size.empty()) {
        return;
    }
    SpiralWalk walk(size, options._spiralDirection == SpiralDirection::Clockwise,
                    options._transitionStartCorner);
    do {
        sink.add(walk.cell());
        sink.endGroup();
    } while (walk.advance());
}

}  // namespace beatpad
