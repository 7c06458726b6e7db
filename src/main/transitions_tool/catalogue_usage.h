#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace beatpad {

// The words of text in lines of at most `width` characters, the first
// starting after `first`, the others after `indent` spaces; each line ends
// in a newline.
std::string wrapped(std::string_view first, std::string_view text, std::size_t indent,
                    std::size_t width = 88);

// The same for items that are never split, one space between them.
std::string wrappedItems(std::string_view first, const std::vector<std::string>& items,
                         std::size_t indent, std::size_t width = 88);

// "  NAME: all-at-once, checkerboard, ...": every order of the catalogue.
std::string orderNamesUsage();

// Every order with each of its options' flag and help, as the catalogue
// gives them.
std::string orderOptionsHelp();

// A Transitioner's integer setting as the component registry bounds it and
// a new Transitioner holds it.
struct IntegerSetting {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t defaultValue = 0;

    bool contains(std::int32_t value) const { return value >= minimum && value <= maximum; }
    // "1 to 60"
    std::string rangeText() const;
};

// _widthOfTransitionInBlocks.
IntegerSetting widthInBlocksSetting();

}  // namespace beatpad
