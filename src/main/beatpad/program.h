#pragma once

#include "main/beatpad/program_options.h"

namespace beatpad {

// Runs the app as the options ask; returns the exit status: 0, 1 when it
// cannot start or save a shot, 2 for a bad script.
int runProgram(const ProgramOptions& options);

}  // namespace beatpad
