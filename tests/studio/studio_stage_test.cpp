// The stage plays a design through the real Transitioner in the backdrop
// scene, and a moment looks the same however it was reached.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/beatpad/app_project.h"
#include "main/beatpad/component_types.h"
#include "main/studio/studio_design.h"
#include "main/studio/studio_stage.h"
#include "platform/null/any_assets.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/project_settings.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "transitions/transition_block.h"

namespace beatpad {
namespace {

using nlohmann::json;

// What can be seen of one block. The defaulted comparison is exact, with no tolerance for floats,
// so a replayed moment must give the very same numbers.
struct BlockLook {
    glm::vec3 position;
    glm::vec3 scale;
    float alpha;
    bool operator==(const BlockLook&) const = default;
};

// Collects the active blocks in the order the world visits them, so comparing two results also
// compares that order. Each block's object must carry a SpriteRenderer, which is read without a
// check.
std::vector<BlockLook> blocksOf(World& world) {
    std::vector<BlockLook> looks;
    world.forEachObject([&looks](SceneObject& object) {
        if (object.activeInHierarchy() && object.getComponent<TransitionBlock>() != nullptr) {
            looks.push_back({object.transform().localPosition(), object.transform().localScale(),
                             object.getComponent<SpriteRenderer>()->colour.a});
        }
    });
    return looks;
}

class StudioStageTest : public ::testing::Test {
  protected:
    // The components are registered in the body, after stage_ has been given registry_ but before
    // any test calls show().
    StudioStageTest()
        : project_(loadAppProject(BEATPAD_SOURCE_ASSETS).settings),
          stage_(project_, BEATPAD_SOURCE_ASSETS, registry_, assets_, [](World&) {}) {
        registerAllComponents(registry_);
        std::ifstream in(std::string(BEATPAD_SOURCE_ASSETS) + "/scenes/menu.json");
        std::stringstream text;
        text << in.rdbuf();
        menu_ = designOfScene(text.str());
    }

    // Puts the design into the menu's own backdrop. The backdrop is not altered, so one test can
    // build several scenes from it.
    json scene(json design) const { return sceneWithDesign(menu_.backdrop, design); }

    // The order of these members matters: stage_ is constructed from the three above it, and is
    // destroyed before them.
    ProjectSettings project_;
    ComponentRegistry registry_;
    AnyAssets assets_;
    StudioStage stage_;
    ImportedDesign menu_;
};

TEST_F(StudioStageTest, CoversTheSceneWithTheDesignsGridAndUncoversIt) {
    json design = menu_.design;
    design["transitioner"]["_widthOfTransitionInBlocks"] = 4;
    // show() returns nothing when it takes the scene, and the reason as text when it refuses it.
    ASSERT_EQ(stage_.show(scene(design), {StageMode::CoverHoldUncover, 0.5, 7}), std::nullopt);
    const double time = design["transitioner"]["_transitionTime"];
    const double animation = design["transitioner"]["_transitionBlockAnimationTime"];
    // Cover, hold, uncover, each part one fixed step late and settled two more.
    EXPECT_NEAR(stage_.duration(), 2 * (time + animation + 3 * stage_.fixedStep()) + 0.5, 1e-6);

    // The cover starts one step late, so this is halfway through the transition time, when some
    // blocks are not yet opaque.
    stage_.seek(stage_.fixedStep() + time / 2);
    const std::vector<BlockLook> half = blocksOf(*stage_.world());
    ASSERT_FALSE(half.empty());
    EXPECT_TRUE(std::any_of(half.begin(), half.end(), [](auto& b) { return b.alpha < 1; }));

    // Cover and uncover last equally long, so the midpoint of the whole falls in the middle of the
    // hold: 0.25 into the 0.5.
    stage_.seek(stage_.duration() / 2);
    const std::vector<BlockLook> covered = blocksOf(*stage_.world());
    // This would also pass for an empty list; the count below rules that out.
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](auto& b) { return b.alpha == 1; }));
    // Four across, as many rows as the 9:16 view takes.
    EXPECT_EQ(covered.size(), 5u * 9u);

    stage_.seek(stage_.duration());
    EXPECT_EQ(blocksOf(*stage_.world()).size(), 0u);
}

TEST_F(StudioStageTest, AMomentLooksTheSameScrubbedBackPlayedOrSoughtAfresh) {
    json design = menu_.design;
    // A random order is the hard case, since going back must draw the same groups of three again.
    design["order"] = {{"type", "TransitionOrderRandom"}, {"fields", {{"_blocksPerGroup", 3}}}};
    for (StageMode mode : {StageMode::Uncover, StageMode::Cover, StageMode::CoverHoldUncover}) {
        SCOPED_TRACE(stageModeName(mode));
        ASSERT_EQ(stage_.show(scene(design), {mode, 0.2, 11}), std::nullopt);
        constexpr int kFrames = 8;
        for (int i = 0; i < kFrames; ++i) {
            stage_.step();
        }
        const double moment = kFrames * stage_.fixedStep();
        const std::vector<BlockLook> played = blocksOf(*stage_.world());
        // Two empty lists would be equal and prove nothing.
        ASSERT_FALSE(played.empty());
        // Runs to the end first, so that the next call has to go backwards.
        stage_.seek(stage_.duration());
        stage_.seek(moment);
        EXPECT_EQ(blocksOf(*stage_.world()), played);
        // Shows the same scene with the same settings again, so the moment is now reached by one
        // seek from a fresh start.
        ASSERT_EQ(stage_.show(scene(design), {mode, 0.2, 11}), std::nullopt);
        stage_.seek(moment);
        EXPECT_EQ(blocksOf(*stage_.world()), played);
    }
}

TEST_F(StudioStageTest, KnowsWhenEachBlockOfTheGridUpStarts) {
    json design = menu_.design;
    design["transitioner"]["_widthOfTransitionInBlocks"] = 4;
    design["order"] = {{"type", "TransitionOrderSideWipe"}, {"fields", {{"_startSide", "Left"}}}};
    ASSERT_EQ(stage_.show(scene(design), {StageMode::CoverHoldUncover, 0.5, 1}), std::nullopt);
    // The cover's grid, set up on the request; none of it has started yet.
    std::vector<BlockStart> starts = stage_.blockStarts();
    // Must stop the test if the count is wrong, because front() and back() need a list that is not
    // empty.
    ASSERT_EQ(starts.size(), 5u * 9u);
    EXPECT_EQ(starts.front().share, 0.0f);
    EXPECT_EQ(starts.back().share, 1.0f);
    // A wipe from the left: a column a group, so a block further right
    // starts no earlier.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // The list is sorted by share, which runs from 0 for the first group to 1 for the last.
        // Blocks of one group share a value, hence "no later" and not "earlier".
        EXPECT_LE(starts[i - 1].share, starts[i].share);
        // The small allowance is for blocks of one column, whose x may differ by rounding.
        EXPECT_LE(starts[i - 1].block->object().transform().localPosition().x,
                  starts[i].block->object().transform().localPosition().x + 1e-4f);
    }
    // Scrubbed back and forth, the grid built again is noted again.
    stage_.seek(stage_.duration() / 4);
    stage_.seek(stage_.fixedStep());
    // Only the size of the earlier list is used here. Its block pointers belong to the grid from
    // before the seeks and must not be followed any more.
    EXPECT_EQ(stage_.blockStarts().size(), starts.size());
    // Once the uncover is over, its grid has gone and so have its blocks.
    stage_.seek(stage_.duration());
    EXPECT_TRUE(stage_.blockStarts().empty());
}

TEST_F(StudioStageTest, ARefusedDesignLeavesTheStageAsItWas) {
    ASSERT_EQ(stage_.show(scene(menu_.design), {}), std::nullopt);
    stage_.seek(5 * stage_.fixedStep());
    const std::vector<BlockLook> before = blocksOf(*stage_.world());

    json design = menu_.design;
    // The first numbers of the pairs run backwards, 0.5 and then 0.2.
    design["block"]["_alphaOverTime"] = json::array({json::array({0.5, 0}), json::array({0.2, 1})});
    const std::optional<std::string> refused = stage_.show(scene(design), {});
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("_alphaOverTime"), std::string::npos) << *refused;
    // Still at the frame sought before the refusal, so show() must not reset the stage until it
    // has accepted the new scene.
    EXPECT_EQ(stage_.frame(), 5);
    EXPECT_EQ(blocksOf(*stage_.world()), before);
}

}  // namespace
}  // namespace beatpad
