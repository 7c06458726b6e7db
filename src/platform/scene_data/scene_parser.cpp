#include "platform/scene_data/scene_parser.h"

#include <algorithm>

#include "platform/scene_data/json_object_reader.h"
#include "platform/scene_data/object_paths.h"

namespace beatpad {
namespace {

using Step = SceneReadContext::Step;

class Parser {
  public:
    Parser(SceneDescription& scene, const ComponentRegistry& registry, SceneReadContext& context)
        : scene_(scene), registry_(registry), context_(context) {}

    void parse() {
        const nlohmann::json& document = scene_.document;
        expectObject(document, context_, {"objects", "templates"});
        parseList(document, "objects", false, scene_.sceneRoots);
        parseList(document, "templates", true, scene_.templates);
        placeUnderParents();
        checkDepth();
    }

  private:
    void parseList(const nlohmann::json& document, std::string_view key, bool isTemplate,
                   std::vector<int>& roots) {
        auto it = document.find(key);
        if (it == document.end()) {
            return;
        }
        Step step(context_, key);
        if (!it->is_array()) {
            context_.fail("expected an array");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step element(context_, i);
            int index = parseObject((*it)[i], isTemplate, 0);
            if (scene_.objects[static_cast<std::size_t>(index)].parentPath) {
                pendingParents_.push_back(index);
            } else {
                roots.push_back(index);
            }
        }
    }

    int parseObject(const nlohmann::json& value, bool isTemplate, int depth) {
        if (depth > kMaximumChildDepth) {
            context_.fail("nested deeper than " + std::to_string(kMaximumChildDepth) +
                          " levels of children");
        }
        expectObject(value, context_,
                     {"name", "active", "position", "rotation", "scale", "parent", "components",
                      "children"});
        ObjectDescription object;
        object.isTemplate = isTemplate;
        object.pointer = context_.pointer();
        readRequiredMember(value, "name", object.name, context_);
        checkName(object.name);
        readMember(value, "active", object.active, context_);
        readMember(value, "position", object.position, context_);
        readMember(value, "rotation", object.rotation, context_);
        readMember(value, "scale", object.scale, context_);
        std::string parent;
        if (readMember(value, "parent", parent, context_)) {
            Step step(context_, "parent");
            if (isTemplate || depth > 0) {
                context_.fail(isTemplate ? "a template has no parent"
                                         : "a child takes its parent from where it is nested");
            }
            object.parentPath = std::move(parent);
        }
        parseComponents(value, object);

        int index = static_cast<int>(scene_.objects.size());
        scene_.objects.push_back(std::move(object));
        auto children = value.find("children");
        if (children != value.end()) {
            Step step(context_, "children");
            if (!children->is_array()) {
                context_.fail("expected an array");
            }
            for (std::size_t i = 0; i < children->size(); ++i) {
                Step element(context_, i);
                int child = parseObject((*children)[i], isTemplate, depth + 1);
                scene_.objects[static_cast<std::size_t>(index)].children.push_back(child);
            }
        }
        return index;
    }

    void checkName(const std::string& name) {
        Step step(context_, "name");
        if (name.empty()) {
            context_.fail("an object needs a name");
        }
        if (name.find('/') != std::string::npos) {
            context_.fail("an object name may not contain '/', which separates path names");
        }
    }

    void parseComponents(const nlohmann::json& value, ObjectDescription& object) {
        auto it = value.find("components");
        if (it == value.end()) {
            return;
        }
        Step step(context_, "components");
        if (!it->is_array()) {
            context_.fail("expected an array");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step element(context_, i);
            object.components.push_back(parseComponent((*it)[i]));
        }
    }

    ComponentDescription parseComponent(const nlohmann::json& value) {
        expectObject(value, context_, {"type", "enabled", "fields"});
        ComponentDescription component;
        std::string typeName;
        readRequiredMember(value, "type", typeName, context_);
        component.type = registry_.find(typeName);
        if (component.type == nullptr) {
            Step step(context_, "type");
            context_.fail("unknown component type '" + typeName + "'");
        }
        readMember(value, "enabled", component.enabled, context_);
        auto fields = value.find("fields");
        if (fields == value.end()) {
            return component;
        }
        Step step(context_, "fields");
        if (!fields->is_object()) {
            context_.fail("expected an object");
        }
        for (const auto& [name, fieldValue] : fields->items()) {
            Step field(context_, name);
            const FieldBinding* binding = component.type->field(name);
            if (binding == nullptr) {
                context_.fail("unknown field '" + name + "' of component type '" + typeName + "'");
            }
            component.fields.push_back({binding, &fieldValue, context_.pointer()});
        }
        return component;
    }

    // Objects that name a parent are placed once their parent is in place, so
    // a parent may itself be placed by name; what never resolves is missing.
    void placeUnderParents() {
        std::vector<int> pending = pendingParents_;
        while (!pending.empty()) {
            std::vector<int> unresolved;
            for (int index : pending) {
                PathLookup lookup = lookUpParent(index);
                if (lookup.result == PathLookup::Result::Found) {
                    scene_.objects[static_cast<std::size_t>(lookup.object)].children.push_back(
                        index);
                } else {
                    unresolved.push_back(index);
                }
            }
            if (unresolved.size() == pending.size()) {
                break;
            }
            pending = std::move(unresolved);
        }
        // Checked again against the final hierarchy: an object placed later
        // may have made an earlier path ambiguous.
        for (int index : pendingParents_) {
            PathLookup lookup = lookUpParent(index);
            bool placed =
                lookup.result == PathLookup::Result::Found && isChildOf(index, lookup.object);
            if (!placed) {
                failAtParent(index, lookup);
            }
        }
    }

    PathLookup lookUpParent(int index) const {
        return lookUpPath(scene_, scene_.sceneRoots,
                          *scene_.objects[static_cast<std::size_t>(index)].parentPath);
    }

    bool isChildOf(int child, int parent) const {
        const auto& children = scene_.objects[static_cast<std::size_t>(parent)].children;
        return std::find(children.begin(), children.end(), child) != children.end();
    }

    [[noreturn]] void failAtParent(int index, const PathLookup& lookup) {
        const ObjectDescription& object = scene_.objects[static_cast<std::size_t>(index)];
        SceneReadContext::At at(context_, object.pointer);
        Step step(context_, "parent");
        if (lookup.result == PathLookup::Result::Ambiguous) {
            context_.fail("'" + *object.parentPath +
                          "' is ambiguous: several objects have the path '" +
                          lookup.ambiguousPrefix + "'");
        }
        context_.fail("no object named '" + *object.parentPath + "' in this scene");
    }

    void checkDepth() {
        for (int root : scene_.sceneRoots) {
            checkDepth(root, 0);
        }
    }

    void checkDepth(int index, int depth) {
        const ObjectDescription& object = scene_.objects[static_cast<std::size_t>(index)];
        if (depth > kMaximumChildDepth) {
            SceneReadContext::At at(context_, object.pointer);
            context_.fail("placed deeper than " + std::to_string(kMaximumChildDepth) +
                          " levels of children");
        }
        for (int child : object.children) {
            checkDepth(child, depth + 1);
        }
    }

    SceneDescription& scene_;
    const ComponentRegistry& registry_;
    SceneReadContext& context_;
    std::vector<int> pendingParents_;
};

}  // namespace

void parseSceneDescription(SceneDescription& scene, const ComponentRegistry& registry,
                           SceneReadContext& context) {
    Parser(scene, registry, context).parse();
}

}  // namespace beatpad
