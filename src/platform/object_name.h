#pragma once

#include <string>

#include "platform/shared_handle.h"

namespace beatpad {

// The name of a scene object. Copies share one immutable text, so cloning an
// object, or a grid of thousands of them, copies no characters, and an object
// spends four bytes on its name. The share count is a plain integer: objects
// belong to the main thread.
class ObjectName {
  public:
    ObjectName() = default;
    explicit ObjectName(std::string text);

    const std::string& str() const { return text_ ? *text_ : empty(); }

  private:
    static const std::string& empty();

    SharedHandle<std::string> text_;
};

}  // namespace beatpad
