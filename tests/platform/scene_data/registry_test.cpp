/*
 * Registers small component classes and checks what the registry reports and does with them: field
 * descriptions, lookup by name and by type, creating instances, calling handlers, and reading and
 * writing fields as JSON. One function builds the registry that most of the tests start from. The
 * last test turns to the platform's own components and checks that each field's described default
 * agrees with a new instance and survives a round trip.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene_data/component_registry.h"
#include "platform/scene_data/register_platform.h"

namespace beatpad {
namespace {

// The initial values are distinctive, so a description that matches them must have come from a
// constructed instance and not from zeros or empty strings.
class Probe : public Component {
  public:
    std::int32_t _count = 3;
    float _speed = 1.5f;
    std::string label = "idle";
    std::vector<float> steps{0.25f, 0.5f};
    KeyCode key = KeyCode::T;
    int pings = 0;

    const std::string& title() const { return title_; }
    // Counting the calls lets a test tell that a JSON read went through the setter, and did so
    // once.
    void setTitle(std::string title) {
        title_ = std::move(title);
        ++titleChanges;
    }
    int titleChanges = 0;

    void Ping() { ++pings; }

  private:
    std::string title_ = "untitled";
};

// A second type without fields, for lookups and for name clashes.
class OtherProbe : public Component {};

// A heading belongs to the field that follows it and is not repeated: "Motion" appears on _count
// but not on _speed.
ComponentRegistry probeRegistry() {
    ComponentRegistry registry;
    registry.add<Probe>("Probe")
        .heading("Motion")
        .field("_count", &Probe::_count, {.minimum = 0, .maximum = 10, .help = "How many"})
        .field("_speed", &Probe::_speed)
        .heading("Looks")
        .field("label", &Probe::label, {.help = "Shown text"})
        .field("steps", &Probe::steps)
        .field("key", &Probe::key)
        .property("title", &Probe::title, &Probe::setTitle)
        .handler("Ping", &Probe::Ping);
    return registry;
}

TEST(ComponentRegistry, DescribesFieldsFromADefaultInstance) {
    ComponentRegistry registry = probeRegistry();
    const RegisteredType* type = registry.find("Probe");
    ASSERT_NE(type, nullptr);

    struct Expected {
        const char* name;
        const char* typeName;
        const char* defaultValue;
        std::optional<double> minimum;
        std::optional<double> maximum;
        const char* help;
        const char* heading;
    };
    // Default values are JSON text, hence the inner quotes around strings and around the key,
    // which is written as "t". A bound that was not given stays empty rather than zero.
    const Expected expected[] = {
        {"_count", "integer", "3", 0.0, 10.0, "How many", "Motion"},
        {"_speed", "number", "1.5", {}, {}, "", ""},
        {"label", "string", "\"idle\"", {}, {}, "Shown text", "Looks"},
        {"steps", "list of number", "[0.25,0.5]", {}, {}, "", ""},
        {"key", "key", "\"t\"", {}, {}, "", ""},
        {"title", "string", "\"untitled\"", {}, {}, "", ""},
    };
    // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
    ASSERT_EQ(type->fields.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const FieldInfo& info = type->fields[i]->info;
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(info.name, expected[i].name);
        EXPECT_EQ(info.typeName, expected[i].typeName);
        EXPECT_EQ(info.defaultValue, expected[i].defaultValue);
        EXPECT_EQ(info.minimum, expected[i].minimum);
        EXPECT_EQ(info.maximum, expected[i].maximum);
        EXPECT_EQ(info.help, expected[i].help);
        EXPECT_EQ(info.heading, expected[i].heading);
        // Lookup by name gives the very entry in the list, not a copy.
        EXPECT_EQ(type->field(expected[i].name), type->fields[i].get());
    }
    // Names are matched with their case.
    EXPECT_EQ(type->field("_Count"), nullptr);
}

TEST(ComponentRegistry, FindsTypesByNameAndByComponentType) {
    ComponentRegistry registry = probeRegistry();
    registry.add<OtherProbe>("OtherProbe");

    const RegisteredType* probe = registry.find("Probe");
    const RegisteredType* other = registry.find("OtherProbe");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(other, nullptr);
    // Both lookups lead to the same entry, so the pointers can be compared.
    EXPECT_EQ(registry.find(componentTypeOf<Probe>()), probe);
    EXPECT_EQ(registry.find(componentTypeOf<OtherProbe>()), other);
    EXPECT_EQ(registry.find("probe"), nullptr);
    EXPECT_EQ(registry.types().size(), 2u);

    std::unique_ptr<Component> made(other->create());
    EXPECT_NE(dynamic_cast<OtherProbe*>(made.get()), nullptr);
}

TEST(ComponentRegistry, HandlersAndFieldsActOnTheInstance) {
    ComponentRegistry registry = probeRegistry();
    const RegisteredType* type = registry.find("Probe");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made(type->create());
    // The reference form of the cast throws if the registry created another type.
    auto& probe = dynamic_cast<Probe&>(*made);

    // The handler comes back as a pointer to member that is called through the Component base, so
    // the caller needs no knowledge of Probe.
    auto ping = type->handler("Ping");
    ASSERT_NE(ping, nullptr);
    (made.get()->*ping)();
    EXPECT_EQ(probe.pings, 1);
    EXPECT_EQ(type->handler("Pong"), nullptr);

    // Reading needs a context, and a context needs an asset store; the fields read here refer to
    // no assets, so null answers are enough.
    struct NoAssets : AssetStore {
        SpriteRef sprite(std::string_view) override { return nullptr; }
        AudioClipRef clip(std::string_view) override { return nullptr; }
    } assets;
    SceneReadContext context(assets);
    type->field("title")->read(probe, "Score", context);
    EXPECT_EQ(probe.title(), "Score");
    EXPECT_EQ(probe.titleChanges, 1);
    EXPECT_EQ(type->field("title")->write(probe), "Score");

    type->field("_count")->read(probe, 7, context);
    EXPECT_EQ(probe._count, 7);
    EXPECT_EQ(type->field("_count")->write(probe), 7);
}

// Neither a name nor a component class can be registered twice, which keeps both lookups
// unambiguous. Within one type the same holds for field names and for handler names.
TEST(ComponentRegistry, RejectsNamesGivenTwice) {
    ComponentRegistry registry = probeRegistry();
    EXPECT_THROW(registry.add<OtherProbe>("Probe"), std::logic_error);
    EXPECT_THROW(registry.add<Probe>("ProbeAgain"), std::logic_error);

    ComponentRegistry fresh;
    // The registration is kept in a variable so that the same field and handler can be added to it
    // again.
    auto registration = fresh.add<Probe>("Probe").field("_count", &Probe::_count);
    EXPECT_THROW(registration.field("_count", &Probe::_count), std::logic_error);
    registration.handler("Ping", &Probe::Ping);
    EXPECT_THROW(registration.handler("Ping", &Probe::Ping), std::logic_error);
}

TEST(ComponentRegistry, EveryPlatformFieldReadsBackWhatItWrites) {
    ComponentRegistry registry;
    registerPlatformComponents(registry);
    // Without this check an empty registry would pass, as the loop below would have nothing to
    // visit.
    for (const char* name : {"Camera", "SpriteRenderer", "AudioSource"}) {
        ASSERT_NE(registry.find(name), nullptr) << name;
    }
    struct NoAssets : AssetStore {
        SpriteRef sprite(std::string_view) override { return nullptr; }
        AudioClipRef clip(std::string_view) override { return nullptr; }
    } assets;
    SceneReadContext context(assets);
    for (const auto& type : registry.types()) {
        // One instance serves all the fields of a type, so a read that disturbs a later field is
        // caught when that field is first written.
        std::unique_ptr<Component> fresh(type->create());
        for (const auto& field : type->fields) {
            SCOPED_TRACE(type->name + "." + field->info.name);
            nlohmann::json written = nlohmann::json::parse(field->info.defaultValue);
            EXPECT_EQ(field->write(*fresh), written);
            field->read(*fresh, written, context);
            EXPECT_EQ(field->write(*fresh), written);
        }
    }
}

}  // namespace
}  // namespace beatpad
