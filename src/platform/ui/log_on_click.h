#pragma once

#include <string>

#include "platform/component.h"

namespace beatpad {

// Writes its message to the log at info level: a handler for buttons that
// only have to show they were clicked.
class LogOnClick : public Component {
  public:
    std::string message = "clicked";

    void Log();
};

}  // namespace beatpad
