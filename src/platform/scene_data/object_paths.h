#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene_data/scene_description.h"

namespace beatpad {

struct PathLookup {
    enum class Result { Found, Missing, Ambiguous };
    Result result = Result::Missing;
    int object = -1;
    std::string ambiguousPrefix;  // the part of the path that names several objects
};

// Follows name paths ("Parent/Child") through a scene description by a hash
// of (parent, name), so that a lookup costs one probe per name of the path
// however many siblings there are. Names may repeat; a path through a
// repeated name is ambiguous.
//
// A path starts among one or more sets of top-level objects. The index knows
// the objects below those as they were when the set was added, plus what
// addChild() tells it; indexed names must not change meanwhile.
class ObjectPathIndex {
  public:
    using RootSet = int;

    explicit ObjectPathIndex(const SceneDescription& scene) : scene_(scene) {}

    // Indexes roots and everything below them as a set that paths may start in.
    RootSet addRoots(const std::vector<int>& roots);
    // Notes that child, with everything below it, has been appended to the
    // children of parent.
    void addChild(int parent, int child);

    PathLookup lookUp(std::string_view path, std::initializer_list<RootSet> starts) const;

  private:
    struct Key {
        int parent;  // an object, or a root set (negative)
        std::string_view name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        int object = -1;
        int count = 0;
    };

    void insert(int parent, int child);
    void insertBelow(int object);

    const SceneDescription& scene_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    int rootSets_ = 0;
};

}  // namespace beatpad
