#include "platform/scene_data/json_document.h"

#include <utility>

#include "platform/file_operations.h"

#include "platform/json_text.h"

namespace beatpad {
namespace {

void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (ch == '\\') {
                escaped = true;
            } else if (ch == '"') {
                inString = false;
            }
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > kMaximumJsonDepth) {
                throw SceneDataError("", "nested deeper than " + std::to_string(kMaximumJsonDepth) +
                                             " levels at " + lineAndColumn(text, i));
            }
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
}

// nlohmann's text without its "[json.exception.parse_error.101] " prefix.
std::string withoutExceptionId(const char* what) {
    std::string text = what;
    std::size_t end = text.find("] ");
    return text.starts_with("[json.exception.") && end != std::string::npos ? text.substr(end + 2)
                                                                            : text;
}

}  // namespace

nlohmann::json parseJsonDocument(std::string_view text) {
    if (std::optional<std::string> problem = nulByteProblem(text)) {
        throw SceneDataError("", std::move(*problem));
    }
    checkDepth(text);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw SceneDataError("", withoutExceptionId(e.what()));
    }
}

std::string readTextFile(const std::filesystem::path& path) {
    FileRead file = readRegularFile(path, kDocumentFileLimit);
    if (!file.read()) {
        throw SceneDataError("", file.problem());
    }
    return std::move(file.text);
}

std::string locatedMessage(std::string_view file, const SceneDataError& error) {
    std::string text(error.located() ? std::string_view(error.file()) : file);
    if (!error.pointer().empty()) {
        text += ':';
        text += error.pointer();
    }
    return text + ": " + error.message() + error.note();
}

}  // namespace beatpad
