/*
 * Checks how an option set to Random is turned into a concrete value, with the same tests run for
 * five enumerations. Scripted draws control the number and record the requested bounds, while a
 * captured log shows whether a fallback was reported. The last test uses the shared random source
 * instead and measures how evenly the values come out.
 */
#include "transitions/orders/option_randomizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "order_test_support.h"
#include "platform/log.h"
#include "platform/random_source.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::ScriptedDraws;

template <class Option>
class OptionRandomizerTest : public ::testing::Test {
  protected:
    // Random is numbered directly after the concrete values, so its own number is their count and
    // also the exclusive upper bound of a draw.
    static constexpr std::int32_t count = static_cast<std::int32_t>(Option::Random);

    CapturedLog log;
};

using Options =
    ::testing::Types<StartCorner, StartSide, LineDirection, DiamondDirection, SpiralDirection>;
TYPED_TEST_SUITE(OptionRandomizerTest, Options);

TYPED_TEST(OptionRandomizerTest, LeavesEveryOtherNumberAloneWithoutDrawing) {
    const std::int32_t count = TestFixture::count;
    ScriptedDraws draws({});
    // The number equal to count is left out because it is Random itself. With four values the
    // neighbours tried are 3 and 5.
    for (std::int32_t stored : {0, count - 1, count + 1, 7, -1, INT32_MIN, INT32_MAX}) {
        auto option = static_cast<TypeParam>(stored);
        OptionRandomizer::ResolveRandom(option, draws.draw());
        EXPECT_EQ(static_cast<std::int32_t>(option), stored);
    }
    EXPECT_TRUE(draws.requests.empty());
    // The fixture is a dependent base class here, so its members are only found through this->.
    EXPECT_TRUE(this->log.lines.empty());
}

TYPED_TEST(OptionRandomizerTest, RandomTakesTheValueNumberedByOneDrawBelowTheCount) {
    const std::int32_t count = TestFixture::count;
    for (std::int32_t drawn = 0; drawn < count; ++drawn) {
        ScriptedDraws draws({drawn});
        auto option = TypeParam::Random;
        OptionRandomizer::ResolveRandom(option, draws.draw());
        EXPECT_EQ(static_cast<std::int32_t>(option), drawn);
        EXPECT_EQ(draws.requests, (std::vector<std::pair<int, int>>{{0, count}}));
    }
    EXPECT_TRUE(this->log.lines.empty());
}

TYPED_TEST(OptionRandomizerTest, NumberOutOfBoundsFallsBackToTheFirstValueAndSaysSo) {
    const std::int32_t count = TestFixture::count;
    // Since the bound is exclusive, count is the smallest number that is too large, and -1 is the
    // nearest one that is too small.
    for (std::int32_t drawn : {count, -1, count + 3, INT32_MIN}) {
        this->log.lines.clear();
        ScriptedDraws draws({drawn});
        auto option = TypeParam::Random;
        OptionRandomizer::ResolveRandom(option, draws.draw());
        EXPECT_EQ(static_cast<std::int32_t>(option), 0);
        // This has to be an ASSERT, because the next lines index the first entry and must not run
        // on an empty log.
        ASSERT_EQ(this->log.lines.size(), 1u);
        EXPECT_EQ(this->log.lines[0].level, LogLevel::Info);
        EXPECT_EQ(this->log.lines[0].text, "Random number out of bounds " + std::to_string(drawn));
    }
}

TYPED_TEST(OptionRandomizerTest, SharedSourceSpreadsEvenlyOverTheConcreteValues) {
    const std::int32_t count = TestFixture::count;
    // A fixed seed makes the sequence repeatable, so the tolerance below cannot fail by chance
    // from run to run.
    RandomSource::shared().seed(20240611);
    constexpr int calls = 4000;
    std::array<int, 4> seen{};
    const RandomDraw shared = [](int min, int max) {
        return RandomSource::shared().range(min, max);
    };
    for (int i = 0; i < calls; ++i) {
        auto option = TypeParam::Random;
        OptionRandomizer::ResolveRandom(option, shared);
        const auto value = static_cast<std::int32_t>(option);
        // These two checks stop the test before a bad value is used as an index into the array.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, count);
        ++seen[static_cast<std::size_t>(value)];
    }
    for (std::int32_t value = 0; value < count; ++value) {
        // The allowed deviation is a tenth of the expected share: 1000 plus or minus 100 for four
        // values, 2000 plus or minus 200 for two.
        EXPECT_NEAR(seen[static_cast<std::size_t>(value)], calls / count, calls / count / 10)
            << "value " << value;
    }
    EXPECT_TRUE(this->log.lines.empty());
}

}  // namespace
}  // namespace beatpad
