/*
 * Parses a seed with std::from_chars and words the complaint when that fails.
 */
#include "platform/seed_text.h"

#include <charconv>

namespace beatpad {

std::optional<std::uint64_t> readSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // Parsing stops at the first non-digit, so "12x" yields 12 without an error and only the end
    // check rejects it.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return seed;
}

std::string seedProblem(std::string_view text) {
    if (readSeed(text)) {
        return {};
    }
    return "expected a whole number from 0 to 18446744073709551615, not '" + std::string(text) +
           "'";
}

}  // namespace beatpad
