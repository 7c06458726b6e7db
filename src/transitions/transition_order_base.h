#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "transitions/array_2d.h"
#include "transitions/grid_cells.h"
#include "transitions/transition_type.h"

namespace beatpad {

class Camera;
class SceneObject;
class Transform;
class TransitionBlock;

// One group of blocks that start in the same step, in list order.
using TransitionBlockList = std::vector<TransitionBlock*>;

// The component on the grid object of one transition. Setup clones one block
// per cell, the concrete order fills the group queue in OnSetup (most by
// listing their geometry's groups of cells through EnqueueGroupsOf), and
// SetPercent starts the queued groups as the progress passes their thresholds.
// While it lives it keeps the grid's size in step with an orthographic camera.
//
// Blocks are children of the grid object and die with it, so the plain
// pointers in _blocks and in the queue are valid for as long as this component
// is.
class TransitionOrderBase : public Component {
  public:
    // Logged by a set-up that queued no group.
    static constexpr std::string_view EmptyQueueWarning =
        "You need to add transition blocks to the _transitionBlocksOrder list";

    void Setup(std::int32_t columns, std::int32_t rows, float blockSize,
               TransitionType transitionType, const SceneObject& blockTemplate, Camera& camera);
    void SetPercent(float percent);
    virtual void OnSetup() = 0;

    std::int32_t columnCount() const { return _width; }
    std::int32_t rowCount() const { return _height; }
    float blockSize() const { return _blockSize; }
    // The groups not yet started, head first, for tools that show an order.
    const std::deque<TransitionBlockList>& queuedGroups() const { return _groups; }

    void onFrame() override;

  protected:
    TransitionOrderBase() = default;
    // A clone starts empty: everything here belongs to one set-up.
    TransitionOrderBase(const TransitionOrderBase& other) : Component(other) {}

    void EnqueueGroup(TransitionBlockList group);
    void EnqueueBlock(TransitionBlock* block);
    // Queues the groups that order lists for this grid (its size, and its
    // middle at _centerX, _centerY), each cell standing for its block; Random
    // options are resolved in place from the shared random source.
    template <class Options>
    void EnqueueGroupsOf(OrderGroups<Options> order, Options& options) {
        BlockQueue queue(*this);
        order(GridSize{_width, _height, GridCell{_centerY, _centerX}}, options, SharedDraw(),
              queue);
    }
    // x is a column index, y a row index.
    bool IsInGrid(std::int32_t x, std::int32_t y) const;

    std::int32_t _width = 0;
    std::int32_t _height = 0;
    float _blockSize = 0.0f;
    // Indexed [row][column]; row 0 is the bottom row, column 0 the left one.
    Array2D<TransitionBlock*> _blocks;
    TransitionType _transitionType = TransitionType::In;
    std::int32_t _centerX = 0;
    std::int32_t _centerY = 0;

  private:
    // Turns listed cells into groups of their blocks; a cell outside the grid
    // throws std::out_of_range.
    class BlockQueue final : public CellGroupSink {
      public:
        explicit BlockQueue(TransitionOrderBase& order) : order_(order) {}
        void add(GridCell cell) override;
        void addRow(std::int32_t row, std::int32_t first, std::int32_t end) override;
        void endGroup() override;
        void reserve(std::size_t cells) override;

      private:
        TransitionOrderBase& order_;
        TransitionBlockList open_;
    };

    static const RandomDraw& SharedDraw();
    TransitionBlock* CreateBlock(std::int32_t row, std::int32_t column, float xOffset,
                                 float yOffset, const SceneObject& blockTemplate);
    void StartGroup(const TransitionBlockList& group);

    std::deque<TransitionBlockList> _groups;
    float _percentPerGroup = 0.0f;
    float _nextGroupPercent = 0.0f;
    Transform* _transform = nullptr;
    float _startOrthographicSize = 0.0f;
    ComponentRef<Camera> _camera;
};

}  // namespace beatpad
