#pragma once

#include <cstdint>
#include <vector>

namespace beatpad {

class SceneObject;
class Transform;
class World;

// The place of every scene object in a depth-first walk of the scene graph:
// roots in creation order, children in their parent's order.
class HierarchyOrder {
  public:
    void rebuild(World& world);
    // Objects created after the last rebuild come after all others.
    std::uint32_t rank(const SceneObject& object) const;

  private:
    std::vector<std::uint32_t> rankBySlot_;
    std::vector<std::uint32_t> generationBySlot_;
    std::vector<const Transform*> roots_;
    std::vector<const Transform*> stack_;
};

}  // namespace beatpad
