/*
 * Builds the command line's help text from the order catalogue, and one setting's limits from the
 * component registry, so neither is written out a second time. The texts go through one word
 * wrapper, which splits a text into words and then fills lines with them.
 */
#include "catalogue_usage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/scene_data/component_registry.h"
#include "transitions/orders/order_catalogue.h"
#include "transitions/register_transitions.h"

namespace beatpad {

// An item goes on the current line if it still fits with its space: after "  NAME:" (7),
// "checkerboard" (12) makes 20 and fits a width of 20 but not 19. The indent counts towards the
// width. An item too long for any line is left whole on its own line and runs over.
std::string wrappedItems(std::string_view first, const std::vector<std::string>& items,
                         std::size_t indent, std::size_t width) {
    std::string result(first);
    std::size_t lineStart = 0;
    bool lineEmpty = first.empty();
    for (const std::string& item : items) {
        if (!lineEmpty && result.size() - lineStart + 1 + item.size() > width) {
            result += '\n';
            lineStart = result.size();
            result.append(indent, ' ');
            lineEmpty = true;
        }
        if (!lineEmpty) {
            result += ' ';
        }
        result += item;
        lineEmpty = false;
    }
    return result + '\n';
}

// Only spaces separate words, and a run of them counts as one. Empty text gives just the first
// part and a newline.
std::string wrapped(std::string_view first, std::string_view text, std::size_t indent,
                    std::size_t width) {
    std::vector<std::string> words;
    std::size_t position = 0;
    while ((position = text.find_first_not_of(' ', position)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', position), text.size());
        words.emplace_back(text.substr(position, end - position));
        position = end;
    }
    return wrappedItems(first, words, indent, width);
}

std::string orderNamesUsage() {
    std::string names;
    for (const OrderKind& kind : orderCatalogue()) {
        // Appended piece by piece: GCC 12 at -O3 takes a literal + a temporary
        // string for an overlapping copy (-Wrestrict) and stops the build.
        if (!names.empty()) {
            names += ' ';
        }
        names += kind.name;
        // The comma is joined to the name before wrapping, so a line never starts with one. The
        // last order is recognised by its address, so the loop must go over references to the
        // catalogue's own entries.
        if (&kind != &orderCatalogue().back()) {
            names += ',';
        }
    }
    return wrapped("  NAME:", names, 8);
}

std::string orderOptionsHelp() {
    std::string text = "  The orders and their options:\n";
    for (const OrderKind& kind : orderCatalogue()) {
        text += "    " + std::string(kind.name) + '\n';
        for (const OrderOption& option : kind.options) {
            const bool count = option.values == OrderOption::Values::Count;
            std::string help(option.help);
            if (option.minimum) {
                // Rounded to a whole number, since to_string would print a floating-point 2 as
                // 2.000000.
                help = "At least " + std::to_string(std::lround(*option.minimum)) + ". " + help;
            }
            text += wrapped("      " + std::string(option.flag) + (count ? " N" : " V") + ":", help,
                            10);
        }
    }
    return text;
}

std::string IntegerSetting::rangeText() const {
    return std::to_string(minimum) + " to " + std::to_string(maximum);
}

// Registers the transition components in a temporary registry just to read the bounds and default.
// The field counts only if it has both bounds; otherwise this throws instead of returning an
// unbounded range.
IntegerSetting widthInBlocksSetting() {
    ComponentRegistry registry;
    registerTransitionComponents(registry);
    for (const auto& field : registry.find("Transitioner")->fields) {
        const FieldInfo& info = field->info;
        if (info.name == "_widthOfTransitionInBlocks" && info.minimum && info.maximum) {
            return {static_cast<std::int32_t>(*info.minimum),
                    static_cast<std::int32_t>(*info.maximum), std::stoi(info.defaultValue)};
        }
    }
    throw std::logic_error("the registry bounds no _widthOfTransitionInBlocks");
}

}  // namespace beatpad
