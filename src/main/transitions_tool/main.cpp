// beatpad-transitions: tools around the block transition engine, one command
// per file.

#include <iostream>
#include <string_view>

#include "commands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(int argc, char** argv);
    std::string_view summary;
};

// Both the usage text and the dispatch in main() walk this table, so a new command needs just a
// row here.
constexpr Command kCommands[] = {
    {"grid", beatpad::runGridCommand, "the grid geometry a camera and width give"},
    {"order", beatpad::runOrderCommand, "a reveal order as a grid of group numbers"},
    {"preview", beatpad::runPreviewCommand, "a transition rendered as an animated GIF"},
    {"settings", beatpad::runSettingsCommand, "the transition controller's settings"},
};

void printUsage(std::ostream& out) {
    out << "usage: beatpad-transitions COMMAND [OPTIONS]   (COMMAND --help for its options)\n";
    for (const Command& command : kCommands) {
        // Pads names to ten columns: "grid" gets 6 spaces. A name longer than ten characters would
        // wrap the unsigned subtraction to a huge count.
        out << "  " << command.name << std::string(10 - command.name.size(), ' ') << command.summary
            << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        // Status 2 marks a wrong command line, here and for an unknown command.
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        printUsage(std::cout);
        return 0;
    }
    for (const Command& command : kCommands) {
        if (command.name == name) {
            // Shifts the arguments by one, so the command sees its own name as argv[0] and its
            // options from argv[1].
            return command.run(argc - 1, argv + 1);
        }
    }
    std::cerr << "error: unknown command '" << name << "'\n";
    printUsage(std::cerr);
    return 2;
}
