#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "transitions/orders/order_catalogue.h"
#include "transitions/transition_type.h"

namespace beatpad {

class Transitioner;
class World;

// A small scene of the tool's own for one order: a backdrop of four coloured
// pads under an orthographic camera, the shipped look of a block, and a
// Transitioner with that order, asked for one transition at once.
class OrderStage {
  public:
    OrderStage(const OrderKind& kind, const OrderOptionValues& options, TransitionType type,
               std::int32_t widthInBlocks, glm::ivec2 viewSize);
    ~OrderStage();
    OrderStage(const OrderStage&) = delete;
    OrderStage& operator=(const OrderStage&) = delete;

    World& world() { return *world_; }
    Transitioner& transitioner() { return *transitioner_; }

  private:
    std::unique_ptr<World> world_;
    Transitioner* transitioner_ = nullptr;
};

}  // namespace beatpad
