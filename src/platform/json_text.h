#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace beatpad {

// Deeper text is refused before parsing, so that no later recursive walk over
// the document (destruction, dumping) can overflow the stack.
inline constexpr int kMaximumJsonDepth = 128;

// "line L, column C" of the byte at offset in text, both counted from 1.
std::string lineAndColumn(std::string_view text, std::size_t offset);

// JSON text never holds a raw NUL byte, but the parser takes one for the end
// of its input and would accept a valid document followed by a NUL and
// anything at all. Every reader of JSON files refuses such text before
// parsing it; this says why, naming where the first NUL is.
std::optional<std::string> nulByteProblem(std::string_view text);

// The text with every word (a run without spaces) longer than a message can
// usefully show cut down to its start and its length: a value read from a
// file may be megabytes long.
std::string cutLongWords(std::string_view text);

// The JSON library's message of an exception without its
// "[json.exception.parse_error.101] " prefix, long words cut.
std::string withoutLibraryPrefix(const char* what);

// Why JSON text was refused: a JSON pointer to the value (empty for the text
// as a whole) and what is wrong.
struct JsonTextProblem {
    std::string pointer;
    std::string message;
};

// The document a whole JSON text holds, read as every reader of the app's
// files reads one: text with a NUL byte or nested deeper than
// kMaximumJsonDepth is refused before parsing (naming the line and column),
// an object that names a key twice is refused with the pointer of the second
// (one of the two values would be dropped without a word), and the parser's
// own messages come without its exception prefix and with long values cut.
std::variant<nlohmann::json, JsonTextProblem> parseJsonText(std::string_view text);

}  // namespace beatpad
