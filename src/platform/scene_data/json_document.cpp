/*
 * Reads and parses whole documents, turning each refusal into a SceneDataError, and formats such
 * errors for the log.
 */
#include "platform/scene_data/json_document.h"

#include <utility>

#include "platform/file_operations.h"

#include "platform/json_text.h"

namespace beatpad {

nlohmann::json parseJsonDocument(std::string_view text) {
    std::variant<nlohmann::json, JsonTextProblem> parsed = parseJsonText(text);
    // The parser reports a problem as a value; it becomes an exception here so that callers handle
    // it like any other scene data error.
    if (auto* problem = std::get_if<JsonTextProblem>(&parsed)) {
        throw SceneDataError(std::move(problem->pointer), std::move(problem->message));
    }
    return std::get<nlohmann::json>(std::move(parsed));
}

std::string readTextFile(const std::filesystem::path& path) {
    FileRead file = readRegularFile(path, kDocumentFileLimit);
    if (!file.read()) {
        throw SceneDataError("", file.problem());
    }
    return std::move(file.text);
}

std::string locatedMessage(std::string_view file, const SceneDataError& error) {
    // A location carried by the error wins over the caller's file. With pointer /objects/0 the
    // text starts "a.json:/objects/0: ", and the note is appended with no separator.
    std::string text(error.located() ? std::string_view(error.file()) : file);
    if (!error.pointer().empty()) {
        text += ':';
        text += error.pointer();
    }
    return text + ": " + error.message() + error.note();
}

}  // namespace beatpad
