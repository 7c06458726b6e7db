#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_data/project_settings.h"

namespace beatpad {

class AssetStore;
class ComponentRegistry;
class JsonSceneSource;
class TransitionBlock;
class TransitionOrderBase;
class Transitioner;
class World;

// A block of the grid on the stage and when its group starts: 0 for the first
// group of the order, 1 for the last.
struct BlockStart {
    TransitionBlock* block;
    float share;
};

// What the stage plays of a design.
enum class StageMode {
    // The scene starts as the app enters it: the Transitioner uncovers it.
    Uncover,
    // Once the scene's own uncover is over, the screen is covered, as before
    // a scene change.
    Cover,
    // That, held, then uncovered: a scene change without the scene load.
    CoverHoldUncover,
};

struct StageTimeline {
    StageMode mode = StageMode::CoverHoldUncover;
    // How long the covered screen stays, and how long an uncover that waits
    // to be told (automatic uncover off) waits.
    double holdSeconds = 0.5;
    std::uint64_t seed = 1;
};

// The studio's stage: a world of its own holding the backdrop scene with the
// design's Transitioner, run in fixed steps from the scene's start. Time on
// the stage is a count of frames of one fixed step each, so a moment is
// reached the same way whether played or scrubbed to: scrubbing back builds
// the world again and runs it forward.
class StudioStage {
  public:
    // prepareWorld runs on each new world before its scene loads (the back
    // end tells the world's screen the view's size there).
    StudioStage(ProjectSettings project, std::filesystem::path assetsRoot,
                const ComponentRegistry& registry, AssetStore& assets,
                std::function<void(World&)> prepareWorld);
    ~StudioStage();

    // Plays the scene from its start. The scene is read as the app reads a
    // scene file; when it is refused, the message (naming the JSON path of
    // the bad value) is returned and the stage keeps what it had.
    std::optional<std::string> show(const nlohmann::json& scene, StageTimeline timeline);

    // Runs to the frame at that many seconds from the start (clamped to the
    // timeline), building the world again when that lies behind. The start is
    // the scene's load for an uncover, the request of the cover otherwise.
    void seek(double seconds);
    void seekFrame(std::int64_t frame);
    // One more fixed step, unless at the end.
    void step();
    double now() const;
    double duration() const;
    double fixedStep() const { return project_.fixedStep; }
    // Frames run since the scene's start.
    std::int64_t frame() const { return frame_; }

    // Null before a scene was shown.
    World* world() { return world_.get(); }
    // The blocks of the grid the Transitioner has up, in the order its groups
    // were queued as it was set up; empty while it has none.
    const std::vector<BlockStart>& blockStarts();

  private:
    // Builds the world again from the scene text; `checked` is a source that
    // has just prepared that text, so it is not read a second time.
    void restart(std::unique_ptr<JsonSceneSource> checked = nullptr);
    void runFrame();
    // Notes the groups of a grid the last frame set up, before any starts.
    void noteNewGrid();
    TransitionOrderBase* currentGrid() const;
    void coverAfterTheUncover(Transitioner& controller, std::int64_t uncoverFrames);
    Transitioner* transitioner();
    std::int64_t framesFor(double seconds) const;

    ProjectSettings project_;
    std::filesystem::path assetsRoot_;
    const ComponentRegistry& registry_;
    AssetStore& assets_;
    std::function<void(World&)> prepareWorld_;
    std::string sceneText_;
    StageTimeline timeline_;
    std::unique_ptr<JsonSceneSource> source_;
    std::unique_ptr<World> world_;
    Transitioner* controller_ = nullptr;
    const TransitionOrderBase* notedGrid_ = nullptr;
    std::vector<BlockStart> blockStarts_;
    std::int64_t frame_ = 0;
    // Frames at which the timeline acts, and where it ends.
    std::int64_t uncoverFrame_ = -1;
    std::int64_t finishFrame_ = -1;
    std::int64_t endFrame_ = 0;
};

const char* stageModeName(StageMode mode);
std::optional<StageMode> stageModeNamed(std::string_view name);

}  // namespace beatpad
