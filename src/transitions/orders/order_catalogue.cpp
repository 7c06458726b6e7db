/*
 * Builds a constant table with one entry per reveal order, joining its names, its option
 * descriptions and functions that work on plain integers. OrderGlue is instantiated for each order
 * and converts between a vector of integers and that order's typed options, so callers can list
 * groups, add a component, read one back or register it without knowing its type. Position links
 * the two sides: the vector, the option array and the Members pack must follow the same order.
 * orderKind compares only the counts of the last two.
 */
#include "transitions/orders/order_catalogue.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "platform/scene_data/component_registry.h"
#include "platform/scene_object.h"
#include "platform/world.h"
#include "transitions/orders/option_enum_names.h"
// The orders' geometry. These includes are the build's list of the orders:
// each one's NAME_groups.cpp and its test, NAME_test.cpp, are built because
// it is included here.
#include "transitions/orders/all_at_once_groups.h"
#include "transitions/orders/checker_board_groups.h"
#include "transitions/orders/corner_wipe_groups.h"
#include "transitions/orders/diamond_groups.h"
#include "transitions/orders/lines_groups.h"
#include "transitions/orders/random_groups.h"
#include "transitions/orders/side_wipe_groups.h"
#include "transitions/orders/spiral_groups.h"
#include "transitions/orders/teeth_groups.h"
// Their components.
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/orders/transition_order_checker_board.h"
#include "transitions/orders/transition_order_corner_wipe.h"
#include "transitions/orders/transition_order_diamond.h"
#include "transitions/orders/transition_order_lines.h"
#include "transitions/orders/transition_order_random.h"
#include "transitions/orders/transition_order_side_wipe.h"
#include "transitions/orders/transition_order_spiral.h"
#include "transitions/orders/transition_order_teeth.h"

namespace beatpad {
namespace {

// Searches by number, so a stored value outside the enumeration is harmless: for StartSide, 3
// gives "Right" and 9 gives an empty view, which describeOptions takes as the sign to print the
// number.
template <class E>
std::string_view enumNameOf(std::int32_t value) {
    for (const auto& entry : EnumNames<E>::values) {
        if (static_cast<std::int32_t>(entry.value) == value) {
            return entry.name;
        }
    }
    return {};
}

// The match is exact and case-sensitive. For StartCorner, "TopRight" gives 1 and "Random" gives 4,
// while "topright" and "1" give nothing; a caller that accepts numbers has to parse them itself.
template <class E>
std::optional<std::int32_t> enumValueNamed(std::string_view name) {
    for (const auto& entry : EnumNames<E>::values) {
        if (entry.name == name) {
            return static_cast<std::int32_t>(entry.value);
        }
    }
    return std::nullopt;
}

std::string_view countNameOf(std::int32_t) {
    return {};
}

std::optional<std::int32_t> countNamed(std::string_view) {
    return std::nullopt;
}

// Leaves the minimum unset, since the numbers of an enumeration are labels and not a range to be
// limited.
template <class E>
constexpr OrderOption enumOption(std::string_view field, std::string_view flag,
                                 std::string_view help) {
    return {field,
            flag,
            help,
            std::nullopt,
            enumNameOf<E>,
            enumValueNamed<E>,
            OrderOption::Values::Names};
}

// The glue between an order's component, its options struct (a base of the
// component whose members are the fields), the function that lists its
// groups, and the members, in the order of the kind's options.
template <class Component, class Options, OrderGroups<Options> List, auto... Members>
struct OrderGlue {
    // Throws std::out_of_range when values holds fewer numbers than there are members; surplus
    // numbers are ignored.
    static Options toOptions(const OrderOptionValues& values) {
        Options options;
        // The fold over the comma operator runs left to right, so i++ hands the first number to
        // the first member. For the lines order, {3, 1} becomes BottomRight and Vertical. The cast
        // accepts numbers that name no enumerator and passes them on unchanged.
        std::size_t i = 0;
        ((options.*Members =
              static_cast<std::remove_cvref_t<decltype(options.*Members)>>(values.at(i++))),
         ...);
        return options;
    }

    // The braces select the vector's initializer-list constructor: a single member holding 3 gives
    // one element, 3, and not three zeros. An empty pack gives an empty vector.
    static OrderOptionValues fromOptions(const Options& options) {
        return {static_cast<std::int32_t>(options.*Members)...};
    }

    // Reads the defaults from the struct's own member initialisers, so they are not repeated in
    // the table: {1} for the random order, {0, 0} for lines.
    static OrderOptionValues defaults() { return fromOptions(Options{}); }

    static void listGroups(GridSize size, OrderOptionValues& values, const RandomDraw& draw,
                           CellGroupSink& sink) {
        Options options = toOptions(values);
        List(size, options, draw, sink);
        // List may have replaced Random in its options, and copying them back lets the caller see
        // what was drawn. If List throws, as randomGroups does on a bad index, values stays as it
        // was.
        values = fromOptions(options);
    }

    static TransitionOrderBase& addComponent(SceneObject& object, const OrderOptionValues& values) {
        Component& order = object.addComponent<Component>();
        // Without members there is nothing to copy, and the cast is not instantiated, so such a
        // component need not derive from Options.
        if constexpr (sizeof...(Members) != 0) {
            // Assigns only the Options part of the component; its TransitionOrderBase part is left
            // alone.
            static_cast<Options&>(order) = toOptions(values);
        }
        return order;
    }

    static OrderOptionValues valuesOf(const TransitionOrderBase& order) {
        // The cast to a reference throws std::bad_cast on another order's component. It must stay
        // even when the pack is empty and component goes unread, because resolvedOrderOptions
        // finds the matching kind by this exception.
        [[maybe_unused]] const auto& component = dynamic_cast<const Component&>(order);
        return {static_cast<std::int32_t>(component.*Members)...};
    }

    static void registerComponent(ComponentRegistry& registry, const OrderKind& kind) {
        auto registration = registry.add<Component>(std::string(kind.componentName));
        [[maybe_unused]] std::size_t i = 0;
        // Called once per member, left to right, so that i pairs each member with its description.
        // A pair listed in the wrong order would still compile and would register a field under
        // the other option's name and help.
        [[maybe_unused]] const auto addField = [&](auto member) {
            const OrderOption& option = kind.options[i++];
            registration.field(std::string(option.field), member,
                               {.minimum = option.minimum, .help = std::string(option.help)});
        };
        (addField(Members), ...);
    }
};

template <class Component, class Options, OrderGroups<Options> List, auto... Members>
constexpr OrderKind orderKind(std::string_view name, std::string_view componentName,
                              std::span<const OrderOption> options = {}) {
    // The table is constexpr, so reaching this throw during its evaluation stops the build instead
    // of raising an exception at run time.
    if (options.size() != sizeof...(Members)) {
        throw std::logic_error("an order kind names one member per option");
    }
    using Glue = OrderGlue<Component, Options, List, Members...>;
    return {name,           componentName,          options,
            Glue::defaults, Glue::listGroups,       Glue::addComponent,
            Glue::valuesOf, Glue::registerComponent};
}

// The option arrays have static storage because the catalogue entries keep spans that point into
// them.
constexpr OrderOption kCornerWipeOptions[] = {
    enumOption<StartCorner>("_transitionStartCorner", "--corner",
                            "Corner where the diagonal wipe starts: TopLeft, TopRight, "
                            "BottomLeft, BottomRight or Random."),
};
constexpr OrderOption kDiamondOptions[] = {
    enumOption<DiamondDirection>("_direction", "--direction",
                                 "Inward: rings from the edge to the centre; Outward: from the "
                                 "centre; or Random."),
};
// The corner comes first here, in the Members of the catalogue entry and so in every value vector
// of this order.
constexpr OrderOption kLinesOptions[] = {
    enumOption<StartCorner>("_startCorner", "--corner",
                            "Cell of the first block: TopLeft, TopRight, BottomLeft, BottomRight "
                            "or Random."),
    enumOption<LineDirection>("_direction", "--direction",
                              "Horizontal: the lines are rows; Vertical: columns; or Random."),
};
// The minimum of 1 is passed on with the registered field; randomGroups does not depend on it and
// raises smaller numbers to 1 itself.
constexpr OrderOption kRandomOptions[] = {
    {"_blocksPerGroup", "--blocks-per-group", "Number of blocks that start together.", 1.0,
     countNameOf, countNamed, OrderOption::Values::Count},
};
constexpr OrderOption kSideWipeOptions[] = {
    enumOption<StartSide>("_startSide", "--side",
                          "Side where the wipe starts: Top, Left, Bottom, Right or Random."),
};
// Rotation comes before the corner, unlike in the lines order, so {1, 2} means CounterClockwise
// from BottomLeft.
constexpr OrderOption kSpiralOptions[] = {
    enumOption<SpiralDirection>(
        "_spiralDirection", "--direction",
        "Sense of rotation of the walk: Clockwise, CounterClockwise or Random."),
    enumOption<StartCorner>("_transitionStartCorner", "--corner",
                            "Corner where the walk starts: TopLeft, TopRight, BottomLeft, "
                            "BottomRight or Random."),
};
constexpr OrderOption kTeethOptions[] = {
    enumOption<LineDirection>(
        "_direction", "--direction",
        "Horizontal: rows interlock; Vertical: columns interlock; or Random."),
};

// Adding an order takes an entry here; lookup, description and registration all loop over this
// table. Entries are kept sorted by name, which findOrder does not need but orderCatalogue
// promises.
constexpr OrderKind kCatalogue[] = {
    orderKind<TransitionOrderAllAtOnce, NoOrderOptions, allAtOnceGroups>(
        "all-at-once", "TransitionOrderAllAtOnce"),
    orderKind<TransitionOrderCheckerBoard, NoOrderOptions, checkerBoardGroups>(
        "checkerboard", "TransitionOrderCheckerBoard"),
    orderKind<TransitionOrderCornerWipe, CornerWipeOptions, cornerWipeGroups,
              &CornerWipeOptions::_transitionStartCorner>(
        "corner-wipe", "TransitionOrderCornerWipe", kCornerWipeOptions),
    orderKind<TransitionOrderDiamond, DiamondOptions, diamondGroups, &DiamondOptions::_direction>(
        "diamond", "TransitionOrderDiamond", kDiamondOptions),
    orderKind<TransitionOrderLines, LinesOptions, linesGroups, &LinesOptions::_startCorner,
              &LinesOptions::_direction>("lines", "TransitionOrderLines", kLinesOptions),
    orderKind<TransitionOrderRandom, RandomOrderOptions, randomGroups,
              &RandomOrderOptions::_blocksPerGroup>("random", "TransitionOrderRandom",
                                                    kRandomOptions),
    orderKind<TransitionOrderSideWipe, SideWipeOptions, sideWipeGroups,
              &SideWipeOptions::_startSide>("side-wipe", "TransitionOrderSideWipe",
                                            kSideWipeOptions),
    orderKind<TransitionOrderSpiral, SpiralOptions, spiralGroups, &SpiralOptions::_spiralDirection,
              &SpiralOptions::_transitionStartCorner>("spiral", "TransitionOrderSpiral",
                                                      kSpiralOptions),
    orderKind<TransitionOrderTeeth, TeethOptions, teethGroups, &TeethOptions::_direction>(
        "teeth", "TransitionOrderTeeth", kTeethOptions),
};

}  // namespace

std::span<const OrderKind> orderCatalogue() {
    return kCatalogue;
}

// Compares with the short name, such as "side-wipe", not with the component's name. The result
// points into the static table, so it stays valid and must not be freed.
const OrderKind* findOrder(std::string_view name) {
    for (const OrderKind& kind : kCatalogue) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

// For the lines order, {3, 0} gives "_startCorner=BottomRight _direction=Horizontal", and {7, 0}
// gives "_startCorner=7 _direction=Horizontal". A vector shorter than the kind's options throws
// std::out_of_range.
std::string describeOptions(const OrderKind& kind, const OrderOptionValues& values) {
    std::string text;
    for (std::size_t i = 0; i < kind.options.size(); ++i) {
        const OrderOption& option = kind.options[i];
        const std::int32_t value = values.at(i);
        const std::string_view name = option.nameOf(value);
        if (!text.empty()) {
            text += ' ';
        }
        text += std::string(option.field) + "=" +
                (name.empty() ? std::to_string(value) : std::string(name));
    }
    return text;
}

}  // namespace beatpad
