#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/json_text.h"
#include "platform/scene_data/scene_data_error.h"

namespace beatpad {

// Parses a whole document as parseJsonText does, throwing SceneDataError with
// what it refuses: an empty pointer for text that holds a NUL byte, is nested
// deeper than kMaximumJsonDepth or has a syntax error (the message names the
// line and column), the pointer of a key given twice.
nlohmann::json parseJsonDocument(std::string_view text);

// Throws SceneDataError with an empty pointer when the file cannot be read.
std::string readTextFile(const std::filesystem::path& path);

// "file:pointer: message", or "file: message" for the whole file; an error
// located in another file names that one, and what led there.
std::string locatedMessage(std::string_view file, const SceneDataError& error);

}  // namespace beatpad
