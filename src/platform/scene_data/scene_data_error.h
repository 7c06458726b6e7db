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

  private:
    std::string pointer_;
    std::string message_;
};

}  // namespace beatpad
