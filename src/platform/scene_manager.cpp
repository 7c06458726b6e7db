/*
 * Resolves scene requests against the build list and carries them out through a SceneSource.
 * load() only records a request in pending_; performPendingLoad() takes it up later, while
 * loadNow() goes straight to perform(). Both end in the same sequence: prepare the new scene,
 * clear the world, make the objects, then notify the subscribers. When nothing is pending,
 * performPendingLoad() may instead let the source prepare an expected scene ahead.
 */
#include "platform/scene_manager.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/world.h"

namespace beatpad {

void CodeSceneSource::add(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool CodeSceneSource::prepare(const SceneInfo& scene) {
    auto it = builders_.find(scene.name);
    if (it == builders_.end()) {
        log::error("no scene named '" + scene.name + "' can be built");
        return false;
    }
    // A copy of the builder, so instantiate() does not depend on the map. A failed prepare()
    // leaves the earlier copy in place.
    prepared_ = it->second;
    return true;
}

void CodeSceneSource::instantiate(World& world) {
    if (prepared_) {
        prepared_(world);
    }
}

void SceneManager::setBuildList(std::vector<std::string> names) {
    // Ties the limit to the 16-bit build index: 32768 scenes have indices 0 to 32767, the largest
    // value an int16_t holds.
    static_assert(kMaxScenes == std::size_t{std::numeric_limits<std::int16_t>::max()} + 1);
    if (names.size() > kMaxScenes) {
        throw std::length_error("a build list holds at most " + std::to_string(kMaxScenes) +
                                " scenes, not " + std::to_string(names.size()));
    }
    buildList_ = std::move(names);
}

std::optional<SceneInfo> SceneManager::resolve(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        return std::nullopt;
    }
    return SceneInfo{buildIndex, buildList_[static_cast<std::size_t>(buildIndex)]};
}

void SceneManager::load(int buildIndex) {
    std::optional<SceneInfo> scene = resolve(buildIndex);
    if (!scene) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return;
    }
    // Replaces a request that is still pending, so the last valid load() before the end of the
    // frame wins.
    pending_ = std::move(scene);
}

// With a name listed twice, the first entry's index is returned.
std::optional<SceneInfo> SceneManager::resolve(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name) {
            return SceneInfo{static_cast<int>(i), buildList_[i]};
        }
    }
    return std::nullopt;
}

void SceneManager::load(std::string_view name) {
    if (std::optional<SceneInfo> scene = resolve(name)) {
        pending_ = std::move(scene);
        return;
    }
    log::error("Scene '" + std::string(name) +
               "' couldn't be loaded because it is not in the build list");
}

void SceneManager::expect(int buildIndex) {
    expectResolved(resolve(buildIndex));
}

void SceneManager::expect(std::string_view name) {
    expectResolved(resolve(name));
}

void SceneManager::expectResolved(std::optional<SceneInfo> scene) {
    if (!readsAhead_ || !scene) {
        return;
    }
    expected_ = std::move(scene);
    // The next performPendingLoad() without a pending load counts this down to 0, and the one
    // after it prepares the scene. A newer expectation starts the count again.
    framesBeforeExpected_ = 1;
}

void SceneManager::prepareExpected() {
    if (!expected_ || source_ == nullptr) {
        return;
    }
    if (framesBeforeExpected_ > 0) {
        --framesBeforeExpected_;
        return;
    }
    // Taken out before the call, so each expectation is prepared once.
    SceneInfo scene = std::move(*expected_);
    expected_.reset();
    source_->prepareAhead(scene);
}

bool SceneManager::loadNow(int buildIndex) {
    std::optional<SceneInfo> scene = resolve(buildIndex);
    if (!scene) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return false;
    }
    return perform(*scene);
}

bool SceneManager::performPendingLoad() {
    if (!pending_) {
        prepareExpected();
        return false;
    }
    SceneInfo scene = std::move(*pending_);
    // Cleared before perform(), so a load() made while the new scene is built or announced stays
    // pending for the next call instead of being wiped.
    pending_.reset();
    return perform(scene);
}

bool SceneManager::perform(const SceneInfo& scene) {
    // A load attempt drops the expectation even if it fails, so no scene is prepared ahead for a
    // request that has passed.
    expected_.reset();
    // prepare() must come before destroyAll(): when it returns false, the current objects and
    // active_ are untouched.
    if (source_ == nullptr || !source_->prepare(scene)) {
        if (source_ == nullptr) {
            log::error("no scene source to load '" + scene.name + "' from");
        }
        return false;
    }
    world_.destroyAll(true);
    // Set before the objects are made, so code that runs during instantiate() sees the new scene
    // as active.
    active_ = scene;
    world_.beginDeferredActivation();
    source_->instantiate(world_);
    world_.endDeferredActivation();
    if (world_.trace().enabled()) {
        world_.trace().emit("scene-loaded", std::to_string(scene.buildIndex) + " " + scene.name);
    }
    notifyLoaded();
    return true;
}

int SceneManager::subscribe(LoadedHandler handler) {
    int token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void SceneManager::unsubscribe(int token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if (it->first == token) {
            handlers_.erase(it);
            return;
        }
    }
}

void SceneManager::notifyLoaded() {
    // A copy: handlers may subscribe or unsubscribe while being notified.
    auto handlers = handlers_;
    // As the loop runs over the copy, a handler unsubscribed by an earlier one is still called
    // this time, and a newly added one waits for the next load.
    for (auto& [token, handler] : handlers) {
        // Caught per handler, so one that throws a standard exception does not keep the rest from
        // hearing of the load.
        try {
            handler(active_, LoadMode::Single);
        } catch (const std::exception& e) {
            log::error(e.what());
        }
    }
}

}  // namespace beatpad
