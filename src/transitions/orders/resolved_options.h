#pragma once

#include <string>

namespace beatpad {

class World;

// The options of the world's active order component as its last grid set-up
// left them, each Random replaced by the value drawn for it: "FIELD=VALUE
// ...", empty without an order or options.
std::string resolvedOrderOptions(World& world);

}  // namespace beatpad
