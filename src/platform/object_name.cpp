#include "platform/object_name.h"

#include <utility>

namespace beatpad {

// An empty name needs no text of its own.
ObjectName::ObjectName(std::string text)
    : text_(text.empty() ? nullptr : SharedHandle<std::string>::make(std::move(text))) {}

const std::string& ObjectName::empty() {
    static const std::string none;
    return none;
}

}  // namespace beatpad
