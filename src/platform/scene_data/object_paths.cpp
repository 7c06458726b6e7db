/*
 * Hashes each object under its parent and name, then walks a path one name at a time. addRoots()
 * and addChild() fill the one table, with root sets keyed by negative numbers and objects by their
 * index, so both kinds of parent share it. lookUp() uses the starting sets for the first name
 * only, then goes on from the object each name matched.
 */
#include "platform/scene_data/object_paths.h"

#include <functional>

namespace beatpad {

std::size_t ObjectPathIndex::KeyHash::operator()(const Key& key) const {
    return std::hash<std::string_view>{}(key.name) ^
           (std::hash<int>{}(key.parent) * 0x9e3779b97f4a7c15u);
}

ObjectPathIndex::RootSet ObjectPathIndex::addRoots(const std::vector<int>& roots) {
    // The first set is -1 and the next -2; object indices start at 0, so the two never meet.
    RootSet set = -++rootSets_;
    for (int root : roots) {
        insert(set, root);
        insertBelow(root);
    }
    return set;
}

void ObjectPathIndex::addChild(int parent, int child) {
    insert(parent, child);
    insertBelow(child);
}

void ObjectPathIndex::insert(int parent, int child) {
    // The key views the name inside the scene, so the entry holds only while that string stays in
    // place.
    Entry& entry = entries_[{parent, scene_.objects[static_cast<std::size_t>(child)].name}];
    // The first object of a name is kept and later ones are only counted, which is enough to tell
    // a unique name from a repeated one.
    if (entry.count++ == 0) {
        entry.object = child;
    }
}

// Iterative, so that a deep hierarchy costs no stack.
void ObjectPathIndex::insertBelow(int object) {
    std::vector<int> stack{object};
    while (!stack.empty()) {
        int parent = stack.back();
        stack.pop_back();
        for (int child : scene_.objects[static_cast<std::size_t>(parent)].children) {
            insert(parent, child);
            stack.push_back(child);
        }
    }
}

PathLookup ObjectPathIndex::lookUp(std::string_view path,
                                   std::initializer_list<RootSet> starts) const {
    PathLookup lookup;
    std::size_t start = 0;
    int parent = 0;
    bool atRoots = true;
    while (true) {
        std::size_t end = path.find('/', start);
        std::string_view name =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        Entry match;
        auto count = [&](int under) {
            auto it = entries_.find({under, name});
            if (it != entries_.end()) {
                // Counts add up over the starting sets: a name found once in each of two sets
                // gives 2 and so is ambiguous.
                match.object = match.count == 0 ? it->second.object : match.object;
                match.count += it->second.count;
            }
        };
        if (atRoots) {
            for (RootSet set : starts) {
                count(set);
            }
        } else {
            count(parent);
        }
        if (match.count == 0) {
            return lookup;
        }
        if (match.count > 1) {
            lookup.result = PathLookup::Result::Ambiguous;
            // With two objects at A/B, the path A/B/C reports "A/B"; at the last name end is npos
            // and the whole path is taken.
            lookup.ambiguousPrefix = std::string(path.substr(0, end));
            return lookup;
        }
        if (end == std::string_view::npos) {
            lookup.result = PathLookup::Result::Found;
            lookup.object = match.object;
            return lookup;
        }
        parent = match.object;
        atRoots = false;
        start = end + 1;
    }
}

}  // namespace beatpad
