/*
 * Runs an order's real Setup in a private world and translates the queued blocks back into grid
 * cells, which two printers then turn into text. The translation rests on the order in which Setup
 * parents its blocks: the index of a child gives its row and column. The printers work on plain
 * cell groups and need no probe.
 */
#include "transitions/orders/order_probe.h"

#include <cstddef>
#include <deque>
#include <unordered_map>

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "transitions/transition_block.h"

namespace beatpad {
// The template carries a TransitionBlock because setup identifies each child of the grid by that
// component.
OrderProbe::OrderProbe() {
    camera_ = &world_.createObject("Main Camera")->addComponent<Camera>();
    blockTemplate_ = world_.createObject("Block");
    blockTemplate_->addComponent<SpriteRenderer>();
    blockTemplate_->addComponent<TransitionBlock>();
}

std::vector<CellGroup> OrderProbe::setup(TransitionOrderBase& order, std::int32_t columns,
                                         std::int32_t rows, TransitionType type) {
    order.Setup(columns, rows, 1.0f, type, *blockTemplate_, *camera_);

    // Setup parents the blocks in creation order, row by row from the bottom.
    std::unordered_map<const TransitionBlock*, GridCell> cells;
    const auto& children = order.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 4 columns, child 6 is row 1, column 2.
        const auto index = static_cast<std::int32_t>(i);
        cells[children[i]->object().getComponent<TransitionBlock>()] = {index / columns,
                                                                        index % columns};
    }

    std::vector<CellGroup> groups;
    for (const TransitionBlockList& list : order.queuedGroups()) {
        CellGroup& group = groups.emplace_back();
        for (const TransitionBlock* block : list) {
            // A queued block that is not a child of the grid throws std::out_of_range here.
            group.push_back(cells.at(block));
        }
    }
    return groups;
}

// Each cell in groups must lie inside the given columns and rows, since it is used directly as an
// index.
std::string groupPicture(const std::vector<CellGroup>& groups, std::int32_t columns,
                         std::int32_t rows) {
    std::vector<std::vector<std::size_t>> firstGroup(
        static_cast<std::size_t>(rows),
        std::vector<std::size_t>(static_cast<std::size_t>(columns)));
    // Going from the last group to the first lets the earliest one write last: a cell in groups 2
    // and 5 shows 2. Numbers start at 1 so that 0 can mean a cell in no group.
    for (std::size_t g = groups.size(); g-- > 0;) {
        for (const GridCell& cell : groups[g]) {
            firstGroup[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
                g + 1;
        }
    }
    std::string picture;
    // Row 0 is the bottom of the grid, so the rows are printed from the highest index down.
    for (std::size_t r = firstGroup.size(); r-- > 0;) {
        for (std::size_t c = 0; c < firstGroup[r].size(); ++c) {
            if (c != 0) {
                picture += ' ';
            }
            picture += firstGroup[r][c] == 0 ? std::string(".") : std::to_string(firstGroup[r][c]);
        }
        picture += '\n';
    }
    return picture;
}

// Groups are numbered from 1 but rows and columns from 0; an empty group still gets its line,
// "N:".
std::string groupList(const std::vector<CellGroup>& groups) {
    std::string list;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        list += std::to_string(g + 1) + ":";
        for (const GridCell& cell : groups[g]) {
            list += ' ';
            list += std::to_string(cell.row);
            list += ',';
            list += std::to_string(cell.column);
        }
        list += '\n';
    }
    return list;
}

}  // namespace beatpad
