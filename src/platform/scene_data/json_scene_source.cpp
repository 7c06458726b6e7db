/*
 * Loads scenes in two phases: prepare() reads and checks a file without touching the world, and
 * instantiate() turns the result into objects. The checking phase reads every field of the objects
 * not removed into throwaway components, so a bad file is refused before anything is made. Both
 * phases index objects and components by their place in the scene description. prepared_ carries
 * the result from one phase to the next and is used up by instantiate(). prepareAhead() may do the
 * first phase early, and a later prepare() for the same scene then takes over its result and its
 * log lines.
 */
#include "platform/scene_data/json_scene_source.h"

#include <set>

#include "platform/log.h"
#include "platform/scene_data/asset_path.h"
#include "platform/scene_data/interruption_poll.h"
#include "platform/scene_data/json_document.h"
#include "platform/scene_data/scene_description.h"
#include "platform/scene_data/scene_lookup_context.h"
#include "platform/scene_data/scene_origin.h"
#include "platform/scene_data/scene_parser.h"
#include "platform/scene_data/template_root.h"
#include "platform/world.h"

namespace beatpad {
namespace {

// Reads field values into stand-in components: references are checked but
// resolve to none, since no object exists yet.
class CheckingContext : public SceneLookupContext {
  public:
    CheckingContext(AssetStore& assets, AssetPathCheck& assetPaths, const SceneDescription& scene)
        : SceneLookupContext(assets, assetPaths, scene), standIns_(scene.objects.size()) {
        for (std::size_t i = 0; i < scene.objects.size(); ++i) {
            for (const ComponentDescription& component : scene.objects[i].components) {
                standIns_[i].emplace_back(component.type->create());
            }
        }
    }

    Component& standIn(std::size_t object, std::size_t component) {
        return *standIns_[object][component];
    }

  protected:
    ObjectRef objectAt(int) override { return {}; }
    std::vector<const Component*> componentsAt(int index) override {
        std::vector<const Component*> components;
        for (const auto& component : standIns_[static_cast<std::size_t>(index)]) {
            components.push_back(component.get());
        }
        return components;
    }

  private:
    std::vector<std::vector<std::unique_ptr<Component>>> standIns_;
};

// Stops at the first bad field by throwing, unlike readFields(), which logs and goes on.
void checkFields(const SceneDescription& scene, CheckingContext& context, InterruptionPoll& poll) {
    for (std::size_t i = 0; i < scene.objects.size(); ++i) {
        const ObjectDescription& object = scene.objects[i];
        if (object.removed) {
            continue;
        }
        // Counts objects, not fields: with a stride of 512 the question is first asked at the
        // 512th object that is not removed, and a smaller scene never asks it here.
        poll.step();
        context.setReadingTemplate(object.isTemplate);
        for (std::size_t c = 0; c < object.components.size(); ++c) {
            for (const FieldDescription& field : object.components[c].fields) {
                SceneReadContext::At at(context, field.pointer);
                try {
                    field.binding->read(context.standIn(i, c), *field.value, context);
                } catch (const SceneDataError& e) {
                    // The error is thrown again with the field's origin, since the value may come
                    // from another file than the one being loaded.
                    throw locatedInOrigin(scene, field.origin, e, field.overrides);
                }
            }
        }
    }
}

// Every template of a file has its own name: templates are kept by name.
void checkTemplateNames(const SceneDescription& scene) {
    // Views into the names held by the scene, which outlives this set. Of two templates with one
    // name, the second is the one reported.
    std::set<std::string_view> names;
    for (int index : scene.templates) {
        const ObjectDescription& object = scene.objects[static_cast<std::size_t>(index)];
        if (!names.insert(object.name).second) {
            throw errorInOrigin(scene, object.origin, object.pointer + "/name",
                                "a template named '" + object.name + "' is already in this file");
        }
    }
}

}  // namespace

// One load of a file: checked by prepare(), made by instantiate(). What its
// check of asset paths saw on disk holds for the whole load.
struct JsonSceneSource::Prepared {
    explicit Prepared(const std::filesystem::path& assetsRoot) : assetPaths(assetsRoot) {}

    // Also half of the key under which instantiate() keeps templates.
    std::string file;
    SceneDescription scene;
    AssetPathCheck assetPaths;
};

// What instantiate() has made so far: the object and components of each
// description, and which of them still need their fields read.
struct JsonSceneSource::Build : SceneLookupContext {
    Build(JsonSceneSource& source, World& world, Prepared& prepared)
        : SceneLookupContext(source.assets_, prepared.assetPaths, prepared.scene),
          world(world),
          prepared(prepared),
          objects(prepared.scene.objects.size()),
          components(prepared.scene.objects.size()) {}

    World& world;
    const Prepared& prepared;
    // Indexed like scene.objects. An entry stays none until create() or adoptExisting() fills it,
    // which is why fields are read last.
    std::vector<ObjectRef> objects;
    std::vector<std::vector<Component*>> components;
    // Indexes of the objects this load created, parents before their children. Adopted objects
    // stay out, so their fields are not read again.
    std::vector<int> unread;

  protected:
    ObjectRef objectAt(int index) override { return objects[static_cast<std::size_t>(index)]; }
    std::vector<const Component*> componentsAt(int index) override {
        const auto& made = components[static_cast<std::size_t>(index)];
        return {made.begin(), made.end()};
    }
};

// A scene prepared before its load asked for it, with the lines its
// preparing logged; prepared is none when the file was refused.
struct JsonSceneSource::Ahead {
    // Compared with the name given to prepare(); another scene's result is dropped.
    std::string scene;
    std::unique_ptr<Prepared> prepared;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

JsonSceneSource::JsonSceneSource(const ProjectSettings& settings, std::filesystem::path assetsRoot,
                                 const ComponentRegistry& registry, AssetStore& assets)
    : settings_(settings),
      assetsRoot_(std::move(assetsRoot)),
      registry_(registry),
      assets_(assets) {}

// Defined here because the unique_ptr members need Prepared and Ahead to be complete types in
// order to delete them.
JsonSceneSource::~JsonSceneSource() = default;

bool JsonSceneSource::prepare(const SceneInfo& info) {
    // Taken out of the member at once, so an early result serves one call at most, whether it fits
    // or not.
    std::unique_ptr<Ahead> ahead = std::move(ahead_);
    // Once quitting is requested a ready result is passed over too, and prepareNow() runs instead,
    // where the request is polled.
    if (!ahead || ahead->scene != info.name || (quitRequested_ && quitRequested_())) {
        return prepareNow(info);
    }
    // The held lines are logged now, when the scene is really asked for. A file refused earlier
    // thus reports its errors here and gives false without being read again.
    for (const auto& [level, text] : ahead->lines) {
        log::write(level, text);
    }
    prepared_ = std::move(ahead->prepared);
    return prepared_ != nullptr;
}

void JsonSceneSource::prepareAhead(const SceneInfo& info) {
    auto ahead = std::make_unique<Ahead>();
    ahead->scene = info.name;
    // prepareNow() delivers through prepared_, so a scene already waiting there for instantiate()
    // is set aside and put back afterwards.
    std::unique_ptr<Prepared> kept = std::move(prepared_);
    {
        // Collects the lines instead of letting them out early. The captured reference stays valid
        // because the Ahead is on the heap, and the scope ends the diversion before the result is
        // stored.
        ScopedLogSink hold([&lines = ahead->lines](LogLevel level, std::string_view text) {
            lines.emplace_back(level, std::string(text));
        });
        if (prepareNow(info)) {
            ahead->prepared = std::move(prepared_);
        }
    }
    prepared_ = std::move(kept);
    ahead_ = std::move(ahead);
}

bool JsonSceneSource::prepareNow(const SceneInfo& info) {
    const SceneEntry* entry = settings_.scene(info.name);
    if (entry == nullptr) {
        log::error("project.json: no scene named '" + info.name + "' in the build list");
        return false;
    }
    // The path is checked before the file is opened. Prepared and its own path check do not exist
    // yet at this point.
    if (std::optional<std::string> problem = assetPathProblem(entry->file, assetsRoot_)) {
        log::error(entry->file + ": " + *problem);
        return false;
    }
    std::string text;
    try {
        text = readTextFile(assetsRoot_ / entry->file);
    } catch (const SceneDataError& e) {
        log::error(locatedMessage(entry->file, e));
        return false;
    }
    return prepareText(entry->file, text);
}

bool JsonSceneSource::prepareText(std::string_view file, std::string_view text) {
    // Built aside and moved to prepared_ after every check has passed, so a refused file never
    // leaves a half-checked scene behind.
    auto prepared = std::make_unique<Prepared>(assetsRoot_);
    prepared->file = std::string(file);
    try {
        // Parsed into the description and not into a local, so the document lives on for the field
        // reads in instantiate().
        prepared->scene.document = parseJsonDocument(text);
        AssetPathCheck& paths = prepared->assetPaths;
        SceneReadContext context(assets_, paths);
        SceneFiles files{
            prepared->file,
            [this, &paths](const std::string& name) { return readInstancedFile(name, paths); },
            quitRequested_};
        parseSceneDescription(prepared->scene, registry_, context, files);
        checkTemplateNames(prepared->scene);
        CheckingContext fieldContext(assets_, paths, prepared->scene);
        fieldContext.setProjectNames(registry_, settings_.sortingLayers);
        InterruptionPoll poll(quitRequested_);
        checkFields(prepared->scene, fieldContext, poll);
    } catch (const SceneDataError& e) {
        log::error(locatedMessage(file, e));
        return false;
    } catch (const SceneLoadInterrupted&) {
        // Quitting is no fault of the file, so this is logged as information, though the caller
        // gets false as for a refusal.
        log::info(std::string(file) + ": not loaded, the program is quitting");
        return false;
    } catch (const std::exception& e) {
        // nlohmann::json::exception among others: whatever a bad file
        // provokes refuses the file, never the program.
        log::error(std::string(file) + ": " + e.what());
        return false;
    }
    prepared_ = std::move(prepared);
    return true;
}

std::string JsonSceneSource::readInstancedFile(const std::string& file,
                                               AssetPathCheck& paths) const {
    // An empty root joined with the name would give a path relative to the working directory.
    if (assetsRoot_.empty()) {
        throw SceneDataError("", "there is no assets folder to read it from");
    }
    if (std::optional<std::string> problem = paths.problem(file)) {
        throw SceneDataError("", std::move(*problem));
    }
    return readTextFile(assetsRoot_ / file);
}

void JsonSceneSource::instantiate(World& world) {
    if (!prepared_) {
        return;
    }
    // Moved to a local, so a second call without a new prepare() does nothing. It must outlive
    // build, which refers to it.
    std::unique_ptr<Prepared> prepared = std::move(prepared_);
    const SceneDescription& scene = prepared->scene;
    Build build(*this, world, *prepared);
    build.setProjectNames(registry_, settings_.sortingLayers);

    for (int index : scene.templates) {
        const std::string& name = scene.objects[static_cast<std::size_t>(index)].name;
        // The key pairs file and name, so two files may each have a template of the same name. A
        // new key starts as an empty reference and leads to create(); a later load of the file
        // finds the object and adopts it.
        ObjectRef& kept = templates_[{prepared->file, name}];
        if (SceneObject* existing = kept.get()) {
            adoptExisting(build, index, *existing);
        } else {
            create(build, index, &templateRoot(world).transform());
            kept = build.objects[static_cast<std::size_t>(index)];
        }
    }
    for (int index : scene.sceneRoots) {
        create(build, index, nullptr);
    }
    // Comes after all objects exist, so a field of the first object may refer to the last one.
    readFields(build);
}

SceneObject& JsonSceneSource::templateRoot(World& world) {
    if (SceneObject* root = templateRoot_.get()) {
        return *root;
    }
    // Made on first need, then switched off and kept across scene loads before any template goes
    // under it. objectPath() knows it by its name and persistence and leaves it out of paths.
    templateRoot_ = world.createObject(std::string(kTemplateRootName));
    templateRoot_->setActive(false);
    world.keepAcrossSceneLoads(*templateRoot_);
    return *templateRoot_;
}

// Makes the object, its components and then its children, which need its transform as their
// parent. Fields are left for readFields(), because they may refer to objects not made yet.
void JsonSceneSource::create(Build& build, int index, Transform* parent) {
    const ObjectDescription& description =
        build.prepared.scene.objects[static_cast<std::size_t>(index)];
    ObjectRef ref = build.world.createObject(description.name, parent);
    SceneObject& object = *ref;
    object.transform().setLocalPosition(description.position);
    object.transform().setLocalEulerAngles(description.rotation);
    object.transform().setLocalScale(description.scale);
    object.setActive(description.active);
    // The reference survives the recursion below, since the outer vector got its full size in
    // Build's constructor.
    auto& components = build.components[static_cast<std::size_t>(index)];
    for (const ComponentDescription& component : description.components) {
        Component& made =
            build.world.attach(object, component.type->create(), *component.type->type);
        made.setEnabled(component.enabled);
        // One entry per description, in the same order: readFields() pairs the two lists by
        // position.
        components.push_back(&made);
    }
    build.objects[static_cast<std::size_t>(index)] = ref;
    build.unread.push_back(index);
    for (int child : description.children) {
        create(build, child, &object.transform());
    }
}

// A template made by an earlier load of the file: its objects stand for the
// descriptions as far as their names agree.
void JsonSceneSource::adoptExisting(Build& build, int index, SceneObject& object) {
    const ObjectDescription& description =
        build.prepared.scene.objects[static_cast<std::size_t>(index)];
    build.objects[static_cast<std::size_t>(index)] = ObjectRef(&object);
    auto& components = build.components[static_cast<std::size_t>(index)];
    // Takes the components the object has now, whatever the description lists, so that references
    // from the new scene can find them.
    components.assign(object.components().begin(), object.components().end());
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < description.children.size() && i < children.size(); ++i) {
        int child = description.children[i];
        // Children are matched by place and name together. If the file lists A, B, C and the
        // object has A, X, C, then A and C are adopted, while B and everything below it stay none.
        if (build.prepared.scene.objects[static_cast<std::size_t>(child)].name ==
            children[i]->object().name()) {
            adoptExisting(build, child, children[i]->object());
        }
    }
}

void JsonSceneSource::readFields(Build& build) {
    for (int index : build.unread) {
        const ObjectDescription& description =
            build.prepared.scene.objects[static_cast<std::size_t>(index)];
        build.setReadingTemplate(description.isTemplate);
        const auto& components = build.components[static_cast<std::size_t>(index)];
        for (std::size_t c = 0; c < description.components.size(); ++c) {
            // In range because unread holds objects from create() alone, which adds one component
            // for each description.
            Component& component = *components[c];
            for (const FieldDescription& field : description.components[c].fields) {
                SceneReadContext::At at(build, field.pointer);
                try {
                    field.binding->read(component, *field.value, build);
                } catch (const SceneDataError& e) {
                    // Checked in prepare(); only a template of an earlier load
                    // that no longer matches its file gets here.
                    log::error(locatedMessage(
                        build.prepared.file,
                        locatedInOrigin(build.prepared.scene, field.origin, e, field.overrides)));
                } catch (const std::exception& e) {
                    // Such an exception carries no pointer into the document, so the field's own
                    // is supplied. Either way the loop moves on to the next field.
                    log::error(locatedMessage(build.prepared.file,
                                              errorInOrigin(build.prepared.scene, field.origin,
                                                            field.pointer, e.what())));
                }
            }
        }
    }
}

}  // namespace beatpad
