#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace beatpad {

class Component;

enum class Handler : std::uint8_t {
    Create = 1 << 0,
    Enable = 1 << 1,
    Start = 1 << 2,
    Frame = 1 << 3,
    FixedStep = 1 << 4,
    Disable = 1 << 5,
    Destroy = 1 << 6,
    ApplicationQuit = 1 << 7,
};

// What the engine needs to know of a component class: how to copy one for a
// clone and which handlers it overrides. A handler the class leaves empty is
// never called, so a frame or fixed step visits only the components that act
// in it, and making or tearing down many plain objects costs no empty calls.
//
// Every type is numbered as it is made, so that a component names its type in
// two bytes rather than a pointer's eight. Main thread only.
class ComponentType {
  public:
    using Copy = Component* (*)(const Component&);

    ComponentType(const std::type_info& info, Copy copy, std::uint8_t overridden);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    static const ComponentType& numbered(std::uint16_t number);

    const std::type_info* info;
    Copy copy;
    std::uint8_t overridden;
    std::uint16_t number;
};

namespace detail {
// Made for the first type and never destroyed: components may outlive the
// order of static destruction.
inline constinit std::vector<const ComponentType*>* componentTypes = nullptr;
}  // namespace detail

inline const ComponentType& ComponentType::numbered(std::uint16_t number) {
    return *(*detail::componentTypes)[number];
}

template <class T>
const ComponentType& componentTypeOf();

// The class's name without its namespaces: "Transitioner".
std::string shortTypeName(const std::type_info& type);

}  // namespace beatpad
