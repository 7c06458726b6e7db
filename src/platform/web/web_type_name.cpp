#include "platform/type_name.h"

#include <cctype>
#include <cstddef>
#include <string_view>

namespace beatpad {
namespace {

// Reads a run of <length><identifier> parts ("7beatpad9Transform") into
// "beatpad::Transform"; false at anything else.
bool readNestedNames(std::string_view mangled, std::string& out) {
    std::size_t at = 0;
    while (at < mangled.size()) {
        std::size_t length = 0;
        std::size_t digits = at;
        while (digits < mangled.size() &&
               std::isdigit(static_cast<unsigned char>(mangled[digits]))) {
            length = length * 10 + static_cast<std::size_t>(mangled[digits] - '0');
            ++digits;
        }
        if (digits == at || length == 0 || digits + length > mangled.size()) {
            return false;
        }
        if (!out.empty()) {
            out += "::";
        }
        out.append(mangled.substr(digits, length));
        at = digits + length;
    }
    return !out.empty();
}

}  // namespace

// The library's full demangler adds 66 KB to the wasm (21 KB compressed);
// the engine asks only for the names of its own classes, which are plain
// names in namespaces, and those read back with a few lines.
std::string readableTypeName(const std::type_info& type) {
    std::string_view mangled = type.name();
    std::string_view names = mangled;
    if (names.size() >= 2 && names.front() == 'N' && names.back() == 'E') {
        names = names.substr(1, names.size() - 2);
    }
    std::string readable;
    return readNestedNames(names, readable) ? readable : std::string(mangled);
}

}  // namespace beatpad
