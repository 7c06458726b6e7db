#include "order_kinds.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

#include "platform/world.h"
#include "transitions/orders/option_enum_names.h"
#include "transitions/orders/transition_order_checker_board.h"
#include "transitions/orders/transition_order_corner_wipe.h"
#include "transitions/orders/transition_order_diamond.h"
#include "transitions/orders/transition_order_lines.h"
#include "transitions/orders/transition_order_random.h"
#include "transitions/orders/transition_order_side_wipe.h"
#include "transitions/orders/transition_order_spiral.h"
#include "transitions/orders/transition_order_teeth.h"
#include "transitions/transition_order_all_at_once.h"

namespace beatpad {
namespace {

// A value's name, or any 32-bit integer, which reaches the order as stored.
template <class E>
E parseOption(std::string_view flag, const std::string& text) {
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || stop != end) {
        throw UsageError(std::string(flag) + ": '" + text +
                         "' is neither a value name nor a 32-bit integer");
    }
    return static_cast<E>(number);
}

template <class E>
std::string optionText(E value) {
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

template <class E>
void setOption(E& field, std::string_view flag, const std::optional<std::string>& text) {
    if (text) {
        field = parseOption<E>(flag, *text);
    }
}

enum Takes : unsigned { kCorner = 1, kSide = 2, kDirection = 4, kBlocksPerGroup = 8 };

void rejectOptionsNotTaken(std::string_view order, unsigned takes, const OrderOptionArguments& a) {
    const struct {
        bool given;
        Takes option;
        const char* flag;
    } options[] = {{a.corner.has_value(), kCorner, "--corner"},
                   {a.side.has_value(), kSide, "--side"},
                   {a.direction.has_value(), kDirection, "--direction"},
                   {a.blocksPerGroup.has_value(), kBlocksPerGroup, "--blocks-per-group"}};
    for (const auto& option : options) {
        if (option.given && (takes & option.option) == 0) {
            throw UsageError(std::string(order) + " takes no " + option.flag);
        }
    }
}

std::string noOptions(const TransitionOrderBase&) {
    return {};
}

template <class Order>
const Order& as(const TransitionOrderBase& order) {
    return dynamic_cast<const Order&>(order);
}

const OrderKind kOrderKinds[] = {
    {"all-at-once",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("all-at-once", 0, a);
         return object.addComponent<TransitionOrderAllAtOnce>();
     },
     noOptions},
    {"checkerboard",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("checkerboard", 0, a);
         return object.addComponent<TransitionOrderCheckerBoard>();
     },
     noOptions},
    {"corner-wipe",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("corner-wipe", kCorner, a);
         auto& o = object.addComponent<TransitionOrderCornerWipe>();
         setOption(o._transitionStartCorner, "--corner", a.corner);
         return o;
     },
     [](const TransitionOrderBase& order) {
         const auto& o = as<TransitionOrderCornerWipe>(order);
         return "_transitionStartCorner=" + optionText(o._transitionStartCorner);
     }},
    {"diamond",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("diamond", kDirection, a);
         auto& o = object.addComponent<TransitionOrderDiamond>();
         setOption(o._direction, "--direction", a.direction);
         return o;
     },
     [](const TransitionOrderBase& order) {
         return "_direction=" + optionText(as<TransitionOrderDiamond>(order)._direction);
     }},
    {"lines",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("lines", kCorner | kDirection, a);
         auto& o = object.addComponent<TransitionOrderLines>();
         setOption(o._startCorner, "--corner", a.corner);
         setOption(o._direction, "--direction", a.direction);
         return o;
     },
     [](const TransitionOrderBase& order) {
         const auto& o = as<TransitionOrderLines>(order);
         return "_startCorner=" + optionText(o._startCorner) +
                " _direction=" + optionText(o._direction);
     }},
    {"random",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("random", kBlocksPerGroup, a);
         auto& o = object.addComponent<TransitionOrderRandom>();
         o._blocksPerGroup = a.blocksPerGroup.value_or(o._blocksPerGroup);
         return o;
     },
     [](const TransitionOrderBase& order) {
         return "_blocksPerGroup=" +
                std::to_string(as<TransitionOrderRandom>(order)._blocksPerGroup);
     }},
    {"side-wipe",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("side-wipe", kSide, a);
         auto& o = object.addComponent<TransitionOrderSideWipe>();
         setOption(o._startSide, "--side", a.side);
         return o;
     },
     [](const TransitionOrderBase& order) {
         return "_startSide=" + optionText(as<TransitionOrderSideWipe>(order)._startSide);
     }},
    {"spiral",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("spiral", kCorner | kDirection, a);
         auto& o = object.addComponent<TransitionOrderSpiral>();
         setOption(o._spiralDirection, "--direction", a.direction);
         setOption(o._transitionStartCorner, "--corner", a.corner);
         return o;
     },
     [](const TransitionOrderBase& order) {
         const auto& o = as<TransitionOrderSpiral>(order);
         return "_spiralDirection=" + optionText(o._spiralDirection) +
                " _transitionStartCorner=" + optionText(o._transitionStartCorner);
     }},
    {"teeth",
     [](SceneObject& object, const OrderOptionArguments& a) -> TransitionOrderBase& {
         rejectOptionsNotTaken("teeth", kDirection, a);
         auto& o = object.addComponent<TransitionOrderTeeth>();
         setOption(o._direction, "--direction", a.direction);
         return o;
     },
     [](const TransitionOrderBase& order) {
         return "_direction=" + optionText(as<TransitionOrderTeeth>(order)._direction);
     }},
};

}  // namespace

void addOrderOptionFlags(CLI::App& app, OrderOptionArguments& arguments) {
    app.add_option("--corner", arguments.corner, "StartCorner option: name or number");
    app.add_option("--side", arguments.side, "StartSide option: name or number");
    app.add_option("--direction", arguments.direction,
                   "the order's LineDirection, DiamondDirection or SpiralDirection");
    app.add_option("--blocks-per-group", arguments.blocksPerGroup, "blocks per group (random)");
}

std::span<const OrderKind> orderKinds() {
    return kOrderKinds;
}

const OrderKind& findOrderKind(std::string_view name) {
    for (const OrderKind& kind : kOrderKinds) {
        if (kind.name == name) {
            return kind;
        }
    }
    throw UsageError("unknown order '" + std::string(name) + "'");
}

}  // namespace beatpad
