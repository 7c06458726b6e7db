#include "command_line.h"

#include <iostream>

namespace beatpad {

int parseAndRun(CLI::App& app, int argc, char** argv, std::string_view usage,
                const std::function<int()>& command) {
    try {
        app.parse(argc, argv);
        return command();
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help() << usage;
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "error: " << error.what() << '\n' << usage;
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "error: " << error.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace beatpad
