#pragma once

#include <string_view>

namespace beatpad {

// The kept, inactive object that scene files' templates live under. Paths of
// templates start below it: "Block", not "(templates)/Block".
inline constexpr std::string_view kTemplateRootName = "(templates)";

}  // namespace beatpad
