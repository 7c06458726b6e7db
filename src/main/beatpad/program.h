#pragma once

#include "main/beatpad/program_options.h"

namespace beatpad {

// Runs the app as the options ask; returns the exit status: 0, 1 when it
// cannot start or save a shot, 2 for a bad script, 3 when it quit but the
// preferences could not be saved.
int runProgram(const ProgramOptions& options);

}  // namespace beatpad
