#pragma once

#include <string>
#include <typeinfo>

namespace beatpad {

// The type's name as written in the source, with its namespaces
// ("beatpad::Transform"), or the compiler's own name for it when that cannot
// be read back.
std::string readableTypeName(const std::type_info& type);

}  // namespace beatpad
