#include "platform/renderable.h"

#include "platform/world.h"

namespace beatpad {

void Renderable::setSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    World* w = World::currentOrNull();
    sortingLayer_ = w != nullptr ? std::max(0, w->sortingLayerIndex(sortingLayerName_)) : 0;
}

void Renderable::onEnable() {
    sortingLayer_ = std::max(0, world().sortingLayerIndex(sortingLayerName_));
    world().addRenderable(*this);
}

void Renderable::onDisable() {
    world().removeRenderable(*this);
}

}  // namespace beatpad
