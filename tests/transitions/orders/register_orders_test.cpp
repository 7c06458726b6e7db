/*
 * Checks what registerTransitionOrders puts into a component registry: which class each name
 * creates, and how each option field is described, read and written. The fixture registers the
 * orders into a fresh registry for each test and offers a lookup that goes from type and field
 * name to a binding. Tests create components through the registry or directly, pass JSON names or
 * numbers through the bindings and look at the stored values. Two tests tie the registry to the
 * order catalogue, so that fields, defaults and option values agree between them.
 */
#include "transitions/orders/register_orders.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>

#include "platform/asset_store.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/scene_data_error.h"
#include "platform/scene_data/scene_read_context.h"
#include "transitions/orders/order_catalogue.h"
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

// Stands in for a real asset store because a SceneReadContext needs one; it has no sprites or
// clips to give.
class NoAssets : public AssetStore {
  public:
    SpriteRef sprite(std::string_view) override { return nullptr; }
    AudioClipRef clip(std::string_view) override { return nullptr; }
};

// Each test gets its own registry, so nothing registered or changed in one test carries over to
// another.
class RegisteredOrders : public ::testing::Test {
  protected:
    RegisteredOrders() { registerTransitionOrders(registry); }

    // Looks up a binding for tests that cannot go on without it. It returns a reference, so the
    // fatal ASSERT macros, which need a void function, are not available; a failed lookup is
    // recorded by EXPECT and then ends the test by throwing. The reference points into the
    // registry and is good for as long as the fixture lives.
    const FieldBinding& field(const std::string& type, const std::string& name) {
        const RegisteredType* entry = registry.find(type);
        EXPECT_NE(entry, nullptr) << type;
        // The entry is checked again because EXPECT does not stop the function.
        const FieldBinding* binding = entry != nullptr ? entry->field(name) : nullptr;
        EXPECT_NE(binding, nullptr) << type << "." << name;
        if (binding == nullptr) {
            throw std::logic_error("no field " + type + "." + name);
        }
        return *binding;
    }

    ComponentRegistry registry;
    // Has to come before the context, which is constructed from it, as members are initialized in
    // the order they are declared.
    NoAssets assets;
    SceneReadContext context{assets};
};

TEST_F(RegisteredOrders, EachOrderIsCreatedByItsClassName) {
    // The pairs hold type_info by reference, as it cannot be copied.
    const std::pair<const char*, const std::type_info&> orders[] = {
        {"TransitionOrderAllAtOnce", typeid(TransitionOrderAllAtOnce)},
        {"TransitionOrderCheckerBoard", typeid(TransitionOrderCheckerBoard)},
        {"TransitionOrderSideWipe", typeid(TransitionOrderSideWipe)},
        {"TransitionOrderTeeth", typeid(TransitionOrderTeeth)},
        {"TransitionOrderRandom", typeid(TransitionOrderRandom)},
        {"TransitionOrderLines", typeid(TransitionOrderLines)},
        {"TransitionOrderCornerWipe", typeid(TransitionOrderCornerWipe)},
        {"TransitionOrderDiamond", typeid(TransitionOrderDiamond)},
        {"TransitionOrderSpiral", typeid(TransitionOrderSpiral)},
    };
    for (const auto& [name, type] : orders) {
        const RegisteredType* entry = registry.find(name);
        ASSERT_NE(entry, nullptr) << name;
        std::unique_ptr<Component> made(entry->create());
        // typeid on the dereferenced pointer gives the class of the object itself, so a name bound
        // to a base class or to another order fails.
        EXPECT_EQ(typeid(*made), type) << name;
    }
}

TEST_F(RegisteredOrders, OptionFieldsDefaultToTheFirstValueAndGroupSizeToOne) {
    const std::tuple<const char*, const char*, nlohmann::json> defaults[] = {
        {"TransitionOrderSideWipe", "_startSide", "Top"},
        {"TransitionOrderTeeth", "_direction", "Horizontal"},
        {"TransitionOrderRandom", "_blocksPerGroup", 1},
        {"TransitionOrderLines", "_startCorner", "TopLeft"},
        {"TransitionOrderLines", "_direction", "Horizontal"},
        {"TransitionOrderCornerWipe", "_transitionStartCorner", "TopLeft"},
        {"TransitionOrderDiamond", "_direction", "Inward"},
        {"TransitionOrderSpiral", "_spiralDirection", "Clockwise"},
        {"TransitionOrderSpiral", "_transitionStartCorner", "TopLeft"},
    };
    for (const auto& [type, name, value] : defaults) {
        // Defaults are kept as JSON text, so they are compared with dump(): a name includes its
        // quotes, as in "Top" with the quotation marks, while the group size is a bare 1.
        EXPECT_EQ(field(type, name).info.defaultValue, value.dump()) << type << "." << name;
    }
}

TEST_F(RegisteredOrders, OptionsReadByNameOrByAnyNumber) {
    TransitionOrderSpiral spiral;
    const FieldBinding& direction = field("TransitionOrderSpiral", "_spiralDirection");
    const FieldBinding& corner = field("TransitionOrderSpiral", "_transitionStartCorner");

    // Names and numbers go through the same read call; a name is turned into its enumerator and a
    // number is stored as it stands.
    direction.read(spiral, "CounterClockwise", context);
    corner.read(spiral, "Random", context);
    EXPECT_EQ(spiral._spiralDirection, SpiralDirection::CounterClockwise);
    EXPECT_EQ(spiral._transitionStartCorner, StartCorner::Random);

    corner.read(spiral, 2, context);
    EXPECT_EQ(spiral._transitionStartCorner, StartCorner::BottomLeft);
    // Neither 5 nor -1 is an enumerator, yet both are kept unchanged, leaving it to the order to
    // deal with them when it lists its groups.
    direction.read(spiral, 5, context);
    corner.read(spiral, -1, context);
    EXPECT_EQ(static_cast<std::int32_t>(spiral._spiralDirection), 5);
    EXPECT_EQ(static_cast<std::int32_t>(spiral._transitionStartCorner), -1);
    // A value without a name is written as its number, so reading and writing it again loses
    // nothing.
    EXPECT_EQ(direction.write(spiral), 5);

    // An unknown name throws before the field is touched, so the -1 stored earlier is still there
    // afterwards.
    EXPECT_THROW(corner.read(spiral, "Middle", context), SceneDataError);
    EXPECT_EQ(static_cast<std::int32_t>(spiral._transitionStartCorner), -1);
}

TEST_F(RegisteredOrders, EveryEnumerationSpellsItsValuesAsTheOrdersName) {
    // The numbers are what stored data may hold, so reordering an enumeration would change the
    // meaning of that data and fail here.
    const std::tuple<const char*, const char*, const char*, std::int32_t> names[] = {
        {"TransitionOrderSideWipe", "_startSide", "Top", 0},
        {"TransitionOrderSideWipe", "_startSide", "Left", 1},
        {"TransitionOrderSideWipe", "_startSide", "Bottom", 2},
        {"TransitionOrderSideWipe", "_startSide", "Right", 3},
        {"TransitionOrderSideWipe", "_startSide", "Random", 4},
        {"TransitionOrderLines", "_startCorner", "TopLeft", 0},
        {"TransitionOrderLines", "_startCorner", "TopRight", 1},
        {"TransitionOrderLines", "_startCorner", "BottomLeft", 2},
        {"TransitionOrderLines", "_startCorner", "BottomRight", 3},
        {"TransitionOrderLines", "_startCorner", "Random", 4},
        {"TransitionOrderLines", "_direction", "Horizontal", 0},
        {"TransitionOrderLines", "_direction", "Vertical", 1},
        {"TransitionOrderLines", "_direction", "Random", 2},
        {"TransitionOrderDiamond", "_direction", "Inward", 0},
        {"TransitionOrderDiamond", "_direction", "Outward", 1},
        {"TransitionOrderDiamond", "_direction", "Random", 2},
        {"TransitionOrderSpiral", "_spiralDirection", "Clockwise", 0},
        {"TransitionOrderSpiral", "_spiralDirection", "CounterClockwise", 1},
        {"TransitionOrderSpiral", "_spiralDirection", "Random", 2},
    };
    for (const auto& [type, name, valueName, number] : names) {
        SCOPED_TRACE(std::string(type) + "." + name + " " + valueName);
        const RegisteredType* entry = registry.find(type);
        ASSERT_NE(entry, nullptr);
        std::unique_ptr<Component> order(entry->create());
        const FieldBinding& binding = field(type, name);
        // The number goes in and the name has to come out, which checks the mapping in one
        // direction.
        binding.read(*order, number, context);
        EXPECT_EQ(binding.write(*order), valueName);
        // 99 overwrites the value first; otherwise the read by name could do nothing and the check
        // below would still pass on the number from before.
        binding.read(*order, 99, context);
        binding.read(*order, valueName, context);
        EXPECT_EQ(binding.write(*order), valueName);
    }
}

// Walks through the catalogue and compares each order with its registered type, so an option added
// on one side only is noticed.
TEST_F(RegisteredOrders, FieldsAreTheCataloguesOptionsWithTheirDefaultsAndHelp) {
    for (const OrderKind& kind : orderCatalogue()) {
        SCOPED_TRACE(kind.name);
        const RegisteredType* entry = registry.find(kind.componentName);
        ASSERT_NE(entry, nullptr);
        // Stops here if the counts differ, because the loop below uses one index for both lists.
        ASSERT_EQ(entry->fields.size(), kind.options.size());
        std::unique_ptr<Component> made(entry->create());
        // The cast to a reference throws if the created component is not a transition order.
        const auto& order = dynamic_cast<const TransitionOrderBase&>(*made);
        // A freshly created component has to hold the catalogue's defaults, which ties the initial
        // values of its fields to the options shown to users of the catalogue.
        EXPECT_EQ(kind.valuesOf(order), kind.defaults());
        for (std::size_t i = 0; i < kind.options.size(); ++i) {
            const FieldInfo& info = entry->fields[i]->info;
            // Fields and options are matched by position, so their order has to agree as well as
            // their names.
            EXPECT_EQ(info.name, kind.options[i].field);
            EXPECT_EQ(info.help, kind.options[i].help);
            EXPECT_EQ(info.minimum, kind.options[i].minimum);
        }
    }
    // Every catalogue entry was found above, so equal totals mean that no further type is
    // registered.
    EXPECT_EQ(registry.types().size(), orderCatalogue().size());
}

TEST_F(RegisteredOrders, FieldsReadFromSceneDataReachTheCataloguesValues) {
    const RegisteredType* entry = registry.find("TransitionOrderLines");
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<Component> lines(entry->create());
    field("TransitionOrderLines", "_startCorner").read(*lines, "BottomRight", context);
    // 7 is no known direction and is stored as a plain number.
    field("TransitionOrderLines", "_direction").read(*lines, 7, context);
    // The values follow the catalogue's option order, the corner first: BottomRight is 3, and the
    // unknown 7 comes through unchanged.
    EXPECT_EQ(findOrder("lines")->valuesOf(dynamic_cast<const TransitionOrderBase&>(*lines)),
              (OrderOptionValues{3, 7}));
}

}  // namespace
}  // namespace beatpad
