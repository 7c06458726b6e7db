#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/scene_data/scene_data_error.h"

namespace beatpad {

// Deeper text is refused before parsing, so that no later recursive walk over
// the document (destruction, dumping) can overflow the stack.
inline constexpr int kMaximumJsonDepth = 128;

// Parses a whole document. Throws SceneDataError with an empty pointer for
// text that holds a NUL byte or is nested deeper than kMaximumJsonDepth, and
// for a syntax error; the message names the line and column.
nlohmann::json parseJsonDocument(std::string_view text);

// Throws SceneDataError with an empty pointer when the file cannot be read.
std::string readTextFile(const std::filesystem::path& path);

// "file:pointer: message", or "file: message" for the whole file; an error
// located in another file names that one, and what led there.
std::string locatedMessage(std::string_view file, const SceneDataError& error);

}  // namespace beatpad
