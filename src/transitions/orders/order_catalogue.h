#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "transitions/grid_cells.h"

namespace beatpad {

class ComponentRegistry;
class SceneObject;
class TransitionOrderBase;

// One option of a reveal order: a field of its component, and the flag that
// tools set it with. Every option holds a 32-bit integer: the number of an
// enumeration's value, or a count.
struct OrderOption {
    std::string_view field;
    std::string_view flag;
    std::string_view help;
    std::optional<double> minimum;
    // The name of a value; empty for a number that names none, and for every
    // number of a count.
    std::string_view (*nameOf)(std::int32_t value);
    // The value a name stands for, if any.
    std::optional<std::int32_t> (*valueNamed)(std::string_view name);
    // Names: an enumeration's value, by name or number; Count: a number only.
    enum class Values { Names, Count } values = Values::Names;
};

// The values of an order's options, in the order its kind lists them.
using OrderOptionValues = std::vector<std::int32_t>;

// One reveal order, as tools and scene data name it, with its options and
// their defaults (those of its component), its geometry, and its component.
struct OrderKind {
    std::string_view name;
    std::string_view componentName;
    std::span<const OrderOption> options;
    OrderOptionValues (*defaults)();
    // The groups of a grid of that size; each Random value is replaced by the
    // value drawn for it.
    void (*listGroups)(GridSize size, OrderOptionValues& values, const RandomDraw& draw,
                       CellGroupSink& sink);
    // Adds the order's component to the object, its fields set to values.
    TransitionOrderBase& (*addComponent)(SceneObject& object, const OrderOptionValues& values);
    // The field values of a component of this kind; std::bad_cast for a
    // component of another.
    OrderOptionValues (*valuesOf)(const TransitionOrderBase& order);
    // Adds the component type and its option fields to the registry.
    void (*registerComponent)(ComponentRegistry& registry, const OrderKind& kind);
};

// Every order, by name.
std::span<const OrderKind> orderCatalogue();
// Null for a name that is none of them.
const OrderKind* findOrder(std::string_view name);
// "FIELD=VALUE ...", each value by its name where it has one; empty for an
// order without options.
std::string describeOptions(const OrderKind& kind, const OrderOptionValues& values);

}  // namespace beatpad
