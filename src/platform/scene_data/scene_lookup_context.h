#pragma once

#include <filesystem>

#include "platform/scene_data/object_paths.h"
#include "platform/scene_data/scene_description.h"
#include "platform/scene_data/scene_read_context.h"

namespace beatpad {

// Resolves the name paths of a scene file's references. A scene object's
// reference names an object of the scene or a template of the file (a path
// that could mean either is ambiguous); a template's names only templates,
// since templates outlive the scene.
class SceneLookupContext : public SceneReadContext {
  public:
    SceneLookupContext(AssetStore& assets, AssetPathCheck& assetPaths,
                       const SceneDescription& scene);

    // Whose fields are read next: a template's or a scene object's.
    void setReadingTemplate(bool readingTemplate) { readingTemplate_ = readingTemplate; }

    ObjectRef object(std::string_view path) override;
    const Component* component(std::string_view path, bool (*matches)(const Component&),
                               std::string_view typeName) override;
    std::size_t objectsInTree(std::string_view path) override;

  protected:
    virtual ObjectRef objectAt(int index) = 0;
    // The components of the object at index, in their order on the object.
    virtual std::vector<const Component*> componentsAt(int index) = 0;

  private:
    int find(std::string_view path);

    const SceneDescription& scene_;
    ObjectPathIndex paths_;
    ObjectPathIndex::RootSet sceneRoots_;
    ObjectPathIndex::RootSet templates_;
    bool readingTemplate_ = false;
};

}  // namespace beatpad
