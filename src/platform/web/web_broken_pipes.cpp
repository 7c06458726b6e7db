#include "platform/broken_pipes.h"

namespace beatpad {

// A page writes to no pipe.
void ignoreBrokenPipes() {}

}  // namespace beatpad
