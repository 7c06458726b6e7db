// The stand-ins for the standard library's floating-point conversions, which
// the web build uses, against the library itself.
#include "platform/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace beatpad {
namespace {

using decimal_text_detail::readDecimalByStrtod;
using decimal_text_detail::shortestDecimalByPrintf;

TEST(DecimalText, TheStandInReadsWhatTheLibraryReads) {
    for (const char* text :
         {"0", "1.5", "-2", "1e3", "2.5E-3", ".5",   "5.", "0.30000001", "86400", "1e400", "",
          ".", "-",   "+5", " 5",  "5 ",     "0x10", "1e", "--1",        "1-",    "1.2.3", "3,5"}) {
        // No text in the list spells -7, so a reader that reports success without storing a value
        // is noticed.
        double byLibrary = -7.0;
        double byStandIn = -7.0;
        bool library = readDecimal(text, byLibrary);
        bool standIn = readDecimalByStrtod(text, byStandIn);
        EXPECT_EQ(standIn, library) << '"' << text << '"';
        if (library && standIn) {
            EXPECT_EQ(byStandIn, byLibrary) << '"' << text << '"';
        }
    }
}

TEST(DecimalText, TheStandInRefusesInfinityAndNaN) {
    double value = 0.0;
    for (const char* text : {"inf", "-inf", "infinity", "nan"}) {
        EXPECT_FALSE(readDecimalByStrtod(text, value)) << text;
    }
}

TEST(DecimalText, TheStandInWritesTheShortestDecimalAsTheLibraryDoes) {
    for (float value : {0.0f, 0.3f, -0.3f, 1.0f / 3.0f, 100.25f, 1e-7f, 0.02f, 16777216.0f,
                        std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                        std::nextafter(1.0f, 2.0f)}) {
        EXPECT_EQ(shortestDecimalByPrintf(value), shortestDecimal(value)) << value;
    }
    // Widening 0.3f to double gives about 0.300000012; the shortest decimal gives the double 0.3
    // instead.
    EXPECT_EQ(shortestDecimal(0.3f), 0.3);
}

}  // namespace
}  // namespace beatpad
