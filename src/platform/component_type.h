#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace beatpad {

class Component;

// What the engine needs to know of a component class: how to copy one for a
// clone and which handlers it overrides, so only those are called per step.
struct ComponentType {
    const std::type_info* info;
    Component* (*copy)(const Component&);
    bool hasFrameHandler;
    bool hasFixedStepHandler;
};

template <class T>
const ComponentType& componentTypeOf();

}  // namespace beatpad
