#pragma once

namespace beatpad {

// The options of an order that takes none.
struct NoOrderOptions {};

}  // namespace beatpad
