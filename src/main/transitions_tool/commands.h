#pragma once

namespace beatpad {

// Each command parses its own arguments; argv[0] is the command's name.
// They return the exit status: 0, or 2 after a usage message on standard
// error.
int runGridCommand(int argc, char** argv);
int runOrderCommand(int argc, char** argv);
int runPreviewCommand(int argc, char** argv);
int runSettingsCommand(int argc, char** argv);

}  // namespace beatpad
