#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/asset_store.h"
#include "platform/object_ref.h"
#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_manager.h"

namespace beatpad {

class AssetPathCheck;
struct SceneDescription;

// Builds scenes from the JSON files of the build list (docs/scene-format.md).
// prepare() reads and checks a whole file, so a bad one is refused, with an
// error naming the file and the JSON pointer of the bad value, before the
// current scene is touched.
//
// Templates are made once per file and template name, as inactive children of
// one object, "(templates)", that is kept across scene loads; so references to
// them stay valid while other scenes come and go.
class JsonSceneSource : public SceneSource {
  public:
    JsonSceneSource(const ProjectSettings& settings, std::filesystem::path assetsRoot,
                    const ComponentRegistry& registry, AssetStore& assets);
    // The settings are held by reference: a temporary would be gone at once.
    JsonSceneSource(ProjectSettings&& settings, std::filesystem::path assetsRoot,
                    const ComponentRegistry& registry, AssetStore& assets) = delete;
    ~JsonSceneSource() override;

    bool prepare(const SceneInfo& scene) override;
    // Reads and checks the file now. What it would log is held and logged by
    // the prepare() of the same scene that takes the result, so a bad file is
    // refused as it would be without reading ahead; the prepare() of another
    // scene drops it, and one made while the program is quitting reads again.
    void prepareAhead(const SceneInfo& scene) override;
    // The scene manager calls this inside deferred activation, so handlers
    // run only once every field is set.
    void instantiate(World& world) override;

    // prepare() for text already read; file names it in messages and in the
    // cache of templates. The files its instances name are read from the
    // assets folder.
    bool prepareText(std::string_view file, std::string_view text);

    // Asked now and then while a file is read and checked; when it says yes,
    // prepare() gives up and returns false, so that a long load does not
    // keep the program from quitting.
    void setInterruption(std::function<bool()> quitRequested) {
        quitRequested_ = std::move(quitRequested);
    }

  private:
    struct Prepared;
    struct Build;
    struct Ahead;

    bool prepareNow(const SceneInfo& scene);
    SceneObject& templateRoot(World& world);
    void create(Build& build, int index, Transform* parent);
    void adoptExisting(Build& build, int index, SceneObject& object);
    void readFields(Build& build);
    std::string readInstancedFile(const std::string& file, AssetPathCheck& paths) const;

    const ProjectSettings& settings_;
    std::filesystem::path assetsRoot_;
    const ComponentRegistry& registry_;
    AssetStore& assets_;
    std::function<bool()> quitRequested_;
    std::unique_ptr<Prepared> prepared_;
    std::unique_ptr<Ahead> ahead_;
    ObjectRef templateRoot_;
    std::map<std::pair<std::string, std::string>, ObjectRef, std::less<>> templates_;
};

}  // namespace beatpad
