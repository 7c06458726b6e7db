/*
 * Converts between a design, which is JSON with "transitioner", "block", "order" and an optional
 * "camera" part, and the scene data that plays it. Going out, designSceneData builds a
 * Transitioner object with its two templates, and sceneWithDesign puts them into a copy of a
 * backdrop. Coming in, designOfScene picks the same parts out of a scene file and keeps the whole
 * scene as the backdrop. The functions share no state and report a bad design or file by throwing
 * DesignError, whose place says which part is at fault. checkDesignRanges is a separate step, to
 * be run before composing.
 */
#include "main/studio/studio_design.h"

#include <cmath>
#include <sstream>

#include "platform/scene_data/component_registry.h"
#include "transitions/orders/order_catalogue.h"

namespace beatpad {
namespace {

using nlohmann::json;

// These two fields tie the Transitioner to its templates by name. They are written by
// designSceneData and removed by designOfScene, so an imported design does not carry them.
constexpr const char* kBlockPrefabField = "_transitionBlockPrefab";
constexpr const char* kOrderPrefabField = "_transitionOrderPrefab";
// Unlike the two above, this field stays in the design; its value is also given to the block
// template's SpriteRenderer.
constexpr const char* kBlockSpriteField = "_transitionBlockSprite";

// Returns a reference into design, which must outlive it. A part that is missing, null or not an
// object throws, with its name as the place.
const json& part(const json& design, const char* name) {
    if (!design.is_object() || !design.contains(name) || !design[name].is_object()) {
        throw DesignError(name, std::string("the design has no \"") + name + "\" settings");
    }
    return design[name];
}

json component(std::string_view type, const json& fields) {
    return {{"type", std::string(type)}, {"fields", fields}};
}

// Accepts any JSON: entries of the wrong shape count as not matching, so hand-edited scenes can be
// searched without checks beforehand.
bool hasComponent(const json& object, std::string_view type) {
    if (!object.is_object() || !object.contains("components") || !object["components"].is_array()) {
        return false;
    }
    for (const json& c : object["components"]) {
        if (c.is_object() && c.contains("type") && c["type"] == type) {
            return true;
        }
    }
    return false;
}

// The pointer leads into object and holds while that is neither changed nor moved. With several
// components of the type, the first one is taken.
const json* componentOf(const json& object, std::string_view type) {
    if (!hasComponent(object, type)) {
        return nullptr;
    }
    for (const json& c : object["components"]) {
        if (c.is_object() && c.contains("type") && c["type"] == type) {
            return &c;
        }
    }
    return nullptr;
}

// The first of the objects holding a component of that type, or null.
template <class Json>
Json* firstHolding(Json& objects, std::string_view type) {
    // Json may be const or not, so setCamera can change what it finds while the readers search a
    // const scene.
    if (!objects.is_array()) {
        return nullptr;
    }
    for (Json& object : objects) {
        if (hasComponent(object, type)) {
            return &object;
        }
    }
    return nullptr;
}

// Returns a copy, which callers may change. A missing component or one without fields gives an
// empty object; fields of another kind are an error in the file.
json fieldsOf(const json* c) {
    if (c == nullptr || !c->contains("fields")) {
        return json::object();
    }
    if (!(*c)["fields"].is_object()) {
        throw DesignError(
            "import", "the fields of a " + (*c)["type"].get<std::string>() + " are not an object");
    }
    return (*c)["fields"];
}

std::string number(double value) {
    // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000" in the message.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Both ends belong to the range: with limits 0 and 1, a value of 1 passes and 1.5 is reported as
// "must be from 0 to 1, not 1.5". Values that are not numbers pass, as they have no range to
// check.
void checkRange(const json& value, std::optional<double> minimum, std::optional<double> maximum,
                const std::string& place) {
    if (!value.is_number()) {
        return;
    }
    const double v = value.get<double>();
    const bool below = minimum && v < *minimum;
    const bool above = maximum && v > *maximum;
    if (!below && !above && std::isfinite(v)) {
        return;
    }
    std::string range;
    if (minimum && maximum) {
        range = "from " + number(*minimum) + " to " + number(*maximum);
    } else if (minimum) {
        range = "at least " + number(*minimum);
    } else {
        range = "at most " + number(*maximum);
    }
    // Cuts "block/size" down to "size". Without a slash, find gives npos and adding 1 wraps to 0,
    // so the whole place is used.
    const std::string field = place.substr(place.find('/') + 1);
    throw DesignError(place, field + " must be " + range + ", not " + value.dump());
}

// Returns a pointer into scene, to the first match if a name occurs twice.
const json* namedIn(const json& scene, const char* list, const std::string& name) {
    if (!scene.contains(list) || !scene[list].is_array()) {
        return nullptr;
    }
    for (const json& object : scene[list]) {
        if (object.is_object() && object.contains("name") && object["name"] == name) {
            return &object;
        }
    }
    return nullptr;
}

const json& prefabNamed(const json& scene, const json& fields, const char* field,
                        const char* what) {
    if (!fields.contains(field) || !fields[field].is_string()) {
        throw DesignError("import", std::string("the Transitioner names no ") + what +
                                        " template (" + field + ")");
    }
    const std::string name = fields[field];
    // Templates are searched before objects, so a template wins over a scene object of the same
    // name.
    const json* found = namedIn(scene, "templates", name);
    if (found == nullptr) {
        found = namedIn(scene, "objects", name);
    }
    if (found == nullptr) {
        throw DesignError("import", std::string("the ") + what + " template \"" + name +
                                        "\" that the Transitioner names is not in the file");
    }
    return *found;
}

// The scene's camera takes the design's camera settings for its own.
void setCamera(json& objects, const json& fields) {
    json* holder = firstHolding(objects, "Camera");
    if (holder == nullptr) {
        throw DesignError("camera", "the scene has no camera to take the camera settings");
    }
    for (json& c : (*holder)["components"]) {
        if (c.is_object() && c.contains("type") && c["type"] == "Camera") {
            // The fields are replaced as a whole and not merged, so a setting absent from the
            // design does not survive from the scene's camera. The objects are the copy made by
            // sceneWithDesign, which leaves the backdrop unchanged.
            c["fields"] = fields;
            return;
        }
    }
}

}  // namespace

json designSceneData(const json& design) {
    // A copy, unlike the two references below, because fields are added to it.
    json transitioner = part(design, "transitioner");
    const json& block = part(design, "block");
    const json& order = part(design, "order");
    if (!order.contains("type") || !order["type"].is_string()) {
        throw DesignError("order", "the design names no order");
    }
    // Overwrites any names already there, so the Transitioner points at the templates built below.
    transitioner[kBlockPrefabField] = kDesignBlockTemplate;
    transitioner[kOrderPrefabField] = kDesignOrderTemplate;
    // Filled in before the block template is built, since its SpriteRenderer reads the same value.
    if (!transitioner.contains(kBlockSpriteField)) {
        transitioner[kBlockSpriteField] = kDefaultBlockSprite;
    }
    // An order given without fields still gets an empty object, so the component keeps its usual
    // shape.
    const json orderFields = order.contains("fields") ? order["fields"] : json::object();
    json blockObject = {
        {"name", kDesignBlockTemplate},
        {"components",
         {component("SpriteRenderer", {{"sprite", transitioner[kBlockSpriteField]}}),
          component("TransitionBlock", block)}}};
    json orderObject = {{"name", kDesignOrderTemplate},
                        {"components", {component(order["type"].get<std::string>(), orderFields)}}};
    json object = {{"name", "Transitioner"},
                   {"components", {component("Transitioner", transitioner)}}};
    return {{"objects", {object}}, {"templates", {blockObject, orderObject}}};
}

json sceneWithDesign(const json& backdrop, const json& design) {
    const json data = designSceneData(design);
    // Top-level entries other than objects and templates are carried over from the backdrop as
    // they are. A backdrop that is not an object counts as an empty scene.
    json scene = backdrop.is_object() ? backdrop : json::object();
    json objects = json::array();
    bool placed = false;
    if (scene.contains("objects") && scene["objects"].is_array()) {
        for (const json& object : scene["objects"]) {
            // The first object with a Transitioner is replaced in its place and further ones are
            // dropped, so one is left. Objects [Camera, T1, Light, T2] become [Camera,
            // Transitioner, Light].
            if (!hasComponent(object, "Transitioner")) {
                objects.push_back(object);
            } else if (!placed) {
                objects.push_back(data["objects"][0]);
                placed = true;
            }
        }
    }
    // A backdrop without a Transitioner gets it as its last object.
    if (!placed) {
        objects.push_back(data["objects"][0]);
    }
    json templates = json::array();
    if (scene.contains("templates") && scene["templates"].is_array()) {
        for (const json& object : scene["templates"]) {
            // A scene exported earlier already holds templates with these names. Dropping them
            // leaves one of each, which matters because the Transitioner finds them by name.
            const bool replaced =
                object.is_object() && object.contains("name") &&
                (object["name"] == kDesignBlockTemplate || object["name"] == kDesignOrderTemplate);
            if (!replaced) {
                templates.push_back(object);
            }
        }
    }
    for (const json& t : data["templates"]) {
        templates.push_back(t);
    }
    // Without camera settings in the design, the scene's camera keeps its own.
    if (design.contains("camera")) {
        setCamera(objects, part(design, "camera"));
    }
    scene["objects"] = objects;
    scene["templates"] = templates;
    return scene;
}

// Takes the limits from the component registry and the order catalogue, so a changed limit there
// takes effect here too. Throws at the first problem found.
void checkDesignRanges(const json& design, const ComponentRegistry& registry) {
    const struct {
        const char* part;
        const char* type;
        bool optional;
    } parts[] = {{"transitioner", "Transitioner", false},
                 {"block", "TransitionBlock", false},
                 {"camera", "Camera", true}};
    for (const auto& [name, type, optional] : parts) {
        // Just a missing optional part is skipped; a camera that is present but not an object
        // still makes part throw.
        if (optional && design.is_object() && !design.contains(name)) {
            continue;
        }
        const json& values = part(design, name);
        const RegisteredType* registered = registry.find(type);
        for (const auto& [field, value] : values.items()) {
            const FieldBinding* binding =
                registered != nullptr ? registered->field(field) : nullptr;
            // An unknown field is refused by name, before any range is looked up. If the type
            // itself is not registered, its first field ends up here as well.
            if (binding == nullptr) {
                throw DesignError(std::string(name) + "/" + field,
                                  std::string(type) + " has no field " + field);
            }
            checkRange(value, binding->info.minimum, binding->info.maximum,
                       std::string(name) + "/" + field);
        }
    }
    // The transition's grid is laid out for the main camera, which the
    // stage's camera must stay.
    if (design.contains("camera") && design["camera"].contains("isMain") &&
        design["camera"]["isMain"] == false) {
        // A camera without isMain passes; an explicit false is what is refused.
        throw DesignError("camera/isMain", "the stage's camera must stay the main camera");
    }
    const json& order = part(design, "order");
    const std::string type = order.value("type", "");
    const OrderKind* kind = nullptr;
    for (const OrderKind& candidate : orderCatalogue()) {
        if (candidate.componentName == type) {
            kind = &candidate;
        }
    }
    if (kind == nullptr) {
        throw DesignError("order", "\"" + type + "\" is none of the orders");
    }
    if (order.contains("fields") && order["fields"].is_object()) {
        // Goes through the catalogue's options and not the design's fields, so a field the
        // catalogue does not list is left unreported here. Options have a lower limit and no upper
        // one.
        for (const OrderOption& option : kind->options) {
            const std::string field(option.field);
            if (order["fields"].contains(field)) {
                checkRange(order["fields"][field], option.minimum, std::nullopt, "order/" + field);
            }
        }
    }
}

// Null means that there is no camera, while a camera without fields gives an empty object. Callers
// test is_null to tell the two apart.
json sceneCamera(const json& scene) {
    if (!scene.is_object() || !scene.contains("objects")) {
        return nullptr;
    }
    const json* holder = firstHolding(scene["objects"], "Camera");
    return holder != nullptr ? fieldsOf(componentOf(*holder, "Camera")) : json(nullptr);
}

ImportedDesign designOfScene(std::string_view text) {
    json scene = json::parse(text, nullptr, false);
    if (scene.is_discarded()) {
        throw DesignError("import", "this file is not JSON, so not a scene file");
    }
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        throw DesignError("import", "this is not a scene file: it has no \"objects\" list");
    }
    // Takes the first Transitioner, the same one sceneWithDesign replaces when the scene is put
    // together again.
    const json* holder = firstHolding(scene["objects"], "Transitioner");
    if (holder == nullptr) {
        throw DesignError("import", "this scene has no Transitioner to edit");
    }
    json transitioner = fieldsOf(componentOf(*holder, "Transitioner"));
    // Both names are read out of transitioner, so this has to come before they are erased below.
    // The references lead into scene.
    const json& block = prefabNamed(scene, transitioner, kBlockPrefabField, "block");
    const json& order = prefabNamed(scene, transitioner, kOrderPrefabField, "order");
    const json* blockComponent = componentOf(block, "TransitionBlock");
    if (blockComponent == nullptr) {
        throw DesignError("import", "the block template \"" + block["name"].get<std::string>() +
                                        "\" has no TransitionBlock");
    }
    json orderDesign;
    // If the template holds several orders, the one that comes first in the catalogue is taken,
    // whatever their order in the file.
    for (const OrderKind& kind : orderCatalogue()) {
        if (const json* c = componentOf(order, kind.componentName)) {
            orderDesign = {{"type", std::string(kind.componentName)}, {"fields", fieldsOf(c)}};
            break;
        }
    }
    if (orderDesign.is_null()) {
        throw DesignError("import", "the order template \"" + order["name"].get<std::string>() +
                                        "\" holds none of the orders");
    }
    // designSceneData sets its own template names, so the file's names have no place in the
    // design.
    transitioner.erase(kBlockPrefabField);
    transitioner.erase(kOrderPrefabField);
    ImportedDesign imported;
    // From the block template just the TransitionBlock's fields are taken; settings on its
    // SpriteRenderer do not enter the design.
    imported.design = {{"transitioner", transitioner},
                       {"block", fieldsOf(blockComponent)},
                       {"order", orderDesign}};
    if (json camera = sceneCamera(scene); !camera.is_null()) {
        imported.design["camera"] = std::move(camera);
    }
    // Moved last, because holder, block, order and blockComponent all refer into scene until this
    // point. The backdrop still holds the file's own Transitioner, which sceneWithDesign swaps
    // out.
    imported.backdrop = std::move(scene);
    return imported;
}

}  // namespace beatpad
