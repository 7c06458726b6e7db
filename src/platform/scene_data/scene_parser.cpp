/*
 * Walks a scene's JSON and fills the description with a flat list of objects that refer to each
 * other by index. Plain entries become objects directly; an instance entry reads another file or a
 * single template through the same functions, then changes the result by its overrides. A stack of
 * levels tells which file is being read, which gives each object, component and field its origin
 * and lets cycles be found. Objects with a "parent" are set aside and placed at the very end, once
 * everything they could name has been read.
 */
#include "platform/scene_data/scene_parser.h"

#include <algorithm>
#include <map>

#include "platform/scene_data/interruption_poll.h"
#include "platform/scene_data/json_document.h"
#include "platform/scene_data/json_object_reader.h"
#include "platform/scene_data/object_paths.h"
#include "platform/scene_data/parent_placement.h"
#include "platform/scene_data/scene_origin.h"

namespace beatpad {
namespace {

using Step = SceneReadContext::Step;
using At = SceneReadContext::At;
using nlohmann::json;

// Serves one call of parse: the level stack, the document cache and the pending parents build up
// over the run and are not reset.
class Parser {
  public:
    Parser(SceneDescription& scene, const ComponentRegistry& registry, SceneReadContext& context,
           const SceneFiles& files)
        : scene_(scene),
          registry_(registry),
          context_(context),
          files_(files),
          poll_(files.interrupted) {}

    void parse() {
        const json& document = scene_.document;
        // Pushed first so that the scene's own file gets index 0, the origin the level below
        // refers to.
        scene_.origins.push_back({files_.file, {}});
        // Lets "#Template" in the scene's own file find the document already parsed instead of
        // reading the file again.
        documents_[files_.file] = &document;
        // This bottom level is never popped, so a size of 1 means the scene's own file is being
        // read and anything larger means an instance is.
        levels_.push_back({files_.file, files_.file, 0});
        expectObject(document, context_, {"objects", "templates"});
        std::vector<int> objects;
        parseList(document, "objects", false, 0, objects);
        for (int index : objects) {
            (object(index).parentPath ? pendingParents_ : scene_.sceneRoots).push_back(index);
        }
        parseList(document, "templates", true, 0, scene_.templates);
        // Runs after both lists are read, so a parent may come later in the file than the object
        // that names it, or be brought by an instance.
        placeUnderParents(scene_, pendingParents_, context_, poll_);
    }

  private:
    // A file being read: the scene's own, or one that an instance brought in.
    struct Level {
        // What "#Template" without a file name refers to while this level is on top.
        std::string file;
        std::string instanced;  // what was instanced ("file" or "file#Template"), for cycles
        int origin;
    };

    // The part of an override that has to wait until all overrides of the instance have found
    // their targets: a new name and added children.
    struct Override {
        int object;
        // Levels below a top-level object at which the target itself sits; children added to it
        // are one deeper.
        int depth;
        std::optional<std::string> name;
        const json* withChildren = nullptr;  // the override, when it adds children
        // Kept because the steps that led to the override have ended by the time its children are
        // read, and errors in them must still point there.
        std::string pointer;
    };

    // Each element of the list at key, in order; an instance adds the objects
    // it brings.
    void parseList(const json& owner, std::string_view key, bool isTemplate, int depth,
                   std::vector<int>& into) {
        // A missing list is the same as an empty one.
        auto it = owner.find(key);
        if (it == owner.end()) {
            return;
        }
        Step step(context_, key);
        if (!it->is_array()) {
            context_.fail("expected an array");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step element(context_, i);
            const json& entry = (*it)[i];
            if (entry.is_object() && entry.contains("instance")) {
                // One entry may add no objects, one or many, so positions in the result need not
                // match positions in the JSON array.
                expandInstance(entry, isTemplate, depth, into);
            } else {
                into.push_back(parseObject(entry, isTemplate, depth));
            }
        }
    }

    // Appends the object and, after it, everything below it, and returns its index. An object A
    // with children B and C, read first, gets 0, they get 1 and 2, and A's children are {1, 2}.
    int parseObject(const json& value, bool isTemplate, int depth) {
        poll_.step();
        // The depth carries on through instances, so nesting spread over several files counts
        // against the same limit.
        if (depth > kMaximumChildDepth) {
            context_.fail("nested deeper than " + std::to_string(kMaximumChildDepth) +
                          " levels of children");
        }
        // Objects removed by an override stay in the list and so still count.
        if (scene_.objects.size() >= static_cast<std::size_t>(kMaximumSceneObjects)) {
            context_.fail("more than " + std::to_string(kMaximumSceneObjects) +
                          " objects in one scene, those its instances bring included");
        }
        expectObject(value, context_,
                     {"name", "active", "position", "rotation", "scale", "parent", "components",
                      "children"});
        ObjectDescription description;
        description.isTemplate = isTemplate;
        description.pointer = context_.pointer();
        // The file on top of the level stack is the one this JSON was written in.
        description.origin = levels_.back().origin;
        readRequiredMember(value, "name", description.name, context_);
        checkName(description.name);
        readMember(value, "active", description.active, context_);
        readMember(value, "position", description.position, context_);
        readMember(value, "rotation", description.rotation, context_);
        readMember(value, "scale", description.scale, context_);
        std::string parent;
        if (readMember(value, "parent", parent, context_)) {
            Step step(context_, "parent");
            if (isTemplate) {
                context_.fail("a template has no parent");
            }
            if (depth > 0) {
                context_.fail("a child takes its parent from where it is nested");
            }
            // The scene's own file is the only level at size 1. A path written in an instanced
            // file would otherwise be resolved against the scene that happens to use it.
            if (levels_.size() > 1) {
                context_.fail("an instanced object takes its parent from where it is instanced");
            }
            description.parentPath = std::move(parent);
        }
        parseComponents(value, description);

        int index = static_cast<int>(scene_.objects.size());
        scene_.objects.push_back(std::move(description));
        // Collected in a local list because reading the children appends to scene_.objects, which
        // can move the objects and leave a reference to this one dangling. The object is therefore
        // looked up again by index afterwards.
        std::vector<int> children;
        parseList(value, "children", isTemplate, depth + 1, children);
        object(index).children = std::move(children);
        return index;
    }

    void checkName(const std::string& name) {
        Step step(context_, "name");
        if (name.empty()) {
            context_.fail("an object needs a name");
        }
        // Paths are split at '/', and applyOverride counts the slashes to find a target's depth,
        // so a name holding one would break both.
        if (name.find('/') != std::string::npos) {
            context_.fail("an object name may not contain '/', which separates path names");
        }
    }

    void parseComponents(const json& value, ObjectDescription& description) {
        auto it = value.find("components");
        if (it == value.end()) {
            return;
        }
        Step step(context_, "components");
        if (!it->is_array()) {
            context_.fail("expected an array");
        }
        // Several components of one type are accepted and keep their order; an override reaches
        // the first of them.
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step element(context_, i);
            description.components.push_back(parseComponent((*it)[i]));
        }
    }

    ComponentDescription parseComponent(const json& value) {
        expectObject(value, context_, {"type", "enabled", "fields"});
        ComponentDescription component;
        component.pointer = context_.pointer();
        component.origin = levels_.back().origin;
        std::string typeName;
        component.type = readType(value, typeName);
        readMember(value, "enabled", component.enabled, context_);
        forEachField(value, *component.type, typeName,
                     [&](FieldDescription field) { component.fields.push_back(std::move(field)); });
        return component;
    }

    // Never returns null: an unknown type fails here, so callers may dereference the result. The
    // name is handed back for their messages.
    const RegisteredType* readType(const json& value, std::string& typeName) {
        readRequiredMember(value, "type", typeName, context_);
        const RegisteredType* type = registry_.find(typeName);
        if (type == nullptr) {
            Step step(context_, "type");
            context_.fail("unknown component type '" + typeName + "'");
        }
        return type;
    }

    // Shared by components and their overrides, which differ only in what they do with each field.
    // Names are checked against the type here, while the value is passed on as a pointer into the
    // document.
    template <class Use>
    void forEachField(const json& component, const RegisteredType& type,
                      const std::string& typeName, Use use) {
        auto fields = component.find("fields");
        if (fields == component.end()) {
            return;
        }
        Step step(context_, "fields");
        if (!fields->is_object()) {
            context_.fail("expected an object");
        }
        for (const auto& [name, fieldValue] : fields->items()) {
            Step field(context_, name);
            const FieldBinding* binding = type.field(name);
            if (binding == nullptr) {
                context_.fail("unknown field '" + name + "' of component type '" + typeName + "'");
            }
            // The pointer text and origin are stored with the field so that an error found later,
            // when the value is converted, can still say where it was written.
            use(FieldDescription{
                binding, &fieldValue, context_.pointer(), levels_.back().origin, {}});
        }
    }

    // {"instance": "file" or "file#Template" or "#Template", "overrides": [...]}:
    // the file's objects, or the one template, read where the entry is, then
    // changed as the overrides say.
    void expandInstance(const json& entry, bool isTemplate, int depth, std::vector<int>& into) {
        expectObject(entry, context_, {"instance", "overrides"});
        std::string target;
        readRequiredMember(entry, "instance", target, context_);
        // Taken before stepping into "instance", so that the origin names the whole entry.
        const std::string entryPointer = context_.pointer();
        std::vector<int> roots;
        {
            // This step lasts only for the enclosing block; the overrides read after it are a
            // sibling of "instance", not something below it.
            Step step(context_, "instance");
            std::size_t hash = target.find('#');
            // "a.json#Door" gives the file "a.json" and the template "Door"; without '#', find
            // returns npos and the whole target is the file.
            std::string file = target.substr(0, hash);
            std::optional<std::string> templateName;
            if (hash != std::string::npos) {
                templateName = target.substr(hash + 1);
                if (templateName->empty()) {
                    context_.fail("'" + target + "' names no template after '#'");
                }
            }
            // The file on top of the level stack, not the scene's: "#Door" inside an instanced
            // file means that file's own template.
            if (file.empty()) {
                file = levels_.back().file;
            }
            // Built from the resolved file name, so that "#Door" written in a.json and
            // "a.json#Door" count as the same thing in the cycle check.
            std::string instanced = templateName ? file + "#" + *templateName : file;
            checkInstancing(instanced);
            SceneOrigin origin{file, levels_.back().file + ":" + entryPointer};
            const std::string& outer = scene_.origins[levelOrigin()].instancedAt;
            if (!outer.empty()) {
                origin.instancedAt += ", instanced at " + outer;
            }
            const json& document = instancedDocument(file, origin);
            std::string sectionPointer;
            const json* section = &document;
            if (templateName) {
                section = findTemplate(document, *templateName, sectionPointer);
                if (section == nullptr) {
                    context_.fail("no template named '" + *templateName + "' in " + file);
                }
            }
            int originIndex = static_cast<int>(scene_.origins.size());
            scene_.origins.push_back(std::move(origin));
            // From here until the pop, whatever is read gets the new origin, and a "#Template"
            // refers to the new file.
            levels_.push_back({file, instanced, originIndex});
            try {
                At at(context_, sectionPointer);
                if (templateName) {
                    // isTemplate and depth come from the place of the entry, not from the file: a
                    // template instanced among the scene's objects becomes a scene object.
                    roots.push_back(parseObject(*section, isTemplate, depth));
                } else {
                    // "templates" is an accepted key, but instancing a whole file brings only its
                    // objects.
                    expectObject(document, context_, {"objects", "templates"});
                    parseList(document, "objects", isTemplate, depth, roots);
                }
            } catch (const SceneDataError& e) {
                levels_.pop_back();
                // The error's pointer is into the instanced file, so it is located here, while the
                // origin is known. Outer instances catch it again and pass it on unchanged.
                throw locatedInOrigin(scene_, originIndex, e);
            }
            levels_.pop_back();
        }
        // Comes after the level is popped, since overrides are written in the outer file: values
        // and children they bring get that file's origin. It also comes before the roots are
        // handed on, so removed ones are already gone from the list.
        applyOverrides(entry, isTemplate, depth, roots);
        into.insert(into.end(), roots.begin(), roots.end());
    }

    std::size_t levelOrigin() const { return static_cast<std::size_t>(levels_.back().origin); }

    // Has to run before the new level is pushed and its content read, as a cycle would otherwise
    // recurse until the depth limit. A whole file and each of its templates are separate names, so
    // a file may instance its own templates.
    void checkInstancing(const std::string& instanced) {
        auto cycle = std::find_if(levels_.begin(), levels_.end(),
                                  [&](const Level& level) { return level.instanced == instanced; });
        if (cycle != levels_.end()) {
            std::string chain;
            // Starts at the first occurrence: with room, a and b open, instancing a again reports
            // "a -> b -> a".
            for (auto it = cycle; it != levels_.end(); ++it) {
                chain += it->instanced + " -> ";
            }
            context_.fail("instancing '" + instanced + "' here makes a cycle: " + chain +
                          instanced);
        }
        // The bottom level is the scene's own file, so with a limit of 8 the eighth nested
        // instance passes at size 8 and a ninth fails at size 9.
        if (levels_.size() > static_cast<std::size_t>(kMaximumInstanceDepth)) {
            context_.fail("instances nested deeper than " + std::to_string(kMaximumInstanceDepth) +
                          " levels");
        }
    }

    // Each file is read once per scene however often it is instanced.
    const json& instancedDocument(const std::string& file, const SceneOrigin& origin) {
        auto known = documents_.find(file);
        if (known != documents_.end()) {
            return *known->second;
        }
        std::string text;
        try {
            text = files_.read(file);
        } catch (const SceneDataError& e) {
            // A file that cannot be read is a fault of the entry naming it, so it is reported at
            // that entry; only the message of the inner error is kept.
            context_.fail("cannot instance '" + file + "': " + e.message());
        }
        try {
            scene_.instancedDocuments.push_back(parseJsonDocument(text));
        } catch (const SceneDataError& e) {
            // Malformed JSON is reported inside the instanced file instead. The origin is passed
            // in because it is not yet in scene_.origins at this point.
            throw e.locatedIn(file, instancedNote(origin));
        }
        // Stays valid as more files are read: appending to a deque does not move its elements. The
        // cache and the field values rely on this.
        const json& document = scene_.instancedDocuments.back();
        documents_[file] = &document;
        return document;
    }

    // Gives the first template with that name and sets pointer to its place, such as
    // "/templates/2". Entries of the wrong shape are passed over, and a missing or malformed list
    // counts as not found, which the caller reports.
    static const json* findTemplate(const json& document, const std::string& name,
                                    std::string& pointer) {
        auto templates = document.is_object() ? document.find("templates") : document.end();
        if (templates == document.end() || !templates->is_array()) {
            return nullptr;
        }
        for (std::size_t i = 0; i < templates->size(); ++i) {
            const json& candidate = (*templates)[i];
            auto found = candidate.is_object() ? candidate.find("name") : candidate.end();
            if (found != candidate.end() && *found == name) {
                pointer = "/templates/" + std::to_string(i);
                return &candidate;
            }
        }
        return nullptr;
    }

    // Paths name the objects as the instanced file has them, so overrides
    // apply in any order; new names and children are applied last.
    void applyOverrides(const json& entry, bool isTemplate, int depth, std::vector<int>& roots) {
        auto list = entry.find("overrides");
        if (list == entry.end()) {
            return;
        }
        Step step(context_, "overrides");
        if (!list->is_array()) {
            context_.fail("expected an array");
        }
        // Renaming or adding children at once would change which objects the paths of later
        // overrides match.
        std::vector<Override> deferred;
        {
            // The index lives only for this block, so it is gone before names and children change
            // below.
            ObjectPathIndex paths(scene_);
            ObjectPathIndex::RootSet instance = paths.addRoots(roots);
            for (std::size_t i = 0; i < list->size(); ++i) {
                Step element(context_, i);
                if (std::optional<Override> later =
                        applyOverride((*list)[i], paths, instance, depth, roots)) {
                    deferred.push_back(std::move(*later));
                }
            }
        }
        for (Override& change : deferred) {
            // A later entry of the list may have removed this object or one above it; its new name
            // and children are then dropped.
            if (object(change.object).removed) {
                continue;
            }
            if (change.name) {
                object(change.object).name = std::move(*change.name);
            }
            if (change.withChildren != nullptr) {
                At at(context_, change.pointer);
                std::vector<int> added;
                parseList(*change.withChildren, "children", isTemplate, change.depth + 1, added);
                // Fetched only after parseList, which may have moved the objects. The added
                // children follow those of the instanced file.
                auto& children = object(change.object).children;
                children.insert(children.end(), added.begin(), added.end());
            }
        }
    }

    // Applies what does not affect paths at once and returns the rest for later, or nothing when
    // the object was removed.
    std::optional<Override> applyOverride(const json& change, const ObjectPathIndex& paths,
                                          ObjectPathIndex::RootSet instance, int depth,
                                          std::vector<int>& roots) {
        expectObject(change, context_,
                     {"path", "name", "active", "position", "rotation", "scale", "components",
                      "children", "remove"});
        std::string path;
        readRequiredMember(change, "path", path, context_);
        int target = overrideTarget(paths, instance, path);
        bool remove = false;
        if (readMember(change, "remove", remove, context_) && remove) {
            // "path" and "remove" are the two members allowed here. With "remove": false the entry
            // is handled like any other override.
            if (change.size() > 2) {
                context_.fail("an object that is removed takes no other overrides");
            }
            removeObject(paths, instance, path, target, roots);
            return std::nullopt;
        }
        // The instance's roots sit at depth, and each '/' goes one level down: for an instance at
        // depth 0, "Table/Lamp" is at 1 and children added to it are read at 2.
        Override later{target, depth + static_cast<int>(std::count(path.begin(), path.end(), '/')),
                       std::nullopt, nullptr, context_.pointer()};
        std::string name;
        if (readMember(change, "name", name, context_)) {
            checkName(name);
            later.name = std::move(name);
        }
        ObjectDescription& description = object(target);
        readMember(change, "active", description.active, context_);
        readMember(change, "position", description.position, context_);
        readMember(change, "rotation", description.rotation, context_);
        readMember(change, "scale", description.scale, context_);
        overrideComponents(change, target, path);
        if (change.contains("children")) {
            later.withChildren = &change;
        }
        return later;
    }

    // Gives the index of the one object at path that is still present, and fails otherwise.
    int overrideTarget(const ObjectPathIndex& paths, ObjectPathIndex::RootSet instance,
                       const std::string& path) {
        Step step(context_, "path");
        PathLookup lookup = paths.lookUp(path, {instance});
        if (lookup.result == PathLookup::Result::Ambiguous) {
            context_.fail("'" + path +
                          "' is ambiguous: several objects of the instance have the "
                          "path '" +
                          lookup.ambiguousPrefix + "'");
        }
        if (lookup.result == PathLookup::Result::Missing) {
            context_.fail("no object named '" + path + "' in the instance");
        }
        // Removal only sets a flag and leaves the object in the description, so a lookup that
        // finds it is not enough.
        if (object(lookup.object).removed) {
            context_.fail("'" + path + "' is removed by another override");
        }
        return lookup.object;
    }

    // Takes the target out of the list that holds it, then marks it and everything below it. The
    // objects stay in scene_.objects, because erasing them would shift the indices that others
    // hold.
    void removeObject(const ObjectPathIndex& paths, ObjectPathIndex::RootSet instance,
                      const std::string& path, int target, std::vector<int>& roots) {
        std::size_t slash = path.rfind('/');
        // A path without '/' names one of the instance's roots; otherwise the part before the last
        // '/' names the parent. Its lookup is used unchecked because overrideTarget has already
        // resolved the full path.
        std::vector<int>& siblings =
            slash == std::string::npos
                ? roots
                : object(paths.lookUp(std::string_view(path).substr(0, slash), {instance}).object)
                      .children;
        // erase needs the target to be in the list; one already removed would not be, and
        // overrideTarget has refused that case.
        siblings.erase(std::find(siblings.begin(), siblings.end(), target));
        std::vector<int> stack{target};
        while (!stack.empty()) {
            ObjectDescription& gone = object(stack.back());
            stack.pop_back();
            gone.removed = true;
            stack.insert(stack.end(), gone.children.begin(), gone.children.end());
        }
    }

    // Each {"type", "enabled", "fields"} changes the object's first component
    // of that type; a field keeps its place among the component's fields.
    void overrideComponents(const json& change, int target, const std::string& path) {
        auto list = change.find("components");
        if (list == change.end()) {
            return;
        }
        Step step(context_, "components");
        if (!list->is_array()) {
            context_.fail("expected an array");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            Step element(context_, i);
            const json& value = (*list)[i];
            expectObject(value, context_, {"type", "enabled", "fields"});
            std::string typeName;
            const RegisteredType* type = readType(value, typeName);
            auto& components = object(target).components;
            // Overrides change components but do not add them, so a type the object lacks is an
            // error, and its message names where the object was written.
            auto component =
                std::find_if(components.begin(), components.end(),
                             [&](const ComponentDescription& c) { return c.type == type; });
            if (component == components.end()) {
                Step at(context_, "type");
                context_.fail("'" + path + "' (" +
                              where(object(target).origin, object(target).pointer) +
                              ") has no component of type '" + typeName + "'");
            }
            readMember(value, "enabled", component->enabled, context_);
            forEachField(value, *type, typeName, [&](FieldDescription field) {
                auto& fields = component->fields;
                // Fields are matched by their binding, which comes from the registered type, so
                // the same field gives the same pointer.
                auto same = std::find_if(fields.begin(), fields.end(),
                                         [&](const auto& f) { return f.binding == field.binding; });
                if (same != fields.end()) {
                    // Must be noted before the assignment below, which replaces the old value's
                    // origin and pointer. If nested instances override a field twice, this names
                    // the value replaced last.
                    field.overrides = where(same->origin, same->pointer);
                    *same = std::move(field);
                } else {
                    // There is no earlier value to name, so the component that gains the field
                    // stands in for it.
                    field.overrides = where(component->origin, component->pointer);
                    fields.push_back(std::move(field));
                }
            });
        }
    }

    std::string where(int origin, const std::string& pointer) const {
        return scene_.origins[static_cast<std::size_t>(origin)].file + ":" + pointer;
    }

    // The reference holds only until the next object is appended; keep the index across anything
    // that parses objects.
    ObjectDescription& object(int index) { return scene_.objects[static_cast<std::size_t>(index)]; }

    SceneDescription& scene_;
    const ComponentRegistry& registry_;
    SceneReadContext& context_;
    const SceneFiles& files_;
    InterruptionPoll poll_;
    std::vector<Level> levels_;
    // By file name; the pointers lead into the scene's document and its instanced documents, not
    // to copies.
    std::map<std::string, const json*, std::less<>> documents_;
    std::vector<int> pendingParents_;
};

}  // namespace

// The scene must arrive with its document already parsed and its lists empty, since origin 0 is
// taken to be its own file. When an error is thrown, the scene is left partly filled.
void parseSceneDescription(SceneDescription& scene, const ComponentRegistry& registry,
                           SceneReadContext& context, const SceneFiles& files) {
    Parser(scene, registry, context, files).parse();
}

}  // namespace beatpad
