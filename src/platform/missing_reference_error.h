#pragma once

#include <stdexcept>
#include <string>

namespace beatpad {

// Raised by the engine when code uses a reference that is none (never set, or
// to something destroyed). The engine catches it at the handler boundary,
// logs it as an error and goes on with the next handler.
class MissingReferenceError : public std::runtime_error {
  public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace beatpad
