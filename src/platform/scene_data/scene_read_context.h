#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_store.h"
#include "platform/object_ref.h"
#include "platform/scene_data/asset_path.h"

namespace beatpad {

class Component;
class ComponentRegistry;

// What field codecs read against: the assets, the objects that references
// name, and the JSON pointer of the value being read, for error messages.
// This base knows no objects; scene loading overrides the lookups.
class SceneReadContext {
  public:
    // With a non-empty assets root, asset paths are also checked on disk, so
    // a symbolic link cannot lead out of it.
    explicit SceneReadContext(AssetStore& assets, std::filesystem::path assetsRoot = {});
    // Checks asset paths through the check of the load it is part of, which
    // outlives it.
    SceneReadContext(AssetStore& assets, AssetPathCheck& assetPaths);
    virtual ~SceneReadContext() = default;
    SceneReadContext(const SceneReadContext&) = delete;
    SceneReadContext& operator=(const SceneReadContext&) = delete;

    const std::string& pointer() const { return pointer_; }
    // Throws SceneDataError for the value being read.
    [[noreturn]] void fail(std::string message) const;

    // Descends into a member or an element for the lifetime of the step.
    class Step {
      public:
        Step(SceneReadContext& context, std::string_view key);
        Step(SceneReadContext& context, std::size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        SceneReadContext& context_;
        std::size_t restoredLength_;
    };

    // Reads at an absolute pointer for the lifetime of the object.
    class At {
      public:
        At(SceneReadContext& context, std::string pointer);
        ~At();
        At(const At&) = delete;
        At& operator=(const At&) = delete;

      private:
        SceneReadContext& context_;
        std::string restored_;
    };

    // The names besides objects and assets that scene data may use: the
    // registered component types with their handlers, and the project's
    // sorting layers. Until a context is given them, it checks no such name.
    void setProjectNames(const ComponentRegistry& registry, std::vector<std::string> sortingLayers);
    const ComponentRegistry* registry() const { return registry_; }
    // Fails for a sorting layer that the project does not list.
    void checkSortingLayer(std::string_view name) const;

    // The asset a string value names, relative to the assets folder.
    SpriteRef sprite(const nlohmann::json& value);
    AudioClipRef clip(const nlohmann::json& value);

    // The object a name path ("Parent/Child") names; fails when there is none.
    virtual ObjectRef object(std::string_view path);
    // The first component of the object at path for which matches holds;
    // fails when the object has none. typeName is for the message.
    virtual const Component* component(std::string_view path, bool (*matches)(const Component&),
                                       std::string_view typeName);
    // How many objects the tree of the object at path holds, itself
    // included, as the scene data describes it (before any object is made);
    // fails when there is none.
    virtual std::size_t objectsInTree(std::string_view path);

  private:
    std::string checkedAssetPath(const nlohmann::json& value);
    [[noreturn]] void failToLoad(const std::string& path) const;

    AssetStore& assets_;
    AssetPathCheck ownAssetPaths_;
    AssetPathCheck& assetPaths_;
    std::string pointer_;
    const ComponentRegistry* registry_ = nullptr;
    std::vector<std::string> sortingLayers_;
};

// Appends a reference token to a JSON pointer, escaping '~' and '/'.
void appendPointerToken(std::string& pointer, std::string_view token);

}  // namespace beatpad
