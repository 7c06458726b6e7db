#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace beatpad {

// Skin data of a scene, kept for the scene's own use; no code reads it.
class SkinManager : public Component {
  public:
    std::vector<ObjectRef> Piano;
    std::int32_t playerSkin_Code = 0;
    std::int32_t No_playerSkin_Code = 0;
};

}  // namespace beatpad
