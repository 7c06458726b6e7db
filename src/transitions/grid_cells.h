#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace beatpad {

// A cell of the grid: row 0 at the bottom, column 0 on the left.
struct GridCell {
    std::int32_t row = 0;
    std::int32_t column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
using CellGroup = std::vector<GridCell>;

// The size of a transition grid and its middle cell, where the orders that
// work from the centre start. One with fewer than one column or row has no
// cells.
struct GridSize {
    GridSize() = default;
    // The middle is (columns / 2, rows / 2), dividing toward zero.
    GridSize(std::int32_t columns, std::int32_t rows)
        : GridSize(columns, rows, GridCell{rows / 2, columns / 2}) {}
    GridSize(std::int32_t columns, std::int32_t rows, GridCell middle)
        : columns(columns), rows(rows), middle(middle) {}

    std::int32_t columns = 0;
    std::int32_t rows = 0;
    GridCell middle;

    bool empty() const { return columns < 1 || rows < 1; }
    std::size_t cellCount() const {
        return empty() ? 0 : static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    }
    // x is a column index, y a row index.
    bool contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < columns && y < rows;
    }
};

// Where a reveal order lists its groups, in the order they start: the cells
// of a group one by one, then the group's end.
class CellGroupSink {
  public:
    virtual void add(GridCell cell) = 0;
    // The cells of row from column first up to end, which is not added.
    virtual void addRow(std::int32_t row, std::int32_t first, std::int32_t end) {
        for (std::int32_t c = first; c < end; ++c) {
            add({row, c});
        }
    }
    // Ends the group of the cells added since the last end; a group without
    // cells is dropped.
    virtual void endGroup() = 0;
    // Room for that many more cells in the open group: a hint, nothing more.
    virtual void reserve(std::size_t cells) = 0;

  protected:
    ~CellGroupSink() = default;
};

// A uniform integer in [min, max).
using RandomDraw = std::function<int(int min, int max)>;

// The geometry of one reveal order: lists the groups of a grid of the given
// size, after replacing each Random option by a value drawn from draw.
template <class Options>
using OrderGroups = void (*)(GridSize size, Options& options, const RandomDraw& draw,
                             CellGroupSink& sink);

}  // namespace beatpad
