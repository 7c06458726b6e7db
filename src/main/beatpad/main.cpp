/*
 * Parses the command line and runs the app, or exits with the parser's status.
 */
#include "main/beatpad/program.h"
#include "main/beatpad/program_options.h"

int main(int argc, char** argv) {
    int status = 0;
    std::optional<beatpad::ProgramOptions> options =
        beatpad::parseProgramOptions(argc, argv, status);
    return options ? beatpad::runProgram(*options) : status;
}
