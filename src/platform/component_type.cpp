#include "platform/component_type.h"

#include <limits>
#include <stdexcept>

namespace beatpad {
namespace {

std::uint16_t numberFor(const ComponentType& type) {
    if (detail::componentTypes == nullptr) {
        detail::componentTypes = new std::vector<const ComponentType*>();
    }
    std::vector<const ComponentType*>& list = *detail::componentTypes;
    if (list.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("too many component types");
    }
    list.push_back(&type);
    return static_cast<std::uint16_t>(list.size() - 1);
}

}  // namespace

ComponentType::ComponentType(const std::type_info& info, Copy copy, std::uint8_t overridden)
    : info(&info), copy(copy), overridden(overridden), number(numberFor(*this)) {}

}  // namespace beatpad
