/*
 * Turns the name paths in reference fields into objects, components and tree sizes while a scene's
 * fields are read. Each lookup goes through find, which gives an index into the description's
 * objects or fails with a message; a derived class turns that index into the object or its
 * components. The roots searched depend on setReadingTemplate, so it must be called before the
 * fields it concerns are read.
 */
#include "platform/scene_data/scene_lookup_context.h"

#include <vector>

namespace beatpad {

// paths_ has to exist before the two root sets, which are made from it; members are initialized in
// the order the header declares them.
SceneLookupContext::SceneLookupContext(AssetStore& assets, AssetPathCheck& assetPaths,
                                       const SceneDescription& scene)
    : SceneReadContext(assets, assetPaths),
      scene_(scene),
      paths_(scene),
      sceneRoots_(paths_.addRoots(scene.sceneRoots)),
      templates_(paths_.addRoots(scene.templates)) {}

int SceneLookupContext::find(std::string_view path) {
    PathLookup lookup = readingTemplate_ ? paths_.lookUp(path, {templates_})
                                         : paths_.lookUp(path, {sceneRoots_, templates_});
    switch (lookup.result) {
        case PathLookup::Result::Found:
            return lookup.object;
        case PathLookup::Result::Ambiguous:
            fail("'" + std::string(path) + "' is ambiguous: several objects have the path '" +
                 lookup.ambiguousPrefix + "'");
        case PathLookup::Result::Missing:
            break;
    }
    // Looks again only to pick the clearer message: the path exists in the scene, but a template
    // may not use it.
    if (readingTemplate_ &&
        paths_.lookUp(path, {sceneRoots_}).result != PathLookup::Result::Missing) {
        fail("a template refers only to templates, and '" + std::string(path) +
             "' is in the scene");
    }
    fail(std::string(readingTemplate_ ? "no template named '" : "no object named '") +
         std::string(path) + (readingTemplate_ ? "' in this file" : "' in this scene"));
}

ObjectRef SceneLookupContext::object(std::string_view path) {
    return objectAt(find(path));
}

std::size_t SceneLookupContext::objectsInTree(std::string_view path) {
    std::size_t count = 0;
    // The named object counts too: with two childless children the result is 3.
    std::vector<int> open{find(path)};
    while (!open.empty()) {
        const ObjectDescription& next = scene_.objects[static_cast<std::size_t>(open.back())];
        open.pop_back();
        ++count;
        open.insert(open.end(), next.children.begin(), next.children.end());
    }
    return count;
}

const Component* SceneLookupContext::component(std::string_view path,
                                               bool (*matches)(const Component&),
                                               std::string_view typeName) {
    // The first match in the object's own order wins.
    for (const Component* candidate : componentsAt(find(path))) {
        if (matches(*candidate)) {
            return candidate;
        }
    }
    fail("object '" + std::string(path) + "' has no " + std::string(typeName));
}

}  // namespace beatpad
