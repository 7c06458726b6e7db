#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace beatpad {

class World;

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
};

enum class LoadMode { Single };

// Reads the objects of a scene and creates them. prepare() checks the whole
// scene first, so a bad scene leaves the current one in place.
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    // False (after logging why) when the scene cannot be built.
    virtual bool prepare(const SceneInfo& scene) = 0;
    virtual void instantiate(World& world) = 0;
    // Does prepare()'s work for a scene that is about to be loaded, so that
    // the next prepare() of it takes the result and only the objects are left
    // to make. A source that has no costly reading to do ignores it.
    virtual void prepareAhead(const SceneInfo&) {}
};

// Scenes built by code, for tests and tools.
class CodeSceneSource : public SceneSource {
  public:
    using Builder = std::function<void(World&)>;
    void add(std::string name, Builder builder);
    bool prepare(const SceneInfo& scene) override;
    void instantiate(World& world) override;

  private:
    std::map<std::string, Builder, std::less<>> builders_;
    Builder prepared_;
};

// The build list and the scene loads. A load asked for during a frame takes
// effect at the end of that frame.
class SceneManager {
  public:
    using LoadedHandler = std::function<void(const SceneInfo&, LoadMode)>;

    explicit SceneManager(World& world) : world_(world) {}

    // A scene object keeps its scene's build index in 16 bits.
    static constexpr std::size_t kMaxScenes = 32768;
    // Throws std::length_error for more than kMaxScenes names.
    void setBuildList(std::vector<std::string> names);
    const std::vector<std::string>& buildList() const { return buildList_; }
    void setSource(SceneSource* source) { source_ = source; }

    // An unknown index or name logs an error and changes nothing.
    void load(int buildIndex);
    void load(std::string_view name);
    // Loads at once; for start-up and tests outside a frame.
    bool loadNow(int buildIndex);
    const SceneInfo& active() const { return active_; }
    bool loadPending() const { return pending_.has_value(); }

    // The scene a load will soon ask for, when that is known early (under a
    // transition's cover). With reading ahead on, the end of the next frame
    // without a pending load has the source prepare it ahead, so the load's
    // own frame is left only the making of the objects: on a slow phone,
    // reading and checking a room in that one frame stalls the animation. An
    // unknown scene is left to the load to report.
    void expect(int buildIndex);
    void expect(std::string_view name);
    void setReadsAhead(bool on) { readsAhead_ = on; }

    int subscribe(LoadedHandler handler);
    void unsubscribe(int token);

    // Performs the pending load, if any; the world calls it at the end of a frame.
    // True when a scene was loaded.
    bool performPendingLoad();

  private:
    std::optional<SceneInfo> resolve(int buildIndex) const;
    std::optional<SceneInfo> resolve(std::string_view name) const;
    void expectResolved(std::optional<SceneInfo> scene);
    void prepareExpected();
    bool perform(const SceneInfo& scene);
    void notifyLoaded();

    World& world_;
    std::vector<std::string> buildList_;
    SceneSource* source_ = nullptr;
    std::optional<SceneInfo> pending_;
    bool readsAhead_ = false;
    std::optional<SceneInfo> expected_;
    // Frames to let pass before the expected scene is prepared: the frame
    // that learns of it has its own work (the press that chose it).
    int framesBeforeExpected_ = 0;
    SceneInfo active_;
    int nextToken_ = 1;
    std::vector<std::pair<int, LoadedHandler>> handlers_;
};

}  // namespace beatpad
