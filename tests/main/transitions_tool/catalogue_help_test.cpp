// The tool's help is made from the order catalogue: every order, flag and
// option help that the catalogue holds is shown, so an order added there
// needs nothing of the tool.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "transitions/orders/order_catalogue.h"

namespace beatpad {
namespace {

// Runs the tool through the shell and returns what it wrote to standard output; its error output
// is not caught. A failed start or a non-zero exit is recorded as a test failure here, so callers
// only look at the text.
std::string standardOutputOf(const std::string& arguments) {
    const std::string command = std::string(BEATPAD_TRANSITIONS_TOOL) + " " + arguments;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[4096];
    // Reads until the tool closes its end. Closing the pipe earlier could break a tool that is
    // still writing, and its exit status would then be wrong.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return out;
}

// Runs of spaces and line breaks as one space, as the help wraps its text.
std::string joinedWords(const std::string& text) {
    std::istringstream in(text);
    std::string joined;
    for (std::string word; in >> word;) {
        joined += (joined.empty() ? "" : " ") + word;
    }
    return joined;
}

// Names and help texts are sought in the joined words, since wrapping may split them over lines.
// The spaces around a name keep it from matching inside a longer word. A flag is sought in the raw
// help right after an opening bracket, the form it has in the usage line.
TEST(CatalogueHelp, OrderAndPreviewShowEveryOrderWithItsOptionsFlagsAndHelp) {
    for (const char* command : {"order --help", "preview --help"}) {
        SCOPED_TRACE(command);
        const std::string help = standardOutputOf(command);
        const std::string words = joinedWords(help);
        for (const OrderKind& kind : orderCatalogue()) {
            EXPECT_NE(words.find(" " + std::string(kind.name) + " "), std::string::npos)
                << kind.name;
            for (const OrderOption& option : kind.options) {
                EXPECT_NE(help.find("[" + std::string(option.flag)), std::string::npos)
                    << option.flag << " is not in the usage line";
                EXPECT_NE(words.find(joinedWords(std::string(option.help))), std::string::npos)
                    << kind.name << " " << option.flag;
            }
        }
        // The width limit of 88 holds from the usage line on; anything printed before it is not
        // measured. Help without that line makes substr throw, which fails the test.
        std::istringstream lines(help.substr(help.find("usage:")));
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 88u) << line;
        }
    }
}

TEST(CatalogueHelp, EveryOptionOfEveryOrderIsTakenByItsFlag) {
    for (const OrderKind& kind : orderCatalogue()) {
        for (const OrderOption& option : kind.options) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::string(option.flag));
            // A count option is given a number, 2; an option with named values is given the first
            // of them, so this follows the catalogue without a list of its own.
            const std::string value =
                option.values == OrderOption::Values::Count ? "2" : std::string(option.nameOf(0));
            const std::string out = standardOutputOf("order " + std::string(kind.name) +
                                                     " --width 3 --height 2 --list " +
                                                     std::string(option.flag) + " " + value);
            EXPECT_FALSE(out.empty());
        }
    }
}

}  // namespace
}  // namespace beatpad
