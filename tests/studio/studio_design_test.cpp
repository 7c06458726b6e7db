// A design goes into a scene and comes back out of it unchanged; what the
// studio cannot take is refused with a message that names the place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "main/beatpad/component_types.h"
#include "main/studio/studio_design.h"
#include "main/studio/studio_metadata.h"
#include "platform/scene_data/component_registry.h"
#include "transitions/orders/order_catalogue.h"

namespace beatpad {
namespace {

using nlohmann::json;

// Reads a scene from the source tree's assets folder as one string. A file that cannot be opened
// gives an empty string rather than an error here, so a wrong name first shows up when the caller
// parses the text.
std::string shippedScene(const char* file) {
    std::ifstream in(std::string(BEATPAD_SOURCE_ASSETS) + "/scenes/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Built by the inner function on the first call and then shared by the tests below. It is const
// once built, so no test can change what a later one sees.
const ComponentRegistry& registry() {
    static const ComponentRegistry instance = [] {
        ComponentRegistry r;
        registerAllComponents(r);
        return r;
    }();
    return instance;
}

TEST(StudioDesign, OfTheShippedMenuGoesBackInPlaceAndComesOutTheSame) {
    const ImportedDesign menu = designOfScene(shippedScene("menu.json"));
    EXPECT_EQ(menu.design["order"]["type"], "TransitionOrderDiamond");
    EXPECT_EQ(menu.design["order"]["fields"]["_direction"], "Outward");
    EXPECT_EQ(menu.design["transitioner"]["_transitionTime"], 0.25);
    // The template names are wiring between the Transitioner and its templates, not part of a
    // design. Taking a design out drops them, and putting one in has to write them again.
    EXPECT_FALSE(menu.design["transitioner"].contains("_transitionBlockPrefab"));
    EXPECT_EQ(menu.design["block"]["_alphaOverTime"].size(), 3u);

    // A copy, so that menu.design and menu.backdrop stay as imported and can be compared with the
    // edited scene.
    json edited = menu.design;
    edited["transitioner"]["_widthOfTransitionInBlocks"] = 20;
    edited["order"] = {{"type", "TransitionOrderSpiral"},
                       {"fields", {{"_spiralDirection", "CounterClockwise"}}}};
    const json scene = sceneWithDesign(menu.backdrop, edited);

    // The Transitioner stays where it stood, alone; the other objects are kept.
    ASSERT_EQ(scene["objects"].size(), menu.backdrop["objects"].size());
    // The backdrop still holds an object in the Transitioner's place, which is why the counts
    // match and the index is 1 and not the end of the list.
    EXPECT_EQ(scene["objects"][1]["name"], "Transitioner");
    EXPECT_EQ(scene["objects"][0], menu.backdrop["objects"][0]);
    // Goes through text on the way back, as a saved file would, so a value that does not survive
    // printing and parsing fails here too.
    EXPECT_EQ(designOfScene(scene.dump()).design, edited);
    // Putting a design in twice leaves one copy of each template.
    const json twice = sceneWithDesign(scene, edited);
    // The scene given to the second call already holds both templates, so they must be replaced
    // and not appended.
    EXPECT_EQ(twice["templates"].size(), scene["templates"].size());
    EXPECT_EQ(designOfScene(twice.dump()).design, edited);
}

TEST(StudioDesign, TakesTheScenesCameraAndPutsItBack) {
    const ImportedDesign menu = designOfScene(shippedScene("menu.json"));
    EXPECT_EQ(menu.design["camera"]["orthographicSize"], 4.8);

    // Changes the kind of projection as well as a number, so the camera that comes back cannot be
    // mistaken for the menu's own.
    json perspective = menu.design;
    perspective["camera"]["orthographic"] = false;
    perspective["camera"]["fieldOfView"] = 50;
    const json scene = sceneWithDesign(menu.backdrop, perspective);
    const json& camera = scene["objects"][0]["components"][0];
    ASSERT_EQ(camera["type"], "Camera");
    // Compares the whole field object: a field left over from the old camera would fail as surely
    // as one that was lost.
    EXPECT_EQ(camera["fields"], perspective["camera"]);
    // Its other component stays.
    EXPECT_EQ(scene["objects"][0]["components"][1], menu.backdrop["objects"][0]["components"][1]);
    EXPECT_EQ(designOfScene(scene.dump()).design, perspective);
    // The Transitioner alone carries no camera.
    EXPECT_EQ(designSceneData(perspective)["objects"].size(), 1u);

    json noCamera = menu.backdrop;
    // Object 0 is the one that carries the Camera, as checked above, so this leaves a scene with
    // nowhere to put the design's camera.
    noCamera["objects"].erase(0);
    try {
        sceneWithDesign(noCamera, perspective);
        // Reached only when nothing was thrown. FAIL returns from the test, so a missing refusal
        // is reported here and the catch block is not needed for it.
        FAIL() << "taken";
    } catch (const DesignError& e) {
        EXPECT_EQ(e.place(), "camera");
    }
}

TEST(StudioDesign, AloneIsTheTransitionerAndTheTwoTemplatesItNames) {
    // As little as a design can say: one Transitioner field, an empty block and an order without
    // "fields". Whatever else the scene needs has to be filled in by designSceneData.
    const json design = {{"transitioner", {{"_transitionTime", 2}}},
                         {"block", json::object()},
                         {"order", {{"type", "TransitionOrderTeeth"}}}};
    const json data = designSceneData(design);
    ASSERT_EQ(data["objects"].size(), 1u);
    const json& fields = data["objects"][0]["components"][0]["fields"];
    EXPECT_EQ(fields["_transitionBlockPrefab"], kDesignBlockTemplate);
    EXPECT_EQ(fields["_transitionOrderPrefab"], kDesignOrderTemplate);
    // The design names no sprite, so the default one is expected in its place.
    EXPECT_EQ(fields["_transitionBlockSprite"], kDefaultBlockSprite);
    ASSERT_EQ(data["templates"].size(), 2u);
    // The order template comes second, after the block's. The order's type becomes the type of the
    // template's component.
    EXPECT_EQ(data["templates"][1]["components"][0]["type"], "TransitionOrderTeeth");
}

// One row of the import table. The pointers refer to string literals, which live as long as the
// program, so copying a row is harmless.
struct BadFile {
    const char* label;
    const char* text;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.label;
}

class StudioImport : public ::testing::TestWithParam<BadFile> {};

// The place is "import" for each row, since the fault lies in the file and not in a field of the
// design. The message is compared whole, so a change of wording has to be made in the table as
// well.
TEST_P(StudioImport, RefusesWithAPlainMessage) {
    try {
        designOfScene(GetParam().text);
        FAIL() << "taken";
    } catch (const DesignError& e) {
        EXPECT_EQ(e.place(), "import");
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// The rows follow the checks from the outside in, and each text passes the checks before the one
// it trips. In BlockOfTheWrongKind neither template has components, yet the block is reported,
// which fixes that the block is looked at before the order.
INSTANTIATE_TEST_SUITE_P(
    Table, StudioImport,
    ::testing::Values(
        BadFile{"NotJson", "{\"objects\": [", "this file is not JSON, so not a scene file"},
        BadFile{"NoObjects", "{\"name\": \"x\"}",
                "this is not a scene file: it has no \"objects\" list"},
        BadFile{"NoTransitioner", R"({"objects": [{"name": "Camera"}]})",
                "this scene has no Transitioner to edit"},
        BadFile{"NoBlockNamed",
                R"({"objects": [{"name": "T", "components": [{"type": "Transitioner"}]}]})",
                "the Transitioner names no block template (_transitionBlockPrefab)"},
        BadFile{"BlockMissing",
                R"({"objects": [{"name": "T", "components": [{"type": "Transitioner", "fields":
                    {"_transitionBlockPrefab": "B", "_transitionOrderPrefab": "O"}}]}]})",
                "the block template \"B\" that the Transitioner names is not in the file"},
        BadFile{"BlockOfTheWrongKind",
                R"({"objects": [{"name": "T", "components": [{"type": "Transitioner", "fields":
                    {"_transitionBlockPrefab": "B", "_transitionOrderPrefab": "O"}}]}],
                    "templates": [{"name": "B"}, {"name": "O"}]})",
                "the block template \"B\" has no TransitionBlock"},
        BadFile{"OrderOfTheWrongKind",
                R"({"objects": [{"name": "T", "components": [{"type": "Transitioner", "fields":
                    {"_transitionBlockPrefab": "B", "_transitionOrderPrefab": "O"}}]}],
                    "templates": [{"name": "B", "components": [{"type": "TransitionBlock"}]},
                                  {"name": "O", "components": [{"type": "Camera"}]}]})",
                "the order template \"O\" holds none of the orders"}),
    [](const auto& info) { return std::string(info.param.label); });

// One row of the range table. The place is a path of part and field, such as "block/_wobble", or
// the part alone when the order's type itself is refused.
struct OutOfRange {
    const char* label;
    json design;
    const char* place;
    const char* message;
};

void PrintTo(const OutOfRange& bad, std::ostream* out) {
    *out << bad.label;
}

// Builds a design that sets a single field, so a refusal can only be about that field. An order's
// fields lie one level deeper: ("order", "_blocksPerGroup", 0) sets
// design["order"]["fields"]["_blocksPerGroup"].
json designWith(const char* part, const char* field, json value) {
    json design = {{"transitioner", json::object()},
                   {"block", json::object()},
                   {"order", {{"type", "TransitionOrderRandom"}, {"fields", json::object()}}}};
    if (std::string(part) == "order") {
        design["order"]["fields"][field] = value;
    } else {
        // Indexing creates a part that is not there yet. That is how "camera", absent from the
        // base design, appears only in the rows that set it.
        design[part][field] = value;
    }
    return design;
}

class StudioRanges : public ::testing::TestWithParam<OutOfRange> {};

// Needs no scene: the design is checked by itself against the component types in the registry.
TEST_P(StudioRanges, NameTheFieldOutsideItsRange) {
    try {
        checkDesignRanges(GetParam().design, registry());
        FAIL() << "taken";
    } catch (const DesignError& e) {
        EXPECT_EQ(e.place(), GetParam().place);
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// The values sit just past a limit where that can be done, such as 61 against a maximum of 60. A
// field with no upper limit is worded "at least". UnknownOrder is written out in full because
// designWith fixes the order's type; "Camera" is a component type, but not an order.
INSTANTIATE_TEST_SUITE_P(
    Table, StudioRanges,
    ::testing::Values(
        OutOfRange{"WidthAbove", designWith("transitioner", "_widthOfTransitionInBlocks", 61),
                   "transitioner/_widthOfTransitionInBlocks",
                   "_widthOfTransitionInBlocks must be from 1 to 60, not 61"},
        OutOfRange{"TimeBelow", designWith("transitioner", "_transitionTime", 0.05),
                   "transitioner/_transitionTime",
                   "_transitionTime must be from 0.1 to 5, not 0.05"},
        OutOfRange{"BlocksPerGroupBelow", designWith("order", "_blocksPerGroup", 0),
                   "order/_blocksPerGroup", "_blocksPerGroup must be at least 1, not 0"},
        OutOfRange{"CameraSizeAbove", designWith("camera", "orthographicSize", 200000),
                   "camera/orthographicSize",
                   "orthographicSize must be from 0.001 to 100000, not 200000"},
        OutOfRange{"CameraNotMain", designWith("camera", "isMain", false), "camera/isMain",
                   "the stage's camera must stay the main camera"},
        OutOfRange{"UnknownField", designWith("block", "_wobble", 1), "block/_wobble",
                   "TransitionBlock has no field _wobble"},
        OutOfRange{"UnknownOrder",
                   json{{"transitioner", json::object()},
                        {"block", json::object()},
                        {"order", {{"type", "Camera"}}}},
                   "order", "\"Camera\" is none of the orders"}),
    [](const auto& info) { return std::string(info.param.label); });

// The limits themselves belong to the range: 60 is accepted where the table above has 61 refused,
// and 1 where it has 0 refused.
TEST(StudioDesign, InRangeIsTaken) {
    EXPECT_NO_THROW(checkDesignRanges(designWith("transitioner", "_widthOfTransitionInBlocks", 60),
                                      registry()));
    EXPECT_NO_THROW(checkDesignRanges(designWith("order", "_blocksPerGroup", 1), registry()));
}

TEST(StudioMetadata, ListsEveryOrderWithItsOptionsAndTheFieldsADesignSets) {
    const json metadata = studioMetadata(registry());
    const json& orders = metadata["orders"];
    // Must stop the test on a mismatch, because the loop uses one index for both lists. The
    // metadata keeps the catalogue's sequence.
    ASSERT_EQ(orders.size(), orderCatalogue().size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(orders[i]["name"], orderCatalogue()[i].name);
        EXPECT_EQ(orders[i]["component"], orderCatalogue()[i].componentName);
    }
    // Finds an order by name, so the checks below do not depend on its position. It returns a copy
    // of the entry.
    const auto named = [&](std::string_view name) {
        const auto order = std::find_if(orders.begin(), orders.end(),
                                        [&](const json& o) { return o["name"] == name; });
        if (order == orders.end()) {
            // The ASSERT macros return without a value and so cannot be used in a lambda that
            // returns one. GoogleTest reports the exception as a failure of this test.
            throw std::logic_error("no order " + std::string(name));
        }
        return *order;
    };
    const json lines = named("lines");
    EXPECT_EQ(lines["component"], "TransitionOrderLines");
    ASSERT_EQ(lines["options"].size(), 2u);
    EXPECT_EQ(lines["options"][0]["values"],
              json({"TopLeft", "TopRight", "BottomLeft", "BottomRight", "Random"}));
    const json random = named("random");
    // An option that takes a number has an empty list of values, not a missing one, and gives a
    // minimum instead.
    EXPECT_EQ(random["options"][0]["values"], json::array());
    EXPECT_EQ(random["options"][0]["minimum"], 1.0);

    const json& transitioner = metadata["components"]["Transitioner"];
    const auto width = std::find_if(transitioner.begin(), transitioner.end(), [](const json& f) {
        return f["name"] == "_widthOfTransitionInBlocks";
    });
    // Has to stop the test before the iterator is dereferenced below.
    ASSERT_NE(width, transitioner.end());
    EXPECT_EQ((*width)["type"], "integer");
    EXPECT_EQ((*width)["default"], 9);
    // The same limit that checkDesignRanges enforces. JSON numbers compare by value, so it does
    // not matter whether 60 is held as an integer or a float.
    EXPECT_EQ((*width)["maximum"], 60.0);
    EXPECT_FALSE((*width)["help"].get<std::string>().empty());
    // Counts the fields listed for the block, so adding or removing one means changing this
    // number.
    EXPECT_EQ(metadata["components"]["TransitionBlock"].size(), 6u);
}

}  // namespace
}  // namespace beatpad
