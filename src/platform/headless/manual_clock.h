#pragma once

namespace beatpad {

// The headless back end's clock: every frame lasts exactly this long.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

}  // namespace beatpad
