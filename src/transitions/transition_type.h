#pragma once

#include <cstdint>

namespace beatpad {

// In uncovers the screen (block progress runs from 1 to 0), Out covers it.
enum class TransitionType : std::int32_t { In = 0, Out = 1 };

}  // namespace beatpad
