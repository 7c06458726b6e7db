#include "platform/object_name.h"

namespace beatpad {

// An empty name needs no text of its own.
ObjectName::ObjectName(std::string text)
    : text_(text.empty() ? nullptr : new Text{1, std::move(text)}) {}

const std::string& ObjectName::empty() {
    static const std::string none;
    return none;
}

}  // namespace beatpad
