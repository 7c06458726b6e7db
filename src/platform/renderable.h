#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace beatpad {

// Anything drawn in the one sorted list: sorting layer, then sorting order,
// then hierarchy order.
class Renderable : public Component {
  public:
    const std::string& sortingLayerName() const;
    void setSortingLayerName(std::string name);
    int sortingLayer() const { return sortingLayer_; }
    std::int32_t sortingOrder = 0;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class World;
    std::int32_t renderSlot_ = -1;
    // Names are kept once each for the process, so a renderable holds a number
    // for its name however many are made. Both numbers are short: a grid draws
    // thousands of renderables, and a program names a handful of layers.
    std::uint16_t sortingLayerName_ = 0;
    std::uint16_t sortingLayer_ = 0;
};

}  // namespace beatpad
