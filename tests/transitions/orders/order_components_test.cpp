/*
 * Checks that order components, once cloned from a template and given Setup, queue exactly the
 * blocks whose cells the plain geometry functions list. The fixture builds a world with a camera
 * and a block template, sets up an order on a grid and turns its queued blocks back into grid
 * cells. Random choices are compared by giving the shared random source the same seed before the
 * geometry call and again before Setup, so both have to draw the same numbers in the same order.
 * Further tests cover a component instantiated straight from an options type and a geometry
 * function, and the warnings for an empty queue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/camera.h"
#include "platform/random_source.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "support/captured_log.h"
#include "transitions/orders/cell_group_list.h"
#include "transitions/orders/lines_groups.h"
#include "transitions/orders/order_catalogue.h"
#include "transitions/orders/order_component.h"
#include "transitions/transition_block.h"
#include "transitions/transition_order_base.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::LogLine;

// Draws from the source that the tests seed, so a direct geometry call uses the same numbers a
// component would.
int sharedSource(int min, int max) {
    return RandomSource::shared().range(min, max);
}

// Orders set up as a transition sets them up: the component cloned from a
// template that holds the options, then Setup on a grid of real blocks.
class OrderComponents : public ::testing::Test {
  protected:
    OrderComponents() {
        camera = &world.createObject("Main Camera")->addComponent<Camera>();
        blockTemplate = world.createObject("Block");
        blockTemplate->addComponent<SpriteRenderer>();
        blockTemplate->addComponent<TransitionBlock>();
    }

    // Runs Setup on the clone and then reads the template's options, so a Random option resolved
    // during Setup may change the clone alone. The returned reference is used after the local
    // handles are gone, so it relies on the world keeping the clone alive.
    TransitionOrderBase& setUp(const OrderKind& kind, const OrderOptionValues& options,
                               GridSize size, TransitionType type) {
        ObjectRef orderTemplate = world.createObject("Order");
        kind.addComponent(*orderTemplate, options);
        ObjectRef grid = world.clone(*orderTemplate, glm::vec3(0.0f));
        auto& order = *grid->getComponent<TransitionOrderBase>();
        order.Setup(size.columns, size.rows, 1.0f, type, *blockTemplate, *camera);
        EXPECT_EQ(kind.valuesOf(*orderTemplate->getComponent<TransitionOrderBase>()), options)
            << "the template keeps its options as given";
        return order;
    }

    // Setup creates the blocks row by row from the bottom left, in the order
    // of the grid's children.
    static std::vector<CellGroup> queuedCells(const TransitionOrderBase& order) {
        std::unordered_map<const TransitionBlock*, GridCell> cells;
        const auto& children = order.transform().children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            // With 5 columns, child 7 is at row 7 / 5 = 1 and column 7 % 5 = 2, where row 0 is the
            // bottom row.
            cells[children[i]->object().getComponent<TransitionBlock>()] = {
                index / order.columnCount(), index % order.columnCount()};
        }
        std::vector<CellGroup> groups;
        for (const TransitionBlockList& list : order.queuedGroups()) {
            // Each queued list gets its own group, even an empty one, so a stray empty group shows
            // up as a difference.
            CellGroup& group = groups.emplace_back();
            for (const TransitionBlock* block : list) {
                // A queued block that is not a child of the grid makes at() throw, which fails the
                // test.
                group.push_back(cells.at(block));
            }
        }
        return groups;
    }

    // Declared first and so destroyed last, after the template handle below.
    World world;
    Camera* camera = nullptr;
    ObjectRef blockTemplate;
};

struct ComponentCase {
    const char* order;
    OrderOptionValues options;  // as stored, Random included
    GridSize size;
};

TEST_F(OrderComponents, QueueTheBlocksOfTheCellsTheirGeometryListsAndKeepWhatWasDrawn) {
    const ComponentCase cases[] = {
        {"all-at-once", {}, {5, 3}},  {"checkerboard", {}, {4, 4}}, {"corner-wipe", {4}, {5, 3}},
        {"corner-wipe", {1}, {3, 7}}, {"diamond", {2}, {5, 3}},     {"diamond", {1}, {9, 17}},
        {"lines", {4, 2}, {5, 3}},    {"lines", {1, 1}, {6, 2}},    {"random", {3}, {9, 17}},
        {"random", {1}, {5, 3}},      {"side-wipe", {4}, {5, 3}},   {"side-wipe", {3}, {2, 5}},
        {"spiral", {2, 4}, {5, 3}},   {"spiral", {1, 2}, {7, 4}},   {"teeth", {2}, {4, 6}},
    };
    std::uint64_t seed = 0;
    for (const auto& c : cases) {
        const OrderKind& kind = *findOrder(c.order);
        for (const TransitionType type : {TransitionType::In, TransitionType::Out}) {
            SCOPED_TRACE(std::string(c.order) + " " + describeOptions(kind, c.options) + " on " +
                         std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows) +
                         (type == TransitionType::In ? " In" : " Out"));
            // Each pair of case and type gets a seed of its own, 1 to 30, so the random cases do
            // not all repeat one sequence.
            ++seed;
            RandomSource::shared().seed(seed);
            // The geometry takes the options by reference and replaces Random with what it drew,
            // so it works on a copy and the stored values stay ready for setUp.
            OrderOptionValues resolved = c.options;
            CellGroupList expected;
            kind.listGroups(c.size, resolved, sharedSource, expected);

            // The listing above may have used up numbers, so the source is rewound before the
            // component draws.
            RandomSource::shared().seed(seed);
            const TransitionOrderBase& order = setUp(kind, c.options, c.size, type);
            EXPECT_EQ(queuedCells(order), expected.groups());
            EXPECT_EQ(kind.valuesOf(order), resolved);
        }
    }
}

TEST_F(OrderComponents, OneWithoutAClassOfItsOwnQueuesWhatItsGeometryListsFromItsFields) {
    ObjectRef orderTemplate = world.createObject("Order");
    // The component is built from the options type and geometry function alone, and its option
    // fields are set directly on the template before cloning.
    auto& plain = orderTemplate->addComponent<OrderComponent<LinesOptions, linesGroups>>();
    plain._startCorner = StartCorner::BottomRight;
    plain._direction = LineDirection::Vertical;
    ObjectRef grid = world.clone(*orderTemplate, glm::vec3(0.0f));
    auto& order = *grid->getComponent<TransitionOrderBase>();
    order.Setup(6, 4, 1.0f, TransitionType::Out, *blockTemplate, *camera);

    LinesOptions options;
    options._startCorner = StartCorner::BottomRight;
    options._direction = LineDirection::Vertical;
    CellGroupList expected;
    linesGroups({6, 4}, options, sharedSource, expected);
    EXPECT_EQ(queuedCells(order), expected.groups());
    // A 6 x 4 grid gives 24 groups, one for each cell, so the comparison above cannot pass on two
    // empty lists.
    EXPECT_EQ(expected.groups().size(), 24u);
}

TEST_F(OrderComponents, SayWhenTheirGeometryListsNothing) {
    CapturedLog log;
    const TransitionOrderBase& order =
        setUp(*findOrder("side-wipe"), {5}, {5, 3}, TransitionType::Out);
    EXPECT_TRUE(order.queuedGroups().empty());
    EXPECT_EQ(log.lines,
              (std::vector<LogLine>{
                  {LogLevel::Warning,
                   "Start side is unknown, this can happen if you've added more start sides"},
                  {LogLevel::Warning, std::string(TransitionOrderBase::EmptyQueueWarning)}}));
}

}  // namespace
}  // namespace beatpad
