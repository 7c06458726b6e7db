/*
 * Runs a table of texts through readSeed and seedProblem, which must agree on what counts as a
 * seed. Leading zeros are fine, but signs, spaces, other notations and values above 64 bits are
 * refused.
 */
#include "platform/seed_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace beatpad {
namespace {

TEST(SeedText, TakesDecimalDigitsOfSixtyFourBitsAndNothingElse) {
    const struct {
        const char* text;
        // Empty when the text must be refused.
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"18446744073709551615", UINT64_MAX},
        // What a lenient conversion would bend into a number.
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+7", std::nullopt},
        {"0x10", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"1e3", std::nullopt},
        {"7.0", std::nullopt},
        {"", std::nullopt},
        {"seven", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readSeed(c.text), c.seed) << '"' << c.text << '"';
        // The problem text is empty exactly when there is a seed, so a caller may test either.
        EXPECT_EQ(seedProblem(c.text).empty(), c.seed.has_value()) << '"' << c.text << '"';
    }
    EXPECT_EQ(seedProblem("0x10"),
              "expected a whole number from 0 to 18446744073709551615, not '0x10'");
}

}  // namespace
}  // namespace beatpad
