/*
 * Moves objects that name their parent by path into that parent's list of children. Placement
 * indexes the scene's roots, then repeats passes over the pending objects until all are placed or
 * a pass places none, and finally looks every path up again. The hierarchy, the path index and the
 * depths change together in placeUnder(), so that each lookup sees the placements made before it.
 */
#include "platform/scene_data/parent_placement.h"

#include <string>

#include "platform/scene_data/object_paths.h"
#include "platform/scene_data/scene_origin.h"

namespace beatpad {
namespace {

class Placement {
  public:
    Placement(SceneDescription& scene, SceneReadContext& context, InterruptionPoll& poll)
        : scene_(scene),
          context_(context),
          poll_(poll),
          paths_(scene),
          roots_(paths_.addRoots(scene.sceneRoots)),
          depth_(scene.objects.size(), -1),
          placedUnder_(scene.objects.size(), -1) {
        for (int root : scene.sceneRoots) {
            setDepths(root, 0);
        }
    }

    // In passes over what is still pending, each placing whatever resolves by
    // then. An object's parent is in place by the pass after the parent's,
    // so the depth limit bounds the passes.
    void place(const std::vector<int>& pending) {
        // Say X wants "A/B" and B, listed after it, wants "A". The first pass leaves X and places
        // B, and the second places X. Had B come first, one pass would do, since a placement
        // counts at once for the objects after it.
        std::vector<int> left = pending;
        while (!left.empty()) {
            std::vector<int> unresolved;
            for (int index : left) {
                poll_.step();
                PathLookup lookup = lookUpParent(index);
                if (lookup.result == PathLookup::Result::Found) {
                    placeUnder(index, lookup.object);
                } else {
                    unresolved.push_back(index);
                }
            }
            // Without a placement the index is unchanged, so another pass would give the same
            // results. What is left is reported by the loop below, which goes through pending in
            // its given order.
            if (unresolved.size() == left.size()) {
                break;
            }
            left = std::move(unresolved);
        }
        // Checked again against the final hierarchy: an object placed later
        // may have made an earlier path ambiguous.
        for (int index : pending) {
            poll_.step();
            PathLookup lookup = lookUpParent(index);
            // An object that was never placed still has -1 here and its lookup fails again, so
            // this one test covers missing, ambiguous and newly ambiguous paths.
            if (lookup.result != PathLookup::Result::Found ||
                placedUnder_[static_cast<std::size_t>(index)] != lookup.object) {
                failAtParent(index, lookup);
            }
        }
    }

  private:
    PathLookup lookUpParent(int index) const {
        // Each pending object must have a parentPath, as it is dereferenced unchecked.
        return paths_.lookUp(*object(index).parentPath, {roots_});
    }

    void placeUnder(int index, int parent) {
        // Depths come first, so a placement that is too deep throws before the hierarchy or the
        // index changes. The parent's depth is known, because a lookup finds only objects reached
        // from the roots. Under a parent at depth 2 the object gets 3 and its own children 4.
        setDepths(index, depth_[static_cast<std::size_t>(parent)] + 1);
        object(parent).children.push_back(index);
        paths_.addChild(parent, index);
        placedUnder_[static_cast<std::size_t>(index)] = parent;
    }

    // Gives top and everything below it their depths, in the order the
    // hierarchy is walked, and fails at the first that lies too deep.
    void setDepths(int top, int depth) {
        std::vector<std::pair<int, int>> stack{{top, depth}};
        while (!stack.empty()) {
            auto [index, at] = stack.back();
            stack.pop_back();
            // A depth equal to the limit is still allowed.
            if (at > kMaximumChildDepth) {
                const ObjectDescription& deep = object(index);
                // The object that is too deep may lie well below the one being placed, so the
                // error is located by its own origin and pointer.
                throw errorInOrigin(scene_, deep.origin, deep.pointer,
                                    "placed deeper than " + std::to_string(kMaximumChildDepth) +
                                        " levels of children");
            }
            depth_[static_cast<std::size_t>(index)] = at;
            const auto& children = object(index).children;
            // Pushed in reverse so that the first child is popped first; this makes the object
            // reported the first one in walking order.
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                stack.emplace_back(*child, at + 1);
            }
        }
    }

    [[noreturn]] void failAtParent(int index, const PathLookup& lookup) {
        const ObjectDescription& placed = object(index);
        // Moves the context to the placed object and then to its "parent" key, so the failure
        // points at the path itself.
        SceneReadContext::At at(context_, placed.pointer);
        SceneReadContext::Step step(context_, "parent");
        if (lookup.result == PathLookup::Result::Ambiguous) {
            context_.fail("'" + *placed.parentPath +
                          "' is ambiguous: several objects have the path '" +
                          lookup.ambiguousPrefix + "'");
        }
        context_.fail("no object named '" + *placed.parentPath + "' in this scene");
    }

    ObjectDescription& object(int index) { return scene_.objects[static_cast<std::size_t>(index)]; }
    const ObjectDescription& object(int index) const {
        return scene_.objects[static_cast<std::size_t>(index)];
    }

    SceneDescription& scene_;
    SceneReadContext& context_;
    InterruptionPoll& poll_;
    // Must stay declared before roots_, whose initialiser calls addRoots() on it; members are
    // initialised in order of declaration.
    ObjectPathIndex paths_;
    ObjectPathIndex::RootSet roots_;
    std::vector<int> depth_;
    std::vector<int> placedUnder_;
};

}  // namespace

void placeUnderParents(SceneDescription& scene, const std::vector<int>& pending,
                       SceneReadContext& context, InterruptionPoll& poll) {
    // Skips indexing the whole scene when nothing is placed by name.
    if (!pending.empty()) {
        Placement(scene, context, poll).place(pending);
    }
}

}  // namespace beatpad
