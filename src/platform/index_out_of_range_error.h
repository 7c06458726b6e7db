#pragma once

#include <stdexcept>
#include <string>

namespace beatpad {

// Raised by code that meets an index outside an array of its settings. The
// engine catches it at the handler boundary, logs it as an error and goes on
// with the next handler, naming the component and its object before the
// text, which names the setting.
class IndexOutOfRangeError : public std::runtime_error {
  public:
    explicit IndexOutOfRangeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace beatpad
