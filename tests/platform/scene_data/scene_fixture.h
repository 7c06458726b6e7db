/*
 * Gives scene tests a complete small setup: a temporary folder for scene files, a registry with
 * the platform's components and a probe, fake assets, a captured log and a world. A test adds
 * scenes, loads one by name, then inspects the world or the log. The world and its scene source
 * are created by the first load, so sorting layers and other world settings must be set before it,
 * and the world must not be used earlier.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene_data/json_scene_source.h"
#include "platform/scene_data/register_platform.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "support/captured_log.h"
#include "support/fake_asset_store.h"
#include "support/temporary_directory.h"

namespace beatpad::testing {

// A component with a field of every reference kind.
class Probe : public Component {
  public:
    ObjectRef target;
    std::vector<ObjectRef> targets;
    ComponentRef<Camera> camera;
    ComponentRef<Renderable> renderer;
    AudioClipRef clip;
    std::int32_t count = 0;

    int creations = 0;
    // Starts at -1, which differs from the default count of 0, so a test can tell that onCreate
    // has not run. Afterwards it shows whether count had already been read from the scene by then.
    std::int32_t countWhenCreated = -1;
    void onCreate() override {
        ++creations;
        countWhenCreated = count;
    }
};

inline void registerProbe(ComponentRegistry& registry) {
    registry.add<Probe>("Probe")
        .field("target", &Probe::target)
        .field("targets", &Probe::targets)
        .field("camera", &Probe::camera)
        .field("renderer", &Probe::renderer)
        .field("clip", &Probe::clip)
        .field("count", &Probe::count);
}

// A temporary assets folder with scene files written by the test, a world
// whose build list is those files and a log that keeps the errors.
class SceneFixture : public ::testing::Test {
  protected:
    SceneFixture()
        : root_(folder_.path()),
          assets_({"sprites/pad.png", "sprites/block.png"}, {"audio/kick.wav"}) {
        std::filesystem::create_directories(root_ / "scenes");
        registerPlatformComponents(registry_);
        registerProbe(registry_);
        settings_.sortingLayers = {"Default", "Pads", "Top"};
    }

    // The file is written at once, but the world learns of the scene only at the next load.
    void addScene(const std::string& name, const std::string& text) {
        std::string file = "scenes/" + name + ".json";
        std::ofstream(root_ / file, std::ios::binary) << text;
        settings_.buildList.push_back({name, file});
    }

    // Loads the scene at once, as at start-up; the world is made on first use.
    bool load(const std::string& name) {
        if (!world_) {
            world_ = std::make_unique<World>(settings_.worldSettings());
            source_ = std::make_unique<JsonSceneSource>(settings_, root_, registry_, assets_);
            source_->setInterruption(interruption_);
            world_->scenes().setSource(source_.get());
        }
        // Passed on at each load, so scenes added after the world was made can be found too.
        world_->scenes().setBuildList(settings_.worldSettings().buildList);
        const auto& list = world_->scenes().buildList();
        // A name that is not in the list gives the list's size, one past the last valid index, and
        // that is what loadNow receives.
        auto index = std::find(list.begin(), list.end(), name) - list.begin();
        return world_->scenes().loadNow(static_cast<int>(index));
    }

    // Dereferences a pointer that is null until the first load.
    World& world() { return *world_; }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            world_->runFrame(1.0 / 60.0);
        }
    }

    // What the scene source asks whether to give up a load; before the first.
    void interruptWith(std::function<bool()> interruption) {
        // Kept for a source that is still to be made; one that already exists gets it directly.
        interruption_ = std::move(interruption);
        if (source_) {
            source_->setInterruption(interruption_);
        }
    }

    // The object at a name path among the world's top-level objects.
    SceneObject* find(const std::string& path) {
        SceneObject* found = nullptr;
        world_->forEachObject([&](SceneObject& o) {
            // The walk is not cut short, so later objects are skipped once there is a result.
            // Destroyed top-level objects are not considered.
            if (found == nullptr && o.transform().parent() == nullptr && !o.isDestroyed()) {
                found = descend(o, path);
            }
        });
        return found;
    }

    // Declaration order matters: root_ is initialised from folder_. The members here are also
    // destroyed after world_ and source_, which are built from them.
    TemporaryDirectory folder_;
    std::filesystem::path root_;
    FakeAssetStore assets_;
    ComponentRegistry registry_;
    ProjectSettings settings_;
    CapturedLog log_;

    std::vector<std::string> errors() const { return log_.texts(LogLevel::Error); }

  private:
    static SceneObject* descend(SceneObject& o, const std::string& path) {
        if (path == o.name()) {
            return &o;
        }
        if (path.size() <= o.name().size() || path[o.name().size()] != '/') {
            return nullptr;
        }
        std::string rest = path.substr(o.name().size() + 1);
        // Children are tried in order, and one that does not lead to the rest of the path does not
        // end the search, so a sibling of the same name can still match.
        for (Transform* child : o.transform().children()) {
            if (SceneObject* found = descend(child->object(), rest)) {
                return found;
            }
        }
        return nullptr;
    }

    std::unique_ptr<World> world_;
    std::unique_ptr<JsonSceneSource> source_;
    std::function<bool()> interruption_;
};

}  // namespace beatpad::testing
