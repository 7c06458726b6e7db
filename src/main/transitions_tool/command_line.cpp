/*
 * Gives the commands a shared way to parse their arguments, run and turn failures into an exit
 * status.
 */
#include "command_line.h"

#include <iostream>

#include "platform/seed_text.h"

namespace beatpad {

// The check sees the raw text before it is converted to a number, and a non-empty answer from it
// is reported as a parse error.
void addSeedOption(CLI::App& app, std::optional<std::uint64_t>& seed) {
    app.add_option("--seed", seed, "seed of the shared random source")
        ->check(CLI::Validator([](const std::string& text) { return seedProblem(text); },
                               "0 to 2^64-1"));
}

// The order of the handlers matters: CallForHelp is itself a ParseError, and UsageError is a
// std::exception, so the narrower type must come first.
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
