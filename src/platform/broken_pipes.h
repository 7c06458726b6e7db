#pragma once

namespace beatpad {

// From now on, a write to a pipe or socket whose reader has gone fails with
// an error instead of ending the process (SIGPIPE), so that the program can
// go on and quit as a person would. For the whole process.
void ignoreBrokenPipes();

}  // namespace beatpad
