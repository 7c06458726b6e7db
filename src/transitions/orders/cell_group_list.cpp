/*
 * Stores all groups end to end and reads each back as a slice: ends_ holds the position in cells_
 * where a group stops and the next one starts. The text forms are built from those slices.
 */
#include "transitions/orders/cell_group_list.h"

namespace beatpad {

void CellGroupList::endGroup() {
    const std::size_t start = ends_.empty() ? 0 : ends_.back();
    // No cells since the last end means an empty group, which is dropped.
    if (cells_.size() != start) {
        ends_.push_back(cells_.size());
    }
}

std::span<const GridCell> CellGroupList::group(std::size_t index) const {
    // With ends_ at 3 and 5, group 1 starts at 3 and has 2 cells. An index past the last group
    // throws, and adding cells can invalidate the span.
    const std::size_t start = index == 0 ? 0 : ends_.at(index - 1);
    return std::span<const GridCell>(cells_).subspan(start, ends_.at(index) - start);
}

std::vector<CellGroup> CellGroupList::groups() const {
    std::vector<CellGroup> all;
    all.reserve(groupCount());
    for (std::size_t g = 0; g < groupCount(); ++g) {
        const auto cells = group(g);
        all.emplace_back(cells.begin(), cells.end());
    }
    return all;
}

std::string groupPicture(const CellGroupList& groups, GridSize size) {
    const auto columns = static_cast<std::size_t>(size.columns);
    std::vector<std::size_t> firstGroup(size.cellCount());
    // Going from the last group to the first lets the earliest group overwrite later ones. Numbers
    // are stored from 1, so 0 is left for cells in no group.
    for (std::size_t g = groups.groupCount(); g-- > 0;) {
        for (const GridCell& cell : groups.group(g)) {
            firstGroup.at(static_cast<std::size_t>(cell.row) * columns +
                          static_cast<std::size_t>(cell.column)) = g + 1;
        }
    }
    std::string picture;
    for (std::size_t r = static_cast<std::size_t>(size.rows); r-- > 0;) {
        for (std::size_t c = 0; c < columns; ++c) {
            if (c != 0) {
                picture += ' ';
            }
            const std::size_t number = firstGroup[r * columns + c];
            picture += number == 0 ? std::string(".") : std::to_string(number);
        }
        picture += '\n';
    }
    return picture;
}

std::string groupList(const CellGroupList& groups) {
    std::string list;
    for (std::size_t g = 0; g < groups.groupCount(); ++g) {
        list += std::to_string(g + 1) + ":";
        for (const GridCell& cell : groups.group(g)) {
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
