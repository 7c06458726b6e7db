/*
 * Plays a scene in a private world, one fixed step at a time, so that a moment depends only on the
 * scene text, the seed and the frame number. Showing a scene first checks its text, then rebuilds
 * the world and works out the frames at which the timeline acts. Seeking forward runs frames,
 * while seeking back rebuilds the world and replays from frame 0. Along the way the stage notes
 * each new grid's groups while they are still queued, since that is when their order can be read.
 */
#include "main/studio/studio_stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"
#include "platform/random_source.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/world.h"
#include "transitions/transition_order_base.h"
#include "transitions/transitioner.h"

namespace beatpad {
namespace {

constexpr const char* kSceneFile = "scenes/studio.json";
// The only entry of the world's build list, which is why the scene is loaded as index 0.
constexpr const char* kSceneName = "studio";
// Frames past a transition's last block, so its settled look is on the stage.
constexpr std::int64_t kSettleFrames = 2;

// Hands the prepared scene to the scene manager.
class PreparedSource : public SceneSource {
  public:
    explicit PreparedSource(JsonSceneSource& source) : source_(source) {}
    // The text was already prepared before this wrapper was made, so there is nothing left to do
    // or to fail here.
    bool prepare(const SceneInfo&) override { return true; }
    void instantiate(World& world) override { source_.instantiate(world); }

  private:
    JsonSceneSource& source_;
};

}  // namespace

const char* stageModeName(StageMode mode) {
    switch (mode) {
        case StageMode::Uncover:
            return "uncover";
        case StageMode::Cover:
            return "cover";
        case StageMode::CoverHoldUncover:
            return "cover-hold-uncover";
    }
    return "";
}

// Compares against stageModeName, so the two directions can't drift apart. A new mode must be
// added to this list as well as to the switch.
std::optional<StageMode> stageModeNamed(std::string_view name) {
    for (StageMode mode : {StageMode::Uncover, StageMode::Cover, StageMode::CoverHoldUncover}) {
        if (name == stageModeName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

StudioStage::StudioStage(ProjectSettings project, std::filesystem::path assetsRoot,
                         const ComponentRegistry& registry, AssetStore& assets,
                         std::function<void(World&)> prepareWorld)
    : project_(std::move(project)),
      assetsRoot_(std::move(assetsRoot)),
      registry_(registry),
      assets_(assets),
      prepareWorld_(std::move(prepareWorld)) {}

StudioStage::~StudioStage() {
    if (world_) {
        world_->quit();
    }
}

// Reads the text into a source of its own, so a refusal leaves the current world, text and
// timeline untouched. Only after the check passes are they replaced.
std::optional<std::string> StudioStage::show(const nlohmann::json& scene, StageTimeline timeline) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        return std::string("the scene has no objects");
    }
    std::string text = scene.dump();
    std::string problem;
    auto checking = std::make_unique<JsonSceneSource>(project_, assetsRoot_, registry_, assets_);
    {
        // Keeps the first error only, and only while the text is being prepared. A refusal that
        // logged no error gets a general message instead.
        ScopedLogSink sink([&problem](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error && problem.empty()) {
                problem = line;
            }
        });
        if (!checking->prepareText(kSceneFile, text)) {
            return problem.empty() ? std::string("the scene was refused") : problem;
        }
    }
    sceneText_ = std::move(text);
    timeline_ = timeline;
    restart(std::move(checking));
    return std::nullopt;
}

void StudioStage::restart(std::unique_ptr<JsonSceneSource> checked) {
    if (world_) {
        // Quitting lets singletons such as the Transitioner's forget this world.
        world_->quit();
        world_.reset();
    }
    controller_ = nullptr;
    // Seeded before the world is made and the scene loads, so every rebuild draws the same random
    // numbers and a replay matches the first run.
    RandomSource::shared().seed(timeline_.seed);
    WorldSettings settings = project_.worldSettings();
    settings.buildList = {kSceneName};
    world_ = std::make_unique<World>(settings);
    prepareWorld_(*world_);
    // A seek backwards brings no source, so the text that passed the check in show is read again.
    if (checked) {
        source_ = std::move(checked);
    } else {
        source_ = std::make_unique<JsonSceneSource>(project_, assetsRoot_, registry_, assets_);
        source_->prepareText(kSceneFile, sceneText_);
    }
    PreparedSource prepared(*source_);
    world_->scenes().setSource(&prepared);
    // The old grid went with its world. Its address must be forgotten too, because a new grid
    // could be given the same one and would then pass for already noted.
    notedGrid_ = nullptr;
    blockStarts_.clear();
    world_->scenes().loadNow(0);
    // The wrapper lives only until this function returns, so the scene manager must let go of it
    // here.
    world_->scenes().setSource(nullptr);
    frame_ = 0;

    uncoverFrame_ = -1;
    finishFrame_ = -1;
    controller_ = transitioner();
    Transitioner* controller = controller_;
    noteNewGrid();
    if (controller == nullptr) {
        endFrame_ = 0;
        return;
    }
    const double step = project_.fixedStep;
    // The step is a float: 0.02 s is a hair less, and 25 of them must still
    // make half a second.
    const auto frames = [step](double seconds) {
        // Worked through: 0.5 / 0.02f is about 25.0000006, which would round up to 26. Taking off
        // 0.0001 first gives 25.
        return static_cast<std::int64_t>(std::ceil(seconds / step - 1e-4));
    };
    // The length of one cover or uncover. With a 1 s transition, a 0.5 s block animation and a
    // step of 0.02 s it is 1 + 75 + 2 = 78 frames.
    const std::int64_t part =
        1 + frames(controller->_transitionTime + controller->_transitionBlockAnimationTime) +
        kSettleFrames;
    const std::int64_t hold = frames(timeline_.holdSeconds);
    const bool waits = !controller->_automaticallyTransitionIn;
    // Example with a part of 78 frames and a hold of 25: cover, hold and uncover starts its
    // uncover at frame 103 and ends at 181. If the uncover waits to be told, it is released at 128
    // and the end moves to 206.
    switch (timeline_.mode) {
        case StageMode::Uncover:
            finishFrame_ = waits ? hold : -1;
            endFrame_ = part + (waits ? hold : 0);
            break;
        case StageMode::Cover:
            endFrame_ = part;
            break;
        case StageMode::CoverHoldUncover:
            uncoverFrame_ = part + hold;
            finishFrame_ = waits ? uncoverFrame_ + hold : -1;
            endFrame_ = uncoverFrame_ + part + (waits ? hold : 0);
            break;
    }
    if (timeline_.mode != StageMode::Uncover) {
        coverAfterTheUncover(*controller, part);
    }
}

// The scene's load starts its uncover, as in the app; a cover is asked for
// once that has finished, and the stage's time counts from that request.
void StudioStage::coverAfterTheUncover(Transitioner& controller, std::int64_t uncoverFrames) {
    // An uncover that waits would never end by itself, so it is released at once.
    if (!controller._automaticallyTransitionIn) {
        controller.FinishTransition();
    }
    // The world is run directly, not through runFrame, so frame_ stays 0 and these frames don't
    // count as stage time. The bound keeps a transition that never finishes from looping forever.
    for (std::int64_t i = 0; !controller.CanTransition() && i <= 2 * uncoverFrames; ++i) {
        world_->runFrame(project_.fixedStep);
        noteNewGrid();
    }
    controller.TransitionOutWithoutChangingScene();
    noteNewGrid();
}

// A grid is set up a step before the Transitioner first feeds it progress,
// and none of its groups starts at progress 0, so right after the frame (or
// the call) that built it every group is still queued.
void StudioStage::noteNewGrid() {
    TransitionOrderBase* grid = currentGrid();
    if (grid == notedGrid_) {
        return;
    }
    notedGrid_ = grid;
    blockStarts_.clear();
    if (grid == nullptr) {
        return;
    }
    const auto& groups = grid->queuedGroups();
    // The divisor spreads the groups evenly from 0 to 1: five groups start at 0, 0.25, 0.5, 0.75
    // and 1. A lone group divides by 1 and gets 0.
    const float last = groups.size() > 1 ? static_cast<float>(groups.size() - 1) : 1.0f;
    float index = 0.0f;
    for (const TransitionBlockList& group : groups) {
        for (TransitionBlock* block : group) {
            blockStarts_.push_back({block, index / last});
        }
        index += 1.0f;
    }
}

TransitionOrderBase* StudioStage::currentGrid() const {
    if (controller_ == nullptr) {
        return nullptr;
    }
    SceneObject* grid = controller_->currentGrid();
    return grid != nullptr ? grid->getComponent<TransitionOrderBase>() : nullptr;
}

// A grid that differs from the noted one only empties the list here. Noting a new one is left to
// the frame or call that built it, when its groups are still queued.
const std::vector<BlockStart>& StudioStage::blockStarts() {
    // A grid that went with the end of its transition takes its blocks along.
    if (currentGrid() != notedGrid_) {
        notedGrid_ = nullptr;
        blockStarts_.clear();
    }
    return blockStarts_;
}

Transitioner* StudioStage::transitioner() {
    Transitioner* found = nullptr;
    world_->forEachObject([&found](SceneObject& object) {
        if (found == nullptr) {
            found = object.getComponent<Transitioner>();
        }
    });
    return found;
}

// The timeline acts before the world's step, so the request takes effect within that same frame.
// An unused action frame is -1, which frame_ never equals.
void StudioStage::runFrame() {
    if (frame_ == uncoverFrame_ || frame_ == finishFrame_) {
        if (Transitioner* controller = controller_) {
            if (frame_ == uncoverFrame_) {
                controller->TransitionInWithoutChangingScene();
            } else {
                controller->FinishTransition();
            }
        }
    }
    world_->runFrame(project_.fixedStep);
    noteNewGrid();
    ++frame_;
}

// The small addition keeps a moment that lies on a frame from falling to the one before. With a
// step of 1/60 s held as a float, 0.5 s gives about 29.999998, which would otherwise become 29
// instead of 30.
std::int64_t StudioStage::framesFor(double seconds) const {
    const double frames = std::floor(seconds / project_.fixedStep + 1e-4);
    return std::clamp(static_cast<std::int64_t>(std::max(frames, 0.0)), std::int64_t{0}, endFrame_);
}

void StudioStage::seek(double seconds) {
    seekFrame(framesFor(seconds));
}

// The world can't run backwards, so an earlier target starts again at frame 0. The cost of going
// back grows with the target frame.
void StudioStage::seekFrame(std::int64_t frame) {
    if (!world_) {
        return;
    }
    const std::int64_t target = std::clamp(frame, std::int64_t{0}, endFrame_);
    if (target < frame_) {
        restart();
    }
    while (frame_ < target) {
        runFrame();
    }
}

void StudioStage::step() {
    if (world_ && frame_ < endFrame_) {
        runFrame();
    }
}

double StudioStage::now() const {
    return static_cast<double>(frame_) * project_.fixedStep;
}

double StudioStage::duration() const {
    return static_cast<double>(endFrame_) * project_.fixedStep;
}

}  // namespace beatpad
