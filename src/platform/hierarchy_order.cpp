/*
 * Numbers the objects of the world depth first, a parent before its children, so that two objects
 * can be ordered by rank. rebuild takes a snapshot; objects made or moved later are not reflected
 * until it runs again.
 */
#include "platform/hierarchy_order.h"

#include <algorithm>
#include <limits>

#include "platform/world.h"

namespace beatpad {

void HierarchyOrder::rebuild(World& world) {
    roots_.clear();
    std::uint32_t slots = 0;
    world.forEachObject([&](SceneObject& o) {
        slots = std::max(slots, o.id().index + 1);
        if (o.transform().parent() == nullptr) {
            roots_.push_back(&o.transform());
        }
    });
    // Generations grow with every object made, so they give creation order.
    std::sort(roots_.begin(), roots_.end(), [](const Transform* a, const Transform* b) {
        return a->object().id().generation < b->object().id().generation;
    });
    rankBySlot_.resize(slots);
    // Old ranks need no clearing, as rank reads one only where the generation matches.
    generationBySlot_.assign(slots, 0);

    std::uint32_t next = 0;
    // Pushed in reverse because the stack gives back the last first. Roots A (children B, C) and D
    // get A 0, B 1, C 2, D 3.
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
        stack_.push_back(*root);
    }
    while (!stack_.empty()) {
        const Transform* t = stack_.back();
        stack_.pop_back();
        SlotId id = t->object().id();
        rankBySlot_[id.index] = next++;
        generationBySlot_[id.index] = id.generation;
        const auto& children = t->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            stack_.push_back(*child);
        }
    }
}

std::uint32_t HierarchyOrder::rank(const SceneObject& object) const {
    SlotId id = object.id();
    // A slot reused since the rebuild has another generation, so its new object gets the highest
    // value, not the old one's rank.
    if (id.index < generationBySlot_.size() && generationBySlot_[id.index] == id.generation) {
        return rankBySlot_[id.index];
    }
    return std::numeric_limits<std::uint32_t>::max();
}

}  // namespace beatpad
