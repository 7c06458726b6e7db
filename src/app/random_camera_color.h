#pragma once

#include "platform/component.h"

namespace beatpad {

// Gives the main camera a random, bright, fully opaque background colour.
class RandomCameraColor : public Component {
  public:
    void onStart() override;
};

}  // namespace beatpad
