#include "platform/decimal_text.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace beatpad {

namespace decimal_text_detail {

bool readDecimalByStrtod(std::string_view text, double& value) {
    // strtod also takes leading spaces, a plus sign, hexadecimal and words.
    if (text.empty() || text.front() == '+' ||
        text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return false;
    }
    // strtod needs a terminated string, which a view need not be.
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double read = std::strtod(copy.c_str(), &end);
    // Stopping early means text is left over, as after the 1 in "1-2". On failure value is not
    // written.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        return false;
    }
    value = read;
    return true;
}

double shortestDecimalByPrintf(float value) {
    std::array<char, 32> text{};
    // Nine significant digits always read back as the same float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text.data(), nullptr) == value) {
            break;
        }
    }
    return std::strtod(text.data(), nullptr);
}

}  // namespace decimal_text_detail

#if defined(__cpp_lib_to_chars)

bool readDecimal(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12x" sets value to 12 but leaves
    // stop before end, so the result is false.
    return error == std::errc() && stop == end;
}

double shortestDecimal(float value) {
    std::array<char, 32> text{};
    auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::strtod(std::string(text.data(), result.ptr).c_str(), nullptr);
}

#else

bool readDecimal(std::string_view text, double& value) {
    return decimal_text_detail::readDecimalByStrtod(text, value);
}

double shortestDecimal(float value) {
    return decimal_text_detail::shortestDecimalByPrintf(value);
}

#endif

}  // namespace beatpad
