#pragma once

#include <string_view>

namespace beatpad {

// Decimal numbers in text, as std::from_chars and std::to_chars read and write
// them. Where the standard library cannot do that for floating-point numbers
// yet (the web build's), the C library's strtod and snprintf stand in.

// Reads the whole text as a plain decimal (digits with an optional point and
// exponent, an optional leading minus); false for anything else, a number out
// of range included.
bool readDecimal(std::string_view text, double& value);

// The double nearest to the shortest decimal of the float, so 0.3f gives 0.3
// and not 0.30000001192092896.
double shortestDecimal(float value);

namespace decimal_text_detail {

// The stand-ins, kept apart so that they can be checked against the library.
// The stand-in reader refuses "inf" and "nan", which from_chars reads.
bool readDecimalByStrtod(std::string_view text, double& value);
double shortestDecimalByPrintf(float value);

}  // namespace decimal_text_detail
}  // namespace beatpad
