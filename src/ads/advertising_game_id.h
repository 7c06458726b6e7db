#pragma once

#include <string>

namespace beatpad {

// The identifier the build gives the advertising network: the environment's
// override when there is one, otherwise what the program took from the
// project settings.
void setProjectAdvertisingGameId(std::string gameId);
std::string advertisingGameId();

}  // namespace beatpad
