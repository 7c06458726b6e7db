#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace beatpad {

// "line L, column C" of the byte at offset in text, both counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t offset);

// JSON text never holds a raw NUL byte, but the parser takes one for the end
// of its input and would accept a valid document followed by a NUL and
// anything at all. Every reader of JSON files refuses such text before
// parsing it; this says why, naming where the first NUL is.
std::optional<std::string> nulByteProblem(std::string_view text);

}  // namespace beatpad
