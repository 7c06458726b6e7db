// beatpad-transitions settings: the transition controller's settings as the
// settings editor shows them, from the registry.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "command_line.h"
#include "commands.h"
#include "platform/scene_data/component_registry.h"
#include "transitions/register_transitions.h"

namespace beatpad {
namespace {

constexpr std::string_view kUsage = "usage: beatpad-transitions settings\n";

// Keeps six significant digits and drops trailing zeros: 0.50 prints as 0.5 and 1234567 as
// 1.23457e+06.
std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Either bound may be absent and then shows as a dash: a minimum of 0 alone gives "  range 0 to
// -". With neither, the text is empty and the line ends after the default.
std::string range(const FieldInfo& info) {
    if (!info.minimum && !info.maximum) {
        return "";
    }
    return "  range " + (info.minimum ? formatNumber(*info.minimum) : std::string("-")) + " to " +
           (info.maximum ? formatNumber(*info.maximum) : std::string("-"));
}

}  // namespace

// Reads everything from a registry filled on the spot, so no world, scene or SDL is needed.
int runSettingsCommand(int argc, char** argv) {
    CLI::App app("Prints the settings of the transition controller",
                 "beatpad-transitions settings");
    return parseAndRun(app, argc, argv, kUsage, [] {
        ComponentRegistry registry;
        registerTransitionComponents(registry);
        const RegisteredType& controller = *registry.find("Transitioner");
        std::cout << controller.name << '\n';
        for (const auto& field : controller.fields) {
            const FieldInfo& info = field->info;
            // A heading is printed only by a field that carries one; the fields after it without a
            // heading are listed under the same one.
            if (!info.heading.empty()) {
                std::cout << "\n[" << info.heading << "]\n";
            }
            std::cout << info.name << "  " << info.typeName << "  default " << info.defaultValue
                      << range(info) << '\n'
                      << "    " << info.help << '\n';
        }
        return 0;
    });
}

}  // namespace beatpad
