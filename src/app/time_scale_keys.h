#pragma once

#include "platform/component.h"

namespace beatpad {

// While Q is held time stops, while W is held it runs at 0.3, while E is held
// at normal speed; with several held the later test of the frame wins.
class TimeScaleKeys : public Component {
  public:
    void onFrame() override;
};

class T : public TimeScaleKeys {};
class TheWorld : public TimeScaleKeys {};

}  // namespace beatpad
