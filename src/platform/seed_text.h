#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace beatpad {

// A seed of the shared random source as a command line gives it: a whole
// number from 0 to 2^64 - 1 in decimal digits only. No sign, space, prefix
// or exponent, nothing that a conversion would silently bend.
std::optional<std::uint64_t> readSeed(std::string_view text);

// Empty for a seed readSeed takes; otherwise what is wrong with the text.
std::string seedProblem(std::string_view text);

}  // namespace beatpad
