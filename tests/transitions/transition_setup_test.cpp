/*
 * Checks how a transition grid is built under a camera: its odd column count, row count, block
 * size, placement, scale, block settings and the warnings given for unusable templates. A shared
 * fixture makes a fresh world, a camera and two valid templates for each test, and a single build
 * helper turns them into a grid. Tests change the camera or the templates first and then build,
 * because the grid is worked out from their state at that moment. They read the result through the
 * order component on the grid object and the block components on its children. A failed build
 * gives back an empty reference, and the log tells which template was at fault.
 */
#include "transitions/transition_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "transition_test_scene.h"
#include "transitions/orders/transition_order_all_at_once.h"
#include "transitions/transition_definition.h"

namespace beatpad {
namespace {

using testing::CapturedLog;
using testing::constant;
using testing::line;
using testing::LogLine;
using testing::setRestingCurves;

// The block renderer test expects the "Transition" layer, so that name has to be in this list. It
// stands last, after "UI".
WorldSettings layeredWorld() {
    WorldSettings settings;
    settings.sortingLayers = {"Default", "UI", "Transition"};
    return settings;
}

// Base of the parameterised suites as well as the plain tests, so a change to these defaults
// shifts the expected numbers in the geometry tables too.
class SetupTest : public ::testing::Test {
  protected:
    SetupTest() {
        // With aspect 0.5625 the view is 2 * 5 * 0.5625 = 5.625 wide. A margin of 1.1 makes that
        // 6.1875, the total grid width behind the expected block sizes below.
        camera.orthographicSize = 5.0f;
        blockTemplate = world.createObject("Block");
        templateSprite = SpriteRef::make();
        blockTemplate->addComponent<SpriteRenderer>().sprite = templateSprite;
        // Resting curves hold one key each, so no channel varies until a test replaces a curve.
        setRestingCurves(blockTemplate->addComponent<TransitionBlock>());
        orderTemplate = world.createObject("Order");
        orderTemplate->addComponent<TransitionOrderAllAtOnce>();
        setup = &world.createObject("Transitioner")->addComponent<TransitionSetup>();
    }

    // Passes the fixture's current templates, so a test can swap blockTemplate or orderTemplate
    // and then call this. The animation time, colour and skip count are fixed values that the
    // settings test looks for on the finished blocks. The result is empty when a template is
    // refused.
    ObjectRef build(int width, TransitionType type = TransitionType::Out,
                    SpriteRef sprite = nullptr) {
        return setUpTransition(*setup,
                               {.type = type,
                                .widthInBlocks = width,
                                .blockAnimationTime = 0.75f,
                                .blockSprite = sprite,
                                .blockColour = Colour{0.2f, 0.4f, 0.6f, 1.0f},
                                .blockTemplate = blockTemplate,
                                .orderTemplate = orderTemplate,
                                .skipEveryXBlockUpdates = 3},
                               camera);
    }
    static TransitionOrderBase& orderOf(const ObjectRef& grid) {
        return *grid->getComponent<TransitionOrderBase>();
    }
    // Needs a grid that was really built: an empty reference or a grid without children would be
    // dereferenced here.
    static TransitionBlock& firstBlock(const ObjectRef& grid) {
        return *grid->transform().children().front()->object().getComponent<TransitionBlock>();
    }
    TransitionBlock& templateBlock() { return *blockTemplate->getComponent<TransitionBlock>(); }

    // Must stay above camera. Members are initialised in declaration order, and the camera's
    // initialiser already creates an object in this world.
    World world{layeredWorld()};
    Camera& camera = testing::addCamera(world, true, 0.5625f);
    ObjectRef blockTemplate;
    ObjectRef orderTemplate;
    SpriteRef templateSprite;
    TransitionSetup* setup = nullptr;
};

struct GeometryCase {
    float aspect;
    int width;
    int columns;
    int rows;
    float blockSize;
};

class SetupGeometry : public SetupTest, public ::testing::WithParamInterface<GeometryCase> {};

// The table gives a requested width and the column count that comes out. An even request goes up
// to the next odd number, so 8 gives 9 and 60 gives 61, while 9 and 1 stay as they are.
TEST_P(SetupGeometry, ColumnsAreOddAndRowsFillTheView) {
    const GeometryCase& c = GetParam();
    camera.setAspect(c.aspect);
    ObjectRef grid = build(c.width);
    // Stops the test on a failed build, since the reads below dereference the grid.
    ASSERT_TRUE(grid);
    TransitionOrderBase& order = orderOf(grid);
    EXPECT_EQ(order.columnCount(), c.columns);
    EXPECT_EQ(order.rowCount(), c.rows);
    // Block size is the widened view divided by the real column count, not the requested one: for
    // a request of 8 it is 6.1875 / 9 = 0.6875. Seventeen such rows stand 11.6875 high, which more
    // than fills the view height of 10.
    EXPECT_FLOAT_EQ(order.blockSize(), c.blockSize);
    EXPECT_EQ(grid->transform().children().size(), static_cast<std::size_t>(c.columns * c.rows));
}

INSTANTIATE_TEST_SUITE_P(Table, SetupGeometry,
                         ::testing::Values(GeometryCase{0.5625f, 9, 9, 17, 0.6875f},
                                           GeometryCase{0.5625f, 8, 9, 17, 0.6875f},
                                           GeometryCase{0.5625f, 1, 1, 3, 6.1875f},
                                           GeometryCase{16.0f / 9.0f, 9, 9, 7, 19.5555553f / 9.0f},
                                           GeometryCase{0.5625f, 60, 61, 109, 6.1875f / 61.0f}),
                         [](const auto& info) {
                             // Width 9 occurs with both aspects, and googletest needs unique names
                             // within a suite, so the orientation goes into the name.
                             return std::string(info.param.aspect < 1.0f ? "Portrait"
                                                                         : "Landscape") +
                                    "Width" + std::to_string(info.param.width);
                         });

// Moves and rolls the camera away from its defaults, so a grid placed at the world origin or left
// unrotated would fail.
TEST_F(SetupTest, OrthographicGridHangsJustBeyondTheNearPlaneUnscaled) {
    Transform& eye = camera.transform();
    eye.setPosition({1.0f, 2.0f, -10.0f});
    eye.setRotation(quatFromEulerDegrees({0.0f, 0.0f, 15.0f}));
    camera.nearClipPlane = 0.5f;
    ObjectRef grid = build(9);
    Transform& t = grid->transform();
    EXPECT_EQ(t.parent(), &eye);
    const glm::vec3 expected = eye.position() + eye.forward() * (0.5f + 0.00001f);
    // The offset past the near plane is only 0.00001, so the tolerance has to be smaller than that
    // for the check to notice if it went missing.
    EXPECT_NEAR(t.position().x, expected.x, 1e-6f);
    EXPECT_NEAR(t.position().y, expected.y, 1e-6f);
    EXPECT_NEAR(t.position().z, expected.z, 1e-6f);
    // A quaternion and its negation describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), eye.rotation())), 1.0f, 1e-6f);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
}

TEST_F(SetupTest, PerspectiveGridSpansTheViewWidthWithMargin) {
    camera.orthographic = false;
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.3f;
    ObjectRef grid = build(9);
    const double distance = 0.3 + 0.00001;
    const double viewWidth = distance * 2.0 * std::tan(60.0 * 0.5 * M_PI / 180.0) * 0.5625;
    // A perspective grid keeps its orthographic block layout, 6.1875 wide, and is shrunk to fit
    // the view at its distance. Here the view is about 0.19486 wide at 0.30001, so the scale is
    // 0.19486 * 1.1 / 6.1875, roughly 0.0346.
    const double expected = viewWidth * 1.1 / 6.1875;
    const glm::vec3 scale = grid->transform().localScale();
    EXPECT_NEAR(scale.x, expected, 1e-6);
    // Width alone decides the scale. Height uses the same factor to keep blocks square, and depth
    // is left at 1.
    EXPECT_EQ(scale.y, scale.x);
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_EQ(orderOf(grid).blockSize(), 0.6875f) << "the orthographic size still sizes blocks";
}

TEST_F(SetupTest, BlocksTakeTheControllersSettingsAndDrawOnTop) {
    ObjectRef grid = build(9, TransitionType::In);
    TransitionBlock& block = firstBlock(grid);
    EXPECT_EQ(block._animationTime, 0.75f);
    EXPECT_EQ(block._transitionType, TransitionType::In);
    EXPECT_EQ(block._skipEveryXBlockUpdates, 3);
    auto* renderer = block.getComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->sortingLayerName(), "Transition");
    EXPECT_EQ(renderer->sortingOrder, 32767);
    EXPECT_EQ(renderer->colour, (Colour{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(renderer->sprite, templateSprite) << "no sprite given keeps the template's";
}

TEST_F(SetupTest, GivenSpriteReplacesTheTemplates) {
    SpriteRef sprite = SpriteRef::make();
    ObjectRef grid = build(9, TransitionType::Out, sprite);
    EXPECT_EQ(firstBlock(grid).getComponent<SpriteRenderer>()->sprite, sprite);
}

TEST_F(SetupTest, OnlyTheGridAndItsBlocksOutliveTheFrame) {
    const auto before = world.objectCount();
    ObjectRef grid = build(3);
    world.runFrame(1.0 / 60);
    ASSERT_TRUE(grid);
    // One grid object plus 3 columns by 7 rows of blocks, 22 objects in all. The frame has to run
    // before counting so that objects destroyed during the build are really gone.
    EXPECT_EQ(world.objectCount(), before + 1 + 3 * 7);
    EXPECT_EQ(grid->transform().parent(), &camera.transform());
}

// Which channels a block animates, from its curves.
struct ChannelCase {
    const char* name;
    void (*setCurves)(TransitionBlock&);
    bool scale, position, rotation, alpha;
};

class SetupChannels : public SetupTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(SetupChannels, ChannelIsOnWhenItsCurveVaries) {
    const ChannelCase& c = GetParam();
    TransitionBlock& source = templateBlock();
    // Clears the flags on the template, so a true value on the built block can come only from its
    // curves.
    source._useScale = source._usePosition = source._useRotation = source._useAlpha = false;
    c.setCurves(source);
    TransitionBlock& block = firstBlock(build(1));
    EXPECT_EQ(block._useScale, c.scale);
    EXPECT_EQ(block._usePosition, c.position);
    EXPECT_EQ(block._useRotation, c.rotation);
    EXPECT_EQ(block._useAlpha, c.alpha);
}

// One or two keys with equal values leave a channel off, while three keys turn it on even when all
// values are equal. Scale and position each have an x and a y curve, and a change in either one is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupChannels,
    ::testing::Values(
        ChannelCase{"one key each", [](TransitionBlock&) {}, false, false, false, false},
        ChannelCase{"no keys",
                    [](TransitionBlock& b) {
                        b._xScaleOverTime = b._yScaleOverTime = b._xPositionOverTime =
                            b._yPositionOverTime = b._rotationOverTime = b._alphaOverTime =
                                KeyframedCurve();
                    },
                    false, false, false, false},
        ChannelCase{"two equal keys",
                    [](TransitionBlock& b) { b._alphaOverTime = line(0.5f, 0.5f); }, false, false,
                    false, false},
        ChannelCase{"two different keys",
                    [](TransitionBlock& b) { b._alphaOverTime = line(0.0f, 1.0f); }, false, false,
                    false, true},
        ChannelCase{"three equal keys",
                    [](TransitionBlock& b) {
                        b._rotationOverTime = KeyframedCurve({{0, 1}, {0.5f, 1}, {1, 1}});
                    },
                    false, false, true, false},
        ChannelCase{"only y scale varies",
                    [](TransitionBlock& b) { b._yScaleOverTime = line(0.0f, 1.0f); }, true, false,
                    false, false},
        ChannelCase{"only y position varies",
                    [](TransitionBlock& b) { b._yPositionOverTime = line(1.0f, 0.0f); }, false,
                    true, false, false},
        ChannelCase{"x scale and x position vary",
                    [](TransitionBlock& b) {
                        b._xScaleOverTime = line(0.0f, 1.0f);
                        b._xPositionOverTime = line(1.0f, 0.0f);
                    },
                    true, true, false, false}),
    [](const auto& info) {
        // Googletest accepts only letters, digits and underscores in parameter names, so the
        // spaces of the readable case names are replaced.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

// The log checks compare whole lines, so these texts must match the logged warnings character for
// character.
const char* const kNoBlock =
    "Transition block prefab doesn't have a TransitionBlock script please make sure it has one";
const char* const kNoRenderer =
    "Transition block prefab doesn't have a SpriteRenderer script please make sure it has one";
const char* const kNoOrderer =
    "The transition orderer object does not have a transition orderer script attached";

TEST_F(SetupTest, TemplateWithoutBlockWarnsAndLeavesNothing) {
    CapturedLog log;
    blockTemplate = world.createObject("Plain");
    blockTemplate->addComponent<SpriteRenderer>();
    // Counted after the replacement template exists, so equality at the end means the refused
    // build left no half-made grid or copy behind.
    const auto before = world.objectCount();
    EXPECT_FALSE(build(9));
    EXPECT_EQ(log.lines, (std::vector<LogLine>{{LogLevel::Warning, kNoBlock}}));
    world.runFrame(1.0 / 60);
    EXPECT_EQ(world.objectCount(), before);
}

// Created inactive, a block never gets the renderer it adds when created.
TEST_F(SetupTest, TemplateWithoutRendererWarns) {
    CapturedLog log;
    blockTemplate = world.createObject("Hidden");
    blockTemplate->setActive(false);
    blockTemplate->addComponent<TransitionBlock>();
    ASSERT_EQ(blockTemplate->getComponent<SpriteRenderer>(), nullptr);
    EXPECT_FALSE(build(9));
    EXPECT_EQ(log.lines, (std::vector<LogLine>{{LogLevel::Warning, kNoRenderer}}));
}

// The empty block template lacks a renderer too, yet only the missing block is reported for it.
// The order template is still checked afterwards, so one attempt shows both problems.
TEST_F(SetupTest, BadOrderTemplateIsReportedEvenAfterABadBlockTemplate) {
    CapturedLog log;
    blockTemplate = world.createObject("Empty");
    orderTemplate = world.createObject("NoOrder");
    EXPECT_FALSE(build(9));
    EXPECT_EQ(log.lines, (std::vector<LogLine>{{LogLevel::Warning, kNoBlock},
                                               {LogLevel::Warning, kNoOrderer}}));
}

TEST_F(SetupTest, BadOrderTemplateAloneWarnsAndLeavesNothing) {
    CapturedLog log;
    orderTemplate = world.createObject("NoOrder");
    const auto before = world.objectCount();
    EXPECT_FALSE(build(9));
    EXPECT_EQ(log.lines, (std::vector<LogLine>{{LogLevel::Warning, kNoOrderer}}));
    world.runFrame(1.0 / 60);
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(SetupTest, BuiltGridIsTraced) {
    std::vector<std::string> trace;
    world.trace().setSink([&](std::string_view l) { trace.emplace_back(l); });
    build(9, TransitionType::In);
    camera.setAspect(16.0f / 9.0f);
    // The second build asks for 8 columns and is traced with 9, so the line carries the real grid
    // size. The wider aspect set just before brings the rows from 17 down to 7.
    build(8, TransitionType::Out);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_NE(trace[0].find("grid-built 9x17 In"), std::string::npos) << trace[0];
    EXPECT_NE(trace[1].find("grid-built 9x7 Out"), std::string::npos) << trace[1];
}

}  // namespace
}  // namespace beatpad
