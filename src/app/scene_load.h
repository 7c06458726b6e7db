#pragma once

#include <cstdint>

#include "platform/component.h"

namespace beatpad {

// A button that loads the scene with build index load_code at once.
class SceneLoad : public Component {
  public:
    std::int32_t load_code = 0;

    void OnClick();
};

}  // namespace beatpad
