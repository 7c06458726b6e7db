#include "platform/renderable.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

#include "platform/world.h"

namespace beatpad {
namespace {

// Every sorting layer name any renderable was given, "Default" first. A deque,
// so the names never move as more are added. Never destroyed: renderables may
// be read during static destruction.
std::deque<std::string>& layerNames() {
    static auto* names = new std::deque<std::string>{"Default"};
    return *names;
}

std::uint16_t layerNameNumber(std::string name) {
    std::deque<std::string>& names = layerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<std::uint16_t>(i);
        }
    }
    if (names.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("too many sorting layer names");
    }
    names.push_back(std::move(name));
    return static_cast<std::uint16_t>(names.size() - 1);
}

// A layer the world does not know draws with the first.
std::uint16_t layerIndex(const World& world, const std::string& name) {
    return static_cast<std::uint16_t>(std::max(0, world.sortingLayerIndex(name)));
}

}  // namespace

const std::string& Renderable::sortingLayerName() const {
    return layerNames()[sortingLayerName_];
}

void Renderable::setSortingLayerName(std::string name) {
    sortingLayerName_ = layerNameNumber(std::move(name));
    World* w = World::currentOrNull();
    sortingLayer_ = w != nullptr ? layerIndex(*w, sortingLayerName()) : 0;
}

void Renderable::onEnable() {
    sortingLayer_ = layerIndex(world(), sortingLayerName());
    world().addRenderable(*this);
}

void Renderable::onDisable() {
    world().removeRenderable(*this);
}

}  // namespace beatpad
