/*
 * Turns a mangled type name into its readable form, frees the demangler's buffer, and falls back
 * to the raw name on failure.
 */
#include "platform/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace beatpad {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace beatpad
