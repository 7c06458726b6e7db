/*
 * Runs order components through a probe on a 5 x 3 grid, once for covering and once for
 * uncovering, and expects identical groups in identical sequence. Each run builds its own probe
 * and order and applies the same configuration, so nothing resolved in the first run can reach the
 * second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "order_test_support.h"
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

template <class Order>
std::vector<CellGroup> groupsFor(TransitionType type, std::function<void(Order&)> configure) {
    OrderProbe probe;
    Order& order = probe.addOrder<Order>();
    configure(order);
    // Every draw returns its lower bound while this object lives, so it has to exist before setup
    // runs. With real random numbers, the two runs of the random order could shuffle differently
    // and the comparison would fail by chance.
    ScopedRandomDraw first([](int min, int) { return min; });
    return probe.setup(order, 5, 3, type);
}

template <class Order>
void expectSameBothWays(std::function<void(Order&)> configure = [](Order&) {}) {
    // The type name tells which order failed, since all of them share the one expectation below.
    SCOPED_TRACE(typeid(Order).name());
    EXPECT_EQ(groupsFor<Order>(TransitionType::In, configure),
              groupsFor<Order>(TransitionType::Out, configure));
}

TEST(EveryOrder, CoversAndUncoversInTheSameSequence) {
    expectSameBothWays<TransitionOrderCheckerBoard>();
    expectSameBothWays<TransitionOrderSideWipe>(
        [](TransitionOrderSideWipe& o) { o._startSide = StartSide::Left; });
    expectSameBothWays<TransitionOrderTeeth>(
        [](TransitionOrderTeeth& o) { o._direction = LineDirection::Vertical; });
    // Fifteen cells do not divide into pairs, so this case also includes a leftover block.
    expectSameBothWays<TransitionOrderRandom>(
        [](TransitionOrderRandom& o) { o._blocksPerGroup = 2; });
    expectSameBothWays<TransitionOrderLines>([](TransitionOrderLines& o) {
        o._startCorner = StartCorner::BottomRight;
        o._direction = LineDirection::Vertical;
    });
    expectSameBothWays<TransitionOrderCornerWipe>(
        [](TransitionOrderCornerWipe& o) { o._transitionStartCorner = StartCorner::TopRight; });
    expectSameBothWays<TransitionOrderDiamond>(
        [](TransitionOrderDiamond& o) { o._direction = DiamondDirection::Outward; });
    expectSameBothWays<TransitionOrderSpiral>([](TransitionOrderSpiral& o) {
        o._spiralDirection = SpiralDirection::CounterClockwise;
        o._transitionStartCorner = StartCorner::BottomLeft;
    });
}

}  // namespace
}  // namespace beatpad
