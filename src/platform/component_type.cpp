/*
 * Registers each component type in one shared list as it is constructed, its index there becoming
 * its number, and shortens type names for messages.
 */
#include "platform/component_type.h"

#include <limits>
#include <stdexcept>

#include "platform/type_name.h"

namespace beatpad {
namespace {

std::uint16_t numberFor(const ComponentType& type) {
    if (detail::componentTypes == nullptr) {
        detail::componentTypes = new std::vector<const ComponentType*>();
    }
    std::vector<const ComponentType*>& list = *detail::componentTypes;
    // Numbers have 16 bits, so the list holds at most 65,536 types, the last numbered 65,535.
    if (list.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("too many component types");
    }
    list.push_back(&type);
    return static_cast<std::uint16_t>(list.size() - 1);
}

}  // namespace

// The list keeps this object's address, so the type must live as long as its number is used.
ComponentType::ComponentType(const std::type_info& info, Copy copy, std::uint8_t overridden)
    : info(&info), copy(copy), overridden(overridden), number(numberFor(*this)) {}

std::string shortTypeName(const std::type_info& type) {
    std::string name = readableTypeName(type);
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace beatpad
