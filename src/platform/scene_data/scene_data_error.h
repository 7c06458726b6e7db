#pragma once

#include <stdexcept>
#include <string>

namespace beatpad {

// A value of scene data that cannot be used: where it is (a JSON pointer into
// the file) and what is wrong with it.
class SceneDataError : public std::runtime_error {
  public:
    SceneDataError(std::string pointer, std::string message)
        : std::runtime_error(pointer + ": " + message),
          pointer_(std::move(pointer)),
          message_(std::move(message)) {}

    const std::string& pointer() const { return pointer_; }
    const std::string& message() const { return message_; }
    // The file the pointer is into, when it is not the file being read, and
    // what led there (" (instanced at ...)"); both empty until located.
    const std::string& file() const { return file_; }
    const std::string& note() const { return note_; }
    bool located() const { return !file_.empty(); }

    SceneDataError locatedIn(std::string file, std::string note) const {
        SceneDataError error(pointer_, message_);
        error.file_ = std::move(file);
        error.note_ = std::move(note);
        return error;
    }

  private:
    std::string pointer_;
    std::string message_;
    std::string file_;
    std::string note_;
};

// Thrown when a scene's loading is given up because the program is quitting.
class SceneLoadInterrupted : public std::exception {
  public:
    const char* what() const noexcept override { return "the scene's loading was interrupted"; }
};

}  // namespace beatpad
