#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "transitions/grid_cells.h"

namespace beatpad {

// Keeps the groups an order lists, flat: the cells of every group in turn,
// and where each group ends.
class CellGroupList final : public CellGroupSink {
  public:
    void add(GridCell cell) override { cells_.push_back(cell); }
    void endGroup() override;
    // The list grows as it must; a hint per group would only make it grow in
    // small steps.
    void reserve(std::size_t) override {}

    std::size_t groupCount() const { return ends_.size(); }
    std::span<const GridCell> group(std::size_t index) const;
    std::vector<CellGroup> groups() const;

  private:
    std::vector<GridCell> cells_;
    std::vector<std::size_t> ends_;
};

// rows lines, the top row first, each with columns tokens separated by single
// spaces: the 1-based number of the first group holding the cell, or "." for
// none.
std::string groupPicture(const CellGroupList& groups, GridSize size);
// One line per group, "N: r,c r,c ...", repeats kept.
std::string groupList(const CellGroupList& groups);

}  // namespace beatpad
