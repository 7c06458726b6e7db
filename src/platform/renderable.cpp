#include "platform/renderable.h"

#include <deque>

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

std::uint32_t layerNameNumber(std::string name) {
    std::deque<std::string>& names = layerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<std::uint32_t>(i);
        }
    }
    names.push_back(std::move(name));
    return static_cast<std::uint32_t>(names.size() - 1);
}

}  // namespace

const std::string& Renderable::sortingLayerName() const {
    return layerNames()[sortingLayerName_];
}

void Renderable::setSortingLayerName(std::string name) {
    sortingLayerName_ = layerNameNumber(std::move(name));
    World* w = World::currentOrNull();
    sortingLayer_ = w != nullptr ? std::max(0, w->sortingLayerIndex(sortingLayerName())) : 0;
}

void Renderable::onEnable() {
    sortingLayer_ = std::max(0, world().sortingLayerIndex(sortingLayerName()));
    world().addRenderable(*this);
}

void Renderable::onDisable() {
    world().removeRenderable(*this);
}

}  // namespace beatpad
