/*
 * Checks the grid that TransitionOrderBase builds and the way it releases groups of blocks as the
 * percentage rises. Setup creates the blocks and calls OnSetup, where the order queues its groups;
 * SetPercent then starts each queued group whose threshold has been reached. ProbeOrder lets a
 * test write that queue and look into the grid, while GridTest supplies the world, the camera and
 * a block template whose alpha reveals whether a block has started. Further tests cover empty
 * grids, rounding with many groups, camera scaling and indexes outside the grid.
 */
#include "transitions/transition_order_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "transition_test_scene.h"
#include "transitions/orders/diamond_groups.h"
#include "transitions/orders/transition_order_all_at_once.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::line;
using testing::LogLine;
using testing::setRestingCurves;

// An order whose groups a test writes, with its grid open for inspection.
class ProbeOrder : public TransitionOrderBase {
  public:
    // Runs inside Setup, by way of OnSetup, so it must be assigned before Setup is called. Left
    // empty, the order queues nothing and Setup logs a warning.
    std::function<void(ProbeOrder&)> plan;

    void OnSetup() override {
        if (plan) {
            plan(*this);
        }
    }

    // Takes the row first, unlike isInGrid, which takes the column (x) first.
    TransitionBlock* block(int row, int column) { return _blocks[row][column]; }
    int width() const { return _width; }
    int height() const { return _height; }
    int centerX() const { return _centerX; }
    int centerY() const { return _centerY; }
    bool isInGrid(int x, int y) const { return IsInGrid(x, y); }
    // The group is queued only after the whole row has been collected, so a row outside the grid
    // throws before anything of it reaches the queue.
    void enqueueRow(int row) {
        TransitionBlockList group;
        for (int c = 0; c < _width; ++c) {
            group.push_back(_blocks[row][c]);
        }
        EnqueueGroup(std::move(group));
    }
    void enqueueEmpty() { EnqueueGroup({}); }
    void enqueueBlock(int row, int column) { EnqueueBlock(_blocks[row][column]); }
    // The diamond's rings around another middle than the grid's own.
    void enqueueDiamondAround(int column, int row) {
        // Replaces the centre that Setup worked out, so this has to run from the plan, after Setup
        // has set it and before the rings are built from it.
        _centerX = column;
        _centerY = row;
        DiamondOptions outward{DiamondDirection::Outward};
        EnqueueGroupsOf<DiamondOptions>(diamondGroups, outward);
    }
};

// Blocks with animation time 0 jump to their final look, alpha 1, as soon as
// their group starts; until then they show alpha 0.
class GridTest : public ::testing::Test {
  protected:
    GridTest() {
        camera.orthographicSize = 5.0f;
        blockTemplate = world.createObject("Block");
        auto& templateBlock = blockTemplate->addComponent<TransitionBlock>();
        setRestingCurves(templateBlock);
        // The alpha curve is what makes a start visible: it gives 0 before the animation and
        // exactly 1 at its end, and started() relies on both values.
        templateBlock._alphaOverTime = line(0.0f, 1.0f);
        templateBlock._transitionType = TransitionType::Out;
        templateBlock._skipEveryXBlockUpdates = 1;
    }

    // Builds an order of the given type on a new object, sets it up and runs one frame. The plan
    // is used only for ProbeOrder; for other order types it is ignored and their own OnSetup
    // decides the groups.
    template <class Order = ProbeOrder>
    Order& setUp(int columns, int rows, float blockSize = 1.0f,
                 std::function<void(ProbeOrder&)> plan = {}) {
        auto& order = world.createObject("Grid")->addComponent<Order>();
        if constexpr (std::is_same_v<Order, ProbeOrder>) {
            order.plan = std::move(plan);
        }
        order.Setup(columns, rows, blockSize, TransitionType::Out, *blockTemplate, camera);
        // Without this frame the blocks would not yet show their start look of alpha 0, and
        // started() would read whatever colour the renderer happened to have.
        world.runFrame(1.0 / 60);  // the engine starts the blocks
        return order;
    }

    static bool started(const TransitionBlock* block) {
        return block->getComponent<SpriteRenderer>()->colour.a == 1.0f;
    }
    // Gives one digit per row, row 0 first. Only column 0 is looked at, so the digit speaks for
    // the whole row only when the row was queued as one group.
    static std::string startedRows(ProbeOrder& order) {
        std::string rows;
        for (int r = 0; r < order.height(); ++r) {
            rows += started(order.block(r, 0)) ? '1' : '0';
        }
        return rows;
    }

    // Must stay declared before camera, whose initialiser already uses the world.
    World world;
    Camera& camera = testing::addCamera(world, true, 0.5625f);
    ObjectRef blockTemplate;
};

// With 7 columns of size 2 the middle index is 7 / 2 = 3, so column 0 lies at (0 - 3) * 2 = -6.
// Likewise row 0 lies at (0 - 2) * 2 = -4, which makes row 0 the bottom row.
TEST_F(GridTest, SevenByFiveGridIsCentredOnItsOrigin) {
    ProbeOrder& order = setUp(7, 5, 2.0f);
    EXPECT_EQ(order.centerX(), 3);
    EXPECT_EQ(order.centerY(), 2);
    auto position = [&](int r, int c) { return order.block(r, c)->transform().localPosition(); };
    EXPECT_EQ(position(0, 0), glm::vec3(-6.0f, -4.0f, 0.0f));
    EXPECT_EQ(position(2, 3), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(position(4, 6), glm::vec3(6.0f, 4.0f, 0.0f));
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(order.block(r, c)->transform().localScale(), glm::vec3(2.0f, 2.0f, 0.0f));
        }
    }
}

TEST_F(GridTest, BlocksAreChildrenCreatedBottomRowFirstLeftToRight) {
    ProbeOrder& order = setUp(3, 2);
    const auto& children = order.transform().children();
    ASSERT_EQ(children.size(), 6u);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Children run row by row, so with 3 columns the block at row 1, column 2 is child 1 *
            // 3 + 2 = 5.
            EXPECT_EQ(&children[static_cast<std::size_t>(r * 3 + c)]->object(),
                      &order.block(r, c)->object());
        }
    }
}

// Blocks are placed in world space and keep that pose when parented, so a
// grid away from the origin holds them at the inverse of its own pose.
TEST_F(GridTest, GridAwayFromTheOriginKeepsTheBlocksWorldPose) {
    auto& order = world.createObject("Grid")->addComponent<ProbeOrder>();
    // The pose has to be set before Setup, since the blocks are parented there. A block at world x
    // = 0 gets local x = (0 - 10) / 2 = -5, and its size 1 becomes a local scale of 1 / 2 = 0.5.
    order.transform().setPosition({10.0f, 0.0f, 0.0f});
    order.transform().setLocalScale({2.0f, 2.0f, 2.0f});
    order.Setup(1, 1, 1.0f, TransitionType::Out, *blockTemplate, camera);
    const Transform& block = order.block(0, 0)->transform();
    EXPECT_EQ(block.localPosition(), glm::vec3(-5.0f, 0.0f, 0.0f));
    EXPECT_EQ(block.localScale(), glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(block.position(), glm::vec3(0.0f));
}

// For 8 columns the centre index is 8 / 2 = 4, but the blocks are spread evenly about x = 0, from
// -3.5 to 3.5. Column 4 therefore lies at 0.5, not on the origin.
TEST_F(GridTest, EvenWidthPutsTheCentreBetweenColumns) {
    ProbeOrder& order = setUp(8, 1, 1.0f);
    EXPECT_EQ(order.centerX(), 4);
    EXPECT_EQ(order.block(0, 0)->transform().localPosition().x, -3.5f);
    EXPECT_EQ(order.block(0, 7)->transform().localPosition().x, 3.5f);
}

// The orders that work from the centre take it from _centerX and _centerY.
TEST_F(GridTest, OrdersStartFromTheCentreTheBaseHolds) {
    auto& order = world.createObject("Grid")->addComponent<ProbeOrder>();
    order.plan = [](ProbeOrder& probe) { probe.enqueueDiamondAround(1, 3); };
    order.Setup(5, 5, 1.0f, TransitionType::Out, *blockTemplate, camera);
    ASSERT_FALSE(order.queuedGroups().empty());
    // The centre was given as column 1, row 3, while block() takes the row first, hence block(3,
    // 1). An outward diamond begins with the centre block alone.
    EXPECT_EQ(order.queuedGroups().front(), TransitionBlockList{order.block(3, 1)});
}

TEST_F(GridTest, IsInGridTakesColumnThenRow) {
    ProbeOrder& order = setUp(4, 3);
    EXPECT_FALSE(order.isInGrid(-1, 0));
    EXPECT_FALSE(order.isInGrid(0, -1));
    EXPECT_FALSE(order.isInGrid(4, 0));
    EXPECT_FALSE(order.isInGrid(0, 3));
    EXPECT_TRUE(order.isInGrid(0, 0));
    EXPECT_TRUE(order.isInGrid(3, 2));
    EXPECT_FALSE(order.isInGrid(2, 3)) << "x is the column, y the row";
}

TEST_F(GridTest, GroupsStartAtTheMiddleOfTheirShare) {
    ProbeOrder& order = setUp(2, 3, 1.0f, [](ProbeOrder& o) {
        o.enqueueRow(0);
        o.enqueueRow(1);
        o.enqueueRow(2);
    });
    order.SetPercent(0.0f);
    EXPECT_EQ(startedRows(order), "000");
    order.SetPercent(1.0f / 6.0f - 0.001f);
    EXPECT_EQ(startedRows(order), "000");
    order.SetPercent(0.5f);
    EXPECT_EQ(startedRows(order), "110") << "one call starts every group it has passed";
    order.SetPercent(0.2f);
    EXPECT_EQ(startedRows(order), "110") << "going back starts and undoes nothing";
    order.SetPercent(1.0f);
    EXPECT_EQ(startedRows(order), "111");
    // startedRows sees column 0 only, so this confirms that the other block of the top row started
    // too.
    EXPECT_TRUE(started(order.block(2, 1)));
}

TEST_F(GridTest, StartedGroupsAreNotStartedAgain) {
    ProbeOrder& order = setUp(1, 1, 1.0f, [](ProbeOrder& o) { o.enqueueRow(0); });
    auto* renderer = order.block(0, 0)->getComponent<SpriteRenderer>();
    order.SetPercent(1.0f);
    ASSERT_EQ(renderer->colour.a, 1.0f);
    // Marks the block with a value its animation would not leave behind. A second start would
    // write alpha 1 again and erase the mark.
    renderer->colour.a = 0.25f;
    order.SetPercent(1.0f);
    EXPECT_EQ(renderer->colour.a, 0.25f) << "a drained queue starts nothing";
}

TEST_F(GridTest, EmptyGroupsAreNotCountedAndSingleBlocksAre) {
    // Counted, the empty group would make two groups and move row 0's start
    // to 0.75; the single block adds a real second group.
    ProbeOrder& order = setUp(1, 2, 1.0f, [](ProbeOrder& o) {
        o.enqueueEmpty();
        o.enqueueRow(0);
        o.enqueueEmpty();
        o.enqueueBlock(1, 0);
    });
    order.SetPercent(0.25f);
    EXPECT_EQ(startedRows(order), "10");
    order.SetPercent(0.74f);
    EXPECT_EQ(startedRows(order), "10");
    // The threshold itself counts as reached: with two real groups the second starts at 0.25 + 0.5
    // = 0.75.
    order.SetPercent(0.75f);
    EXPECT_EQ(startedRows(order), "11");
}

// A single group owns the whole range, so its middle is 0.5. The blocks are collected through the
// children because this order, unlike ProbeOrder, does not open its grid to the test.
TEST_F(GridTest, AllAtOnceStartsEveryBlockAtOneHalf) {
    auto& order = setUp<TransitionOrderAllAtOnce>(3, 3);
    std::vector<const TransitionBlock*> blocks;
    for (Transform* child : order.transform().children()) {
        blocks.push_back(child->object().getComponent<TransitionBlock>());
    }
    ASSERT_EQ(blocks.size(), 9u);
    order.SetPercent(0.49f);
    for (const TransitionBlock* block : blocks) {
        EXPECT_FALSE(started(block));
    }
    order.SetPercent(0.5f);
    for (const TransitionBlock* block : blocks) {
        EXPECT_TRUE(started(block));
    }
}

struct EmptyGridCase {
    const char* name;
    int columns;
    int rows;
};

class EmptyGrid : public GridTest, public ::testing::WithParamInterface<EmptyGridCase> {};

TEST_P(EmptyGrid, CreatesNoBlockAndWarns) {
    // Has to exist before setUp, because the warning is logged while the grid is being set up.
    CapturedLog log;
    auto& order = setUp<TransitionOrderAllAtOnce>(GetParam().columns, GetParam().rows);
    EXPECT_TRUE(order.transform().children().empty());
    EXPECT_EQ(log.lines,
              (std::vector<LogLine>{
                  {LogLevel::Warning,
                   "You need to add transition blocks to the _transitionBlocksOrder list"}}));
    // Nothing is compared afterwards; the call only has to return normally with no groups to
    // start.
    order.SetPercent(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, EmptyGrid,
                         ::testing::Values(EmptyGridCase{"NoColumns", 0, 5},
                                           EmptyGridCase{"NoRows", 5, 0},
                                           EmptyGridCase{"NoColumnsAndNoRows", 0, 0},
                                           EmptyGridCase{"NegativeColumns", -3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the four blocks do exist but no plan queues them, and the same warning appears as for an
// empty grid.
TEST_F(GridTest, OrderThatEnqueuesNothingWarnsAndNeverStarts) {
    CapturedLog log;
    ProbeOrder& order = setUp(2, 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text,
              "You need to add transition blocks to the _transitionBlocksOrder list");
    order.SetPercent(1.0f);
    EXPECT_EQ(startedRows(order), "00");
}

// With many groups the float sum of the thresholds can reach 1 before the
// last group, which then never starts.
struct ManyGroupsCase {
    int groups;
    bool lastStarts;
};

class ManyGroups : public GridTest, public ::testing::WithParamInterface<ManyGroupsCase> {};

// Every block is its own group in a single column, so the thresholds begin at 1 / (2n) and grow by
// 1 / n. For 3 groups the last is 5/6. For 5921 the exact value is just below 1, and accumulated
// float rounding decides whether it stays there. The error does not simply grow with the count, as
// 6649 groups still finish. The check on groups - 2 needs at least two groups.
TEST_P(ManyGroups, LastGroupStartsOnlyWhileItsThresholdIsBelowOne) {
    const int groups = GetParam().groups;
    ProbeOrder& order = setUp(1, groups, 1.0f, [groups](ProbeOrder& o) {
        for (int r = 0; r < groups; ++r) {
            o.enqueueBlock(r, 0);
        }
    });
    order.SetPercent(1.0f);
    EXPECT_TRUE(started(order.block(groups - 2, 0)));
    EXPECT_EQ(started(order.block(groups - 1, 0)), GetParam().lastStarts);
}

INSTANTIATE_TEST_SUITE_P(Table, ManyGroups,
                         ::testing::Values(ManyGroupsCase{3, true}, ManyGroupsCase{5921, false},
                                           ManyGroupsCase{6649, true}),
                         [](const auto& info) {
                             // Parameter names must be unique within the suite and may hold only
                             // letters, digits and underscores, so two cases with the same group
                             // count would clash.
                             return "Groups" + std::to_string(info.param.groups);
                         });

// The scale is the current orthographic size over the size at the start: 10 / 5 = 2, applied to
// all three axes.
TEST_F(GridTest, GridFollowsAnOrthographicCamerasSize) {
    ProbeOrder& order = setUp(3, 3, 1.0f, [](ProbeOrder& o) { o.enqueueRow(0); });
    EXPECT_EQ(order.transform().localScale(), glm::vec3(1.0f));
    camera.orthographicSize = 10.0f;
    world.runFrame(1.0 / 60);
    EXPECT_EQ(order.transform().localScale(), glm::vec3(2.0f, 2.0f, 2.0f));
}

TEST_F(GridTest, PerspectiveCameraNeverRescalesTheGrid) {
    camera.orthographic = false;
    ProbeOrder& order = setUp(3, 3, 1.0f, [](ProbeOrder& o) { o.enqueueRow(0); });
    // A scale the camera logic would not produce, so any write to it by the grid would show up.
    order.transform().setLocalScale({0.3f, 0.3f, 1.0f});
    world.runFrame(1.0 / 60);
    EXPECT_EQ(order.transform().localScale(), glm::vec3(0.3f, 0.3f, 1.0f));
    // Turned orthographic later, there is no start size to scale against.
    camera.orthographic = true;
    world.runFrame(1.0 / 60);
    EXPECT_EQ(order.transform().localScale(), glm::vec3(0.3f, 0.3f, 1.0f));
}

// Outside the grid an order's indexing throws, which the engine reports as
// an error of the handler that set the grid up, instead of reading past it.
TEST_F(GridTest, IndexOutsideTheGridThrows) {
    // Setup is called directly so that its exception reaches EXPECT_THROW. In this grid of 2
    // columns and 3 rows, row 3 and column 2 are each the first index past the end, which tests
    // both levels of the indexing.
    auto& order = world.createObject("Grid")->addComponent<ProbeOrder>();
    order.plan = [](ProbeOrder& o) { o.enqueueRow(3); };
    EXPECT_THROW(order.Setup(2, 3, 1.0f, TransitionType::Out, *blockTemplate, camera),
                 std::out_of_range);
    order.plan = [](ProbeOrder& o) { o.enqueueBlock(0, 2); };
    EXPECT_THROW(order.Setup(2, 3, 1.0f, TransitionType::Out, *blockTemplate, camera),
                 std::out_of_range);
}

}  // namespace
}  // namespace beatpad
