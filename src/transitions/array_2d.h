/*
 * Keeps the cells in one row-major vector and checks an [r][c] access in two halves: the array
 * checks the row and hands out a Row, which checks the column.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace beatpad {

// A rectangular array indexed [row][column], both from 0. An index outside the
// array throws std::out_of_range, which stops the handler that made it.
template <class T>
class Array2D {
  public:
    // Points into the array's own cells, so it must not outlive the array.
    class Row {
      public:
        Row(T* first, int columns) : first_(first), columns_(columns) {}
        T& operator[](int column) const {
            if (column < 0 || column >= columns_) {
                throw std::out_of_range("column index outside the bounds of the array");
            }
            return first_[column];
        }
        T* begin() const { return first_; }
        T* end() const { return first_ + columns_; }

      private:
        T* first_;
        int columns_;
    };

    Array2D() = default;
    // A negative size becomes 0. cells_ can be sized from rows_ and columns_ because they are
    // declared, and so initialised, before it.
    Array2D(int rows, int columns)
        : rows_(rows > 0 ? rows : 0),
          columns_(columns > 0 ? columns : 0),
          cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    Row operator[](int row) {
        if (row < 0 || row >= rows_) {
            throw std::out_of_range("row index outside the bounds of the array");
        }
        return Row(cells_.data() + static_cast<std::size_t>(row) * columns_, columns_);
    }
    // The cast only borrows the checked operator[]; nothing is written.
    const T& at(int row, int column) const { return const_cast<Array2D&>(*this)[row][column]; }

  private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace beatpad
