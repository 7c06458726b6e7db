/*
 * Lays out a centred grid of cloned blocks and starts them group by group as the progress rises.
 * Setup stores the measurements and fills _blocks before it calls OnSetup, because the concrete
 * order picks its groups from that grid. Only then is the number of groups known, and with it the
 * spacing of the thresholds that SetPercent compares with the progress. Before Setup the queue is
 * empty and there is no camera, so SetPercent and onFrame do nothing.
 */
#include "transitions/transition_order_base.h"

#include <string>
#include <utility>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/missing_reference_error.h"
#include "platform/random_source.h"
#include "platform/scene_object.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "transitions/transition_block.h"

namespace beatpad {
namespace {

// The comparisons are exact. A pose that is only nearly the identity fails the test, and
// CreateBlock then takes the converting path.
bool isWorldIdentity(const Transform& t) {
    return t.parent() == nullptr && t.localPosition() == glm::vec3(0.0f) &&
           t.localRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
           t.localScale() == glm::vec3(1.0f);
}

// The block component of a clone. TransitionBlock is final, so an exact type
// match is the whole test and no dynamic cast is needed.
TransitionBlock* findBlock(const SceneObject& object) {
    for (Component* component : object.components()) {
        if (&component->type() == &componentTypeOf<TransitionBlock>()) {
            return static_cast<TransitionBlock*>(component);
        }
    }
    // A clone without the component leaves a null in the grid, which surfaces only when StartGroup
    // reaches it.
    return nullptr;
}

}  // namespace

void TransitionOrderBase::Setup(std::int32_t columns, std::int32_t rows, float blockSize,
                                TransitionType transitionType, const SceneObject& blockTemplate,
                                Camera& camera) {
    _transitionType = transitionType;
    _width = columns;
    _height = rows;
    _blockSize = blockSize;
    _camera = &camera;
    _transform = &transform();

    // Integer halves: 9 columns give 4, the true middle, while 10 give 5, the right one of the
    // middle pair.
    _centerX = _width / 2;
    _centerY = _height / 2;

    _blocks = Array2D<TransitionBlock*>(_height, _width);

    // The offsets are the centre of the bottom-left block, chosen so that the grid is centred on
    // its own origin. With 3 columns of size 2, half is 1 and xOffset is 1 - 3 = -2, so the
    // columns stand at -2, 0 and 2.
    const float half = _blockSize * 0.5f;
    const float xOffset = half - static_cast<float>(_width) * half;
    const float yOffset = half - static_cast<float>(_height) * half;
    // A negative size cast to std::size_t would ask for an enormous reservation.
    if (_width > 0 && _height > 0) {
        const auto count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
        _transform->reserveChildren(count);
        world().reserveClones(blockTemplate, count);
    }
    for (std::int32_t r = 0; r < _height; ++r) {
        for (std::int32_t c = 0; c < _width; ++c) {
            _blocks[r][c] = CreateBlock(r, c, xOffset, yOffset, blockTemplate);
        }
    }

    _groups.clear();
    OnSetup();

    const auto groupCount = _groups.size();
    if (groupCount != 0) {
        // Four groups give a step of 0.25 and thresholds of 0.125, 0.375, 0.625 and 0.875. The
        // half step at the start keeps the last threshold below 1.
        _percentPerGroup = 1.0f / static_cast<float>(groupCount);
        _nextGroupPercent = _percentPerGroup * 0.5f;
        if (camera.orthographic) {
            _startOrthographicSize = camera.orthographicSize;
        }
    } else {
        log::warning(std::string(EmptyQueueWarning));
    }
}

TransitionBlock* TransitionOrderBase::CreateBlock(std::int32_t row, std::int32_t column,
                                                  float xOffset, float yOffset,
                                                  const SceneObject& blockTemplate) {
    const glm::vec3 position(_blockSize * static_cast<float>(column) + xOffset,
                             _blockSize * static_cast<float>(row) + yOffset, 0.0f);
    ObjectRef block = world().clone(blockTemplate, position);
    Transform& blockTransform = block->transform();
    blockTransform.setLocalScale({_blockSize, _blockSize, 0.0f});
    // Under a grid that stands at the world origin unturned and unscaled, as
    // set-up places it, the world pose is the local one and needs no
    // conversion.
    if (isWorldIdentity(*_transform)) {
        blockTransform.setParentKeepLocal(_transform);
    } else {
        blockTransform.setParent(_transform);
    }
    return findBlock(*block);
}

void TransitionOrderBase::SetPercent(float percent) {
    // One call can start several groups: with four queued, a jump from 0 to 0.4 passes 0.125 and
    // 0.375. A falling percent starts nothing and brings nothing back.
    while (_nextGroupPercent <= percent && _nextGroupPercent < 1.0f && !_groups.empty()) {
        _nextGroupPercent += _percentPerGroup;
        TransitionBlockList group = std::move(_groups.front());
        _groups.pop_front();
        StartGroup(group);
    }
}

void TransitionOrderBase::StartGroup(const TransitionBlockList& group) {
    for (TransitionBlock* block : group) {
        if (block == nullptr) {
            throw MissingReferenceError("a transition group holds no block");
        }
        block->StartTransition();
    }
}

void TransitionOrderBase::EnqueueGroup(TransitionBlockList group) {
    // An empty group would count towards groupCount and use up a step in which nothing starts.
    if (group.empty()) {
        return;
    }
    _groups.push_back(std::move(group));
}

void TransitionOrderBase::EnqueueBlock(TransitionBlock* block) {
    EnqueueGroup(TransitionBlockList{block});
}

void TransitionOrderBase::BlockQueue::add(GridCell cell) {
    open_.push_back(order_._blocks[cell.row][cell.column]);
}

void TransitionOrderBase::BlockQueue::addRow(std::int32_t row, std::int32_t first,
                                             std::int32_t end) {
    // An empty run returns before the row is looked up, so its row number is not checked.
    if (first >= end) {
        return;
    }
    // Indexing both ends checks the whole run against the grid.
    const Array2D<TransitionBlock*>::Row blocks = order_._blocks[row];
    TransitionBlock* const* from = &blocks[first];
    TransitionBlock* const* last = &blocks[end - 1];
    // The end column is exclusive and may equal the width, so the insertion bound is formed from
    // the last block and not by indexing end.
    open_.insert(open_.end(), from, last + 1);
}

void TransitionOrderBase::BlockQueue::endGroup() {
    // Leaves open_ empty for the next group. Cells added after the last endGroup never reach the
    // queue.
    order_.EnqueueGroup(std::exchange(open_, {}));
}

void TransitionOrderBase::BlockQueue::reserve(std::size_t cells) {
    open_.reserve(open_.size() + cells);
}

const RandomDraw& TransitionOrderBase::SharedDraw() {
    static const RandomDraw draw = [](int min, int max) {
        return RandomSource::shared().range(min, max);
    };
    return draw;
}

bool TransitionOrderBase::IsInGrid(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < _width && y < _height;
}

void TransitionOrderBase::onFrame() {
    // Before Setup there is no camera; after a Setup that stored no size there
    // is nothing to scale against, and the grid keeps its scale.
    const Camera* camera = _camera.get();
    if (camera == nullptr || !camera->orthographic || _startOrthographicSize == 0.0f) {
        return;
    }
    // A camera that goes from size 5 to 10 doubles the scale, so the grid keeps covering the same
    // share of the view.
    const float scale = camera->orthographicSize / _startOrthographicSize;
    _transform->setLocalScale({scale, scale, scale});
}

}  // namespace beatpad
