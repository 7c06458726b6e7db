#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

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
struct ComponentType {
    const std::type_info* info;
    Component* (*copy)(const Component&);
    std::uint8_t overridden;

    bool overrides(Handler handler) const {
        return (overridden & static_cast<std::uint8_t>(handler)) != 0;
    }
};

template <class T>
const ComponentType& componentTypeOf();

}  // namespace beatpad
